// Mars' orbit, heliocentric place and geocentric place.
#pragma once

namespace vantrill::ephemeris {

struct MarsEphemeris {
    // Heliocentric orbit.
    float semiMajorAxis = 0;         // AU
    float eccentricity = 0;
    float inclination = 0;           // radians
    float argumentOfPerihelion = 0;  // radians, not reduced to one turn
    float ascendingNode = 0;         // radians
    float jupiterMeanAnomaly = 0;    // radians, signed fraction of a turn
    float anomalyPerturbation = 0;   // radians
    double meanAnomaly = 0;          // radians, perturbation included
    float eccentricAnomaly = 0;      // radians
    float trueAnomaly = 0;           // radians, 0 up to 2 pi
    float radiusVector = 0;          // AU, Sun to Mars
    float argumentOfLatitude = 0;    // radians, wrapped once above 2 pi
    float heliocentricLongitude = 0; // radians, not wrapped
    float heliocentricLatitude = 0;  // radians
    // Geocentric place.
    float geocentricLongitude = 0;   // radians, wrapped once above 2 pi
    float distance = 0;              // AU, Earth to Mars
    float geocentricLatitude = 0;    // radians
    float rightAscension = 0;        // radians of date, 0 up to 2 pi
    float declination = 0;           // radians of date
};

}  // namespace vantrill::ephemeris
