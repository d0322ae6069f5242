// Mars' heliocentric orbit: elements, one perturbation, Kepler's equation.
#pragma once

#include "ephemeris/mars_ephemeris.hpp"
#include "ephemeris/sun_position.hpp"
#include "time/time_arguments.hpp"

namespace vantrill::ephemeris {

// Mars' mean elements and the perturbation; T in Julian centuries from
// JD 2415020. The floats are single-precision constants used unchanged in
// double expressions.
struct MarsOrbitConstants {
    static constexpr float semiMajorAxis = 1.5236883f;        // AU
    static constexpr float eccentricityAtEpoch = 0.093313f;
    static constexpr float eccentricityIncrease = 0.000092f;  // per century
    static constexpr float inclinationAtEpoch = 1.85033f;     // degrees
    static constexpr float inclinationDecrease = 0.000675f;   // degrees per century
    static constexpr double perihelionAtEpoch = 285.431761;   // degrees
    static constexpr double perihelionRate = 1.0697667;       // degrees per century
    static constexpr float perihelionQuadratic = 0.000131f;   // degrees per century^2
    static constexpr double nodeAtEpoch = 48.786442;          // degrees
    static constexpr float nodeRate = 0.7709917f;             // degrees per century
    static constexpr double anomalyAtEpoch = 319.51913;       // degrees
    static constexpr double anomalyRate = 19139.85475;        // degrees per century
    static constexpr float anomalyQuadratic = 0.000181f;      // degrees per century^2
    static constexpr double jupiterAtEpoch = 225.32833;       // degrees
    static constexpr double jupiterRate = 3034.69202;         // degrees per century
    static constexpr float jupiterQuadratic = 0.000722f;      // degrees per century^2, subtracted
    static constexpr double jupiterMultiplier = 3;            // in the perturbation argument
    static constexpr double marsMultiplier = 8;
    static constexpr double earthMultiplier = 4;
    static constexpr float perturbationAmplitude = -0.00933f; // degrees
    static constexpr double degreesPerTurn = 360;
};

// Reads TimeArguments.centuriesSince1900, SunPosition.meanAnomaly (degrees,
// double) and the angle members of BodyConstants; writes the orbit fields of
// MarsEphemeris, semiMajorAxis to heliocentricLatitude (radians; singles but
// for meanAnomaly, a double). Ecliptic and mean equinox of date.
//  1. The argument of perihelion and the perturbation argument are not
//     reduced to one turn; the mean anomalies are signed fractional turns,
//     negative before the epoch (Jupiter's turns rounded to single first).
//  2. The true anomaly runs from 0 up to twoPi (twoPi added when the
//     half-angle arctangent is negative).
//  3. Only the argument of latitude is wrapped; the heliocentric longitude
//     lies between the node and the node plus twoPi.
void computeMarsOrbit(const timekeeping::TimeArguments& arguments, const SunPosition& sun,
                      MarsEphemeris& mars);

}  // namespace vantrill::ephemeris
