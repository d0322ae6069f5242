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

struct SiteSky {
    double marsAltitude = 0;           // degrees, observed: with refraction
    double marsGeometricAltitude = 0;  // degrees, topocentric, without refraction
    double marsAzimuth = 0;            // degrees from north through east, 0..360
    double marsHourAngle = 0;          // degrees, -180..180, negative east of the meridian
    double sunAltitude = 0;            // degrees, geometric (no refraction), the centre
    double sunAzimuth = 0;             // degrees from north through east, 0..360
    double sunElongation = 0;          // degrees between Mars and the Sun, from the site
};

// The sky over site at utSeconds (UT1 in seconds from 1970-01-01T00:00,
// fractions allowed). TT from deltaT. Mars from eraPlan94 and the Earth
// from eraEpv00, with light time, aberration and the site's parallax;
// CIP from eraXys00b (about 1 mas); refraction from eraRefco with the
// standard weather at the site's height, applied by eraAtioq (good to
// about 1 arcsecond above 15 degrees, cruder near the horizon). Polar motion
// is neglected. About 1 arcsecond for Mars and the Sun from 1900 to 2100.
SiteSky siteSkyAt(const Site& site, double utSeconds);

// What the sky of an instant needs of the Earth, which is the same for
// every site: its heliocentric and barycentric position (au) and velocity
// (au/day), ICRS, from eraEpv00, and the CIP's X, Y and the CIO locator s
// (radians) from eraXys00b, at the TT of utSeconds. Nine tenths of the cost
// of siteSkyAt.
struct EarthState {
    double heliocentricPosition[3];
    double heliocentricVelocity[3];
    double barycentricPosition[3];
    double barycentricVelocity[3];
    double x, y, s;
};
EarthState earthStateAt(double utSeconds);

// siteSkyAt with the Earth's state given: siteSkyAt(site, t) is
// siteSkyFrom(site, t, earthStateAt(t)).
SiteSky siteSkyFrom(const Site& site, double utSeconds, const EarthState& earth);

}  // namespace vantrill::site
