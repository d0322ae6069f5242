/*
 * Finds where functions of the sky pass zero and turns those crossings into named events in time
 * order. Each solar altitude in the table is paired with a dusk and a dawn kind, and addCrossings
 * picks between the two by the direction of the crossing; Mars' rise and set go the same way,
 * while the transit keeps upward crossings alone. The searches share one SkySamples, so an instant
 * computed for one can serve the others. Separate lookups give the kinds their display names and
 * keys.
 */
#include "site/sky_events.hpp"

#include <algorithm>
#include <cmath>

#include "site/crossing_search.hpp"
#include "site/site_sky.hpp"

namespace vantrill::site {

namespace {

using K = SkyEventKind;

struct AltitudeEvent {
    double altitude;   // degrees
    K falling;         // the event when the altitude passes it downwards
    K rising;
};

// Each altitude is subtracted from the Sun's before the search, so civil dusk is where sunAltitude
// + 6 falls through zero.
constexpr AltitudeEvent sunEvents[] = {
    {EventAltitudes::sunriseSunset, K::sunset, K::sunrise},
    {EventAltitudes::civilTwilight, K::civilDusk, K::civilDawn},
    {EventAltitudes::nauticalTwilight, K::nauticalDusk, K::nauticalDawn},
    {EventAltitudes::astronomicalTwilight, K::astronomicalDusk, K::astronomicalDawn},
};

void addCrossings(SkySamples& samples, const SkyFunction& f, double from, double to, K falling,
                  K rising, std::vector<SkyEvent>& events) {
    for (const Crossing& crossing : findCrossings(samples, f, from, to)) {
        events.push_back(SkyEvent{crossing.rising ? rising : falling, crossing.utSeconds});
    }
}

}  // namespace

std::vector<SkyEvent> findSkyEvents(SkySamples& samples, double from, double to) {
    std::vector<SkyEvent> events;
    for (const AltitudeEvent& event : sunEvents) {
        const double level = event.altitude;
        addCrossings(samples,
                     SkyFunction{[level](const SiteSky& sky) { return sky.sunAltitude - level; },
                                 SkySteps::dailyTurn},
                     from, to, event.falling, event.rising, events);
    }
    addCrossings(samples,
                 SkyFunction{[](const SiteSky& sky) {
                                 return sky.marsGeometricAltitude - EventAltitudes::marsRiseSet;
                             },
                             SkySteps::dailyTurn},
                 from, to, K::marsSet, K::marsRise, events);
    // The sine of the hour angle passes 0 upwards at the upper culmination
    // (and downwards at the lower one): smooth, unlike the angle itself,
    // which jumps from +180 to -180.
    constexpr double radiansPerDegree = 3.14159265358979323846 / 180;
    // An hour angle going from -1 to +1 degree takes the sine from about -0.017 to +0.017, a
    // rising crossing; from 179 to -179 it falls, and the loop below drops that one.
    const SkyFunction hourAngleSine{
        [](const SiteSky& sky) { return std::sin(sky.marsHourAngle * radiansPerDegree); },
        SkySteps::dailyTurn};
    for (const Crossing& crossing : findCrossings(samples, hourAngleSine, from, to)) {
        if (crossing.rising) {
            events.push_back(SkyEvent{K::marsTransit, crossing.utSeconds});
        }
    }
    // The searches append their events one after another, so the list is ordered by search until
    // here. Events at exactly equal times come out in no particular order.
    std::sort(events.begin(), events.end(),
              [](const SkyEvent& a, const SkyEvent& b) { return a.utSeconds < b.utSeconds; });
    return events;
}

// These samples last for this call alone; to reuse them in further searches, pass your own to the
// other overload.
std::vector<SkyEvent> findSkyEvents(const Site& site, double from, double to) {
    SkySamples samples(site);
    return findSkyEvents(samples, from, to);
}

std::string_view skyEventName(SkyEventKind kind) {
    switch (kind) {
        case K::sunset: return "sunset";
        case K::civilDusk: return "civil dusk";
        case K::nauticalDusk: return "nautical dusk";
        case K::astronomicalDusk: return "astronomical dusk";
        case K::astronomicalDawn: return "astronomical dawn";
        case K::nauticalDawn: return "nautical dawn";
        case K::civilDawn: return "civil dawn";
        case K::sunrise: return "sunrise";
        case K::marsRise: return "Mars rises";
        case K::marsTransit: return "Mars transits";
        case K::marsSet: return "Mars sets";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

std::string_view skyEventKey(SkyEventKind kind) {
    switch (kind) {
        case K::sunset: return "sunset";
        case K::civilDusk: return "civil_dusk";
        case K::nauticalDusk: return "nautical_dusk";
        case K::astronomicalDusk: return "astronomical_dusk";
        case K::astronomicalDawn: return "astronomical_dawn";
        case K::nauticalDawn: return "nautical_dawn";
        case K::civilDawn: return "civil_dawn";
        case K::sunrise: return "sunrise";
        case K::marsRise: return "mars_rise";
        case K::marsTransit: return "mars_transit";
        case K::marsSet: return "mars_set";
    }
    return "";
}

}  // namespace vantrill::site
