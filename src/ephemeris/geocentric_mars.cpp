/*
 * Carries Mars from its heliocentric place to the place seen from the Earth. The Sun's position
 * and Mars' orbit must be filled in first. The ecliptic step comes before the others, since the
 * magnitudes need its distance and the equatorial step needs its longitude and latitude.
 */
#include "ephemeris/geocentric_mars.hpp"

#include <cmath>

#include "ephemeris/angle_helpers.hpp"
#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"

namespace vantrill::ephemeris {

namespace {

using C = GeocentricMarsConstants;
using numeric::toSingle;

// Works in a frame centred on the Earth with x towards the Sun, so the Sun's distance is added to
// x and the Sun's longitude is added back to the resulting angle.
void computeEclipticPlace(const SunPosition& sun, MarsEphemeris& mars) {
    const double sunLongitude = sun.trueLongitude * bodyConstants.degreesToRadians;
    const double earthSun = sun.radiusVector;
    const double sunMars = mars.radiusVector;
    const double latitude = mars.heliocentricLatitude;
    const double elongation = double(mars.heliocentricLongitude) - sunLongitude;
    const double cosLatitude = std::cos(latitude);
    const double cosElongation = std::cos(elongation);

    const float y = toSingle(cosLatitude * sunMars * std::sin(elongation));
    const float x = toSingle(cosLatitude * sunMars * cosElongation + earthSun);
    mars.geocentricLongitude = wrapAboveTwoPi(toSingle(
        double(quadrantArctangent(y, x)) + sun.trueLongitude * bodyConstants.degreesToRadians));

    float squared = toSingle(sunMars * sunMars + earthSun * earthSun);
    // The cross term is added, not subtracted, because the angle at the Sun is 180 degrees minus
    // the elongation. With r = 1.5, Earth-Sun 1, latitude 0 and elongation 180 degrees, 3.25 - 3 =
    // 0.25 gives a distance of 0.5.
    squared = toSingle(double(squared) + cosLatitude * double(C::crossTermFactor) * earthSun *
                                             sunMars * cosElongation);
    mars.distance = toSingle(std::sqrt(double(squared)));
    const float s = toSingle(std::sin(latitude) * sunMars / double(mars.distance));
    mars.geocentricLatitude = toSingle(arcsineOf(s));
}

void computeMagnitudes(const MarsEphemeris& mars, MoonPosition& phobos, MoonPosition& deimos) {
    // Natural logarithms divided by ln 10 give the decimal logarithm. For r = 1.5 and distance 0.5
    // the term is about -0.62, so Phobos gets 10.68 and Deimos 11.78.
    const double decades = std::log(double(mars.radiusVector) * double(mars.distance)) /
                           std::log(double(C::logarithmBase)) * double(C::logarithmFactor);
    phobos.magnitude = toSingle(decades + double(C::phobosMagnitude));
    deimos.magnitude = toSingle(decades + double(C::deimosMagnitude));
}

void computeEquatorialPlace(const SunPosition& sun, MarsEphemeris& mars) {
    const double longitude = mars.geocentricLongitude;
    const double latitude = mars.geocentricLatitude;
    const double obliquity = sun.obliquity;
    const double sinLongitude = std::sin(longitude);
    const double cosObliquity = std::cos(obliquity);
    const double sinObliquity = std::sin(obliquity);

    // Both coordinates are divided by the cosine of the latitude, which is positive, so the
    // quadrant is kept. At latitude 0 and longitude 90 degrees the declination equals the
    // obliquity.
    const float x = toSingle(std::cos(longitude));
    const float y = toSingle(sinLongitude * cosObliquity - std::tan(latitude) * sinObliquity);
    mars.rightAscension = quadrantArctangent(y, x);
    const float s = toSingle(std::sin(latitude) * cosObliquity +
                             std::cos(latitude) * sinObliquity * sinLongitude);
    mars.declination = toSingle(arcsineOf(s));
}

}  // namespace

void computeGeocentricMars(const SunPosition& sun, MarsEphemeris& mars, MoonPosition& phobos,
                           MoonPosition& deimos) {
    computeEclipticPlace(sun, mars);
    computeMagnitudes(mars, phobos, deimos);
    computeEquatorialPlace(sun, mars);
}

}  // namespace vantrill::ephemeris
