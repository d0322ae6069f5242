// The physical and numerical constants of the model: fixed data, the same
// for every moment, read where they are needed.
#pragma once

namespace vantrill::ephemeris {

struct BodyConstants {
    float marsDiameterAt1Au = 0;    // apparent diameter of Mars at 1 AU, arcseconds
    float poleRightAscension = 0;   // Mars' north pole, equinox 1985.0, degrees
    float poleDeclination = 0;      // the same pole, degrees
    float meridianAtEpoch = 0;      // prime meridian at JD 2446065.5, degrees
    float rotationRate = 0;         // degrees per day
    double pi = 0;                  // the eight-digit value 3.1415927, deliberately
    double twoPi = 0;               // 2 x pi
    double degreesToRadians = 0;    // pi / 180
    float phobosDistanceAt1Au = 0;  // radius of Phobos' orbit at 1 AU, arcseconds
    float deimosDistanceAt1Au = 0;  // radius of Deimos' orbit at 1 AU, arcseconds
};

// Pi to eight digits, not to double precision: every conversion and every
// half or whole turn of the model uses this value, and the figures shown
// depend on it.
inline constexpr double eightDigitPi = 3.1415927;

// The model's values; the singles are the floats nearest these decimals, and
// twoPi and degreesToRadians are the double products of eightDigitPi.
inline constexpr BodyConstants bodyConstants{
    .marsDiameterAt1Au = 9.309f,
    .poleRightAscension = 317.58f,
    .poleDeclination = 52.83f,
    .meridianAtEpoch = 223.94f,
    .rotationRate = 350.892f,
    .pi = eightDigitPi,
    .twoPi = 2 * eightDigitPi,
    .degreesToRadians = eightDigitPi / 180,
    .phobosDistanceAt1Au = 12.94f,
    .deimosDistanceAt1Au = 32.4f,
};

}  // namespace vantrill::ephemeris
