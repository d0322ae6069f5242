// Mars seen from the Earth: ecliptic place, distance, right ascension and
// declination of date, and the moons' magnitudes.
#pragma once

#include "ephemeris/mars_ephemeris.hpp"
#include "ephemeris/moon_position.hpp"
#include "ephemeris/sun_position.hpp"

namespace vantrill::ephemeris {

// Single-precision used unchanged in double expressions.
struct GeocentricMarsConstants {
    static constexpr float crossTermFactor = 2;     // of the law of cosines
    static constexpr float logarithmBase = 10;
    static constexpr float logarithmFactor = 5;     // magnitudes per decade of distance
    static constexpr float phobosMagnitude = 11.3f; // at 1 AU from the Sun and the Earth
    static constexpr float deimosMagnitude = 12.4f; // likewise
};

// Reads SunPosition.trueLongitude (degrees, double), .radiusVector and
// .obliquity, MarsEphemeris.radiusVector, .heliocentricLongitude and
// .heliocentricLatitude, and BodyConstants; writes MarsEphemeris
// .geocentricLongitude, .distance (AU), .geocentricLatitude, .rightAscension
// and .declination (radians), and MoonPosition.magnitude of both moons, all
// single. No aberration, nutation or light time.
//  1. The Sun's longitude is converted to radians afresh at each use.
//  2. The squared distance is held in single after each of its two sums.
//  3. The magnitudes are 5 log10(r Delta) plus 11.3 or 12.4, no phase term:
//     they differ by 1.1 up to their rounding to single.
void computeGeocentricMars(const SunPosition& sun, MarsEphemeris& mars, MoonPosition& phobos,
                           MoonPosition& deimos);

}  // namespace vantrill::ephemeris
