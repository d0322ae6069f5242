// Rising, culmination and setting of Mars, sunset, sunrise and twilight at
// a site, found on ERFA's sky (siteSkyAt).
#pragma once

#include <string_view>
#include <vector>

#include "site/site.hpp"
#include "site/sky_samples.hpp"

namespace vantrill::site {

// The altitudes that define the events, degrees, for the geometric (not
// refracted) altitude of the centre: the Sun's upper limb on the horizon
// with 34' of refraction and a 16' radius; Mars' centre on the horizon
// with 34' of refraction (its radius, under 13", is neglected); the Sun's
// centre 6, 12 and 18 degrees below the horizon for the ends of civil,
// nautical and astronomical twilight.
struct EventAltitudes {
    static constexpr double sunriseSunset = -50.0 / 60;
    static constexpr double marsRiseSet = -34.0 / 60;
    static constexpr double civilTwilight = -6;
    static constexpr double nauticalTwilight = -12;
    static constexpr double astronomicalTwilight = -18;
};

// The sampling steps of the searches, fitted to the functions searched:
// the altitudes of the Sun and Mars and the sine of Mars' hour angle turn
// twice a day, so half-hour samples show every turn (a grazing rise or
// set) with room to spare, and each crossing between them is refined in a
// few steps.
struct SkySteps {
    static constexpr double dailyTurn = 1800;  // seconds
};

enum class SkyEventKind {
    sunset,
    civilDusk,           // evening end of civil twilight
    nauticalDusk,
    astronomicalDusk,
    astronomicalDawn,    // morning start of astronomical twilight
    nauticalDawn,
    civilDawn,
    sunrise,
    marsRise,
    marsTransit,         // upper culmination: hour angle 0
    marsSet,
};

struct SkyEvent {
    SkyEventKind kind;
    double utSeconds;  // to about a second
};

// Every event of the kinds above over [from, to] (seconds of UT), in time
// order. An event whose altitude the body never crosses in the span (the
// polar day or night, Mars always up or down) is simply absent. Grazing
// rises and sets, up for as little as a second, are found. The sky comes
// from samples.
std::vector<SkyEvent> findSkyEvents(SkySamples& samples, double from, double to);
std::vector<SkyEvent> findSkyEvents(const Site& site, double from, double to);

// The name of the kind in the outputs: "sunset", "civil dusk", ...,
// "Mars rises", "Mars transits", "Mars sets".
std::string_view skyEventName(SkyEventKind kind);

// The key of the kind in csv and json: "sunset", "civil_dusk", ...
std::string_view skyEventKey(SkyEventKind kind);

}  // namespace vantrill::site
