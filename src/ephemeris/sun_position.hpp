// The Sun's place seen from the Earth, its distance and the obliquity.
#pragma once

#include "time/time_arguments.hpp"

namespace vantrill::ephemeris {

struct SunPosition {
    double meanLongitude = 0;     // degrees, signed fractional turn x 360
    double meanAnomaly = 0;       // degrees, same reduction
    float eccentricity = 0;       // of the Earth's orbit
    double equationOfCentre = 0;  // degrees, true minus mean anomaly
    double trueLongitude = 0;     // degrees, wrapped once
    float trueAnomaly = 0;        // degrees, wrapped once
    float radiusVector = 0;       // AU
    float obliquity = 0;          // radians, mean obliquity of the ecliptic
};

// The coefficients of the solar theory; T in Julian centuries from JD 2415020.
// The floats are single-precision constants used unchanged in double
// expressions (0.0003f is 0.0003000000142492354).
struct SunConstants {
    static constexpr double longitudeAtEpoch = 279.69668;   // degrees
    static constexpr double longitudeRate = 36000.76892;    // degrees per century
    static constexpr float longitudeQuadratic = 0.0003f;    // degrees per century^2
    static constexpr double anomalyAtEpoch = 358.47583;     // degrees
    static constexpr double anomalyRate = 35999.04975;      // degrees per century
    static constexpr float eccentricityAtEpoch = 0.016751f;
    static constexpr float eccentricityDecrease = 0.000042f;  // per century
    static constexpr float centreFirst = 1.91946f;          // degrees
    static constexpr float centreFirstDecrease = 0.004789f; // degrees per century
    static constexpr float centreSecond = 0.020094f;        // degrees
    static constexpr float centreSecondDecrease = 0.0001f;  // degrees per century
    static constexpr float centreThird = 0.000293f;         // degrees
    static constexpr double axisFactor = 1.0000002;         // AU
    static constexpr float obliquityAtEpoch = 23.4523f;     // degrees
    static constexpr float obliquityDecrease = 0.013013f;   // degrees per century
    static constexpr double degreesPerTurn = 360;
};

// Reads TimeArguments.centuriesSince1900 and BodyConstants.degreesToRadians;
// writes every field of SunPosition. Geometric longitude of the mean
// equinox of date: no aberration, nutation or light time.
//  1. The mean longitude and anomaly are signed fractional turns times 360:
//     negative before the epoch.
//  2. The true longitude (double) and the true anomaly (rounded to single
//     first) are wrapped once each: they may stay just below 0 or at 360.
void computeSunPosition(const timekeeping::TimeArguments& arguments, SunPosition& sun);

}  // namespace vantrill::ephemeris
