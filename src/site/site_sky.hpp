// The sky over a site at one moment: where Mars and the Sun stand, from
// ERFA's Earth rotation, precession-nutation, refraction and approximate
// planetary positions. These are the real sky's places, for planning; the
// model's own figures are computed elsewhere and never replaced by them.
#pragma once

#include "site/site.hpp"

namespace vantrill::site {

// Standard weather for the refraction: the pressure falls with the height.
struct Weather {
    static constexpr double seaLevelPressure = 1013.25;  // hPa
    static constexpr double scaleHeight = 8434.5;        // metres, for 15 degrees C
    static constexpr double temperature = 15;            // degrees C
    static constexpr double humidity = 0.5;              // relative, 0..1
    static constexpr double wavelength = 0.55;           // micrometres, visual
};

// What ERFA's routines warned of at the moment: a date outside the years
// for which their accuracy is stated.
struct SkyWarnings {
    // eraPlan94 (Mars): the year outside 1000..3000, where its accuracy
    // declines without a stated bound, or its Kepler solution did not
    // converge.
    bool marsBeyondItsYears = false;
    // eraEpv00 (the Earth, and the Sun from it): the year outside 1900..2100;
    // its errors double by 1800 and 2200 and grow 60-fold by 1000 and 3000.
    bool earthBeyondItsYears = false;

    bool any() const { return marsBeyondItsYears || earthBeyondItsYears; }
};

struct SiteSky {
    double marsAltitude = 0;           // degrees, observed: with refraction
    double marsGeometricAltitude = 0;  // degrees, topocentric, without refraction
    double marsAzimuth = 0;            // degrees from north through east, 0..360
    double marsHourAngle = 0;          // degrees, -180..180, negative east of the meridian
    double sunAltitude = 0;            // degrees, geometric (no refraction), the centre
    double sunAzimuth = 0;             // degrees from north through east, 0..360
    double sunElongation = 0;          // degrees between Mars and the Sun, from the site
    SkyWarnings warnings;
};

// The sky over site at utSeconds (UT1 in seconds from 1970-01-01T00:00,
// fractions allowed). TT from deltaT. Mars from eraPlan94 and the Earth
// from eraEpv00, with light time, aberration and the site's parallax;
// the celestial pole from eraXys00b; refraction from eraRefco with the
// standard weather at the site's height, applied by eraAtioq. Polar motion
// and UT1 - UTC are neglected.
//
// Accuracy, as ERFA states it for its routines and as measured here:
// - Mars: eraPlan94's notes give, against JPL's DE200 over 1800-2100,
//   heliocentric errors up to 26" in longitude and 9000 km in distance
//   (no worse than 1.5 times that over 1000-3000, declining outside it).
//   Seen from the Earth this is measured 53" at worst, at the opposition of
//   1956, against the modern ephemeris figures of
//   tests/data/reference/sky-1900-2100.json (themselves within 12" of
//   JPL's), 35" at that of 1988 and under 25" away from oppositions
//   (tests/tools/site_mars_accuracy measures it). Against
//   PyEphem (tests/data/site, eight sites, 1988-2026) the worst difference
//   of Mars' geometric altitude is 43" and of its azimuth 43" (times the
//   cosine of the altitude); of its observed altitude 43" above 8 degrees
//   and 52" at 6 degrees, where the two refraction models part.
// - The Sun: eraEpv00's notes give 11 km (0.015") over 1900-2100 against
//   DE405, doubling by 1800 and 2200 and 60 times larger by 1000 and 3000;
//   against PyEphem the worst difference of its altitude is 0.85".
// - The refraction: eraRefco's model with standard weather; the real air
//   departs from it by more than the model's own error near the horizon.
// - The pole (eraXys00b, about 1 mas) and the Earth's rotation (eraEra00,
//   from UT1) add nothing visible; a Delta T error of a minute moves Mars by
//   under 1".
// warnings holds what eraPlan94 and eraEpv00 warned of at this moment.
SiteSky siteSkyAt(const Site& site, double utSeconds);

// What the sky of an instant needs of the Earth, which is the same for
// every site: its heliocentric and barycentric position (au) and velocity
// (au/day), ICRS, from eraEpv00, and the CIP's X, Y and the CIO locator s
// (radians) from eraXys00b, at the TT of utSeconds, and whether eraEpv00
// warned that the moment lies beyond its years. Nine tenths of the cost of
// siteSkyAt.
struct EarthState {
    double heliocentricPosition[3];
    double heliocentricVelocity[3];
    double barycentricPosition[3];
    double barycentricVelocity[3];
    double x, y, s;
    bool beyondItsYears = false;
};
EarthState earthStateAt(double utSeconds);

// siteSkyAt with the Earth's state given: siteSkyAt(site, t) is
// siteSkyFrom(site, t, earthStateAt(t)).
SiteSky siteSkyFrom(const Site& site, double utSeconds, const EarthState& earth);

}  // namespace vantrill::site
