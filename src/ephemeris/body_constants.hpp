// The physical and numerical constants of the model.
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

// Fills every field with the model's values.
void initBodyConstants(BodyConstants& constants);

}  // namespace vantrill::ephemeris
