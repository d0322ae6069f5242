// The apparent places of Phobos and Deimos.
#pragma once

#include "ephemeris/body_constants.hpp"
#include "ephemeris/mars_ephemeris.hpp"
#include "time/time_arguments.hpp"

namespace vantrill::ephemeris {

struct MoonPosition {
    float magnitude = 0;      // visual magnitude
    float positionAngle = 0;  // radians from north through east, 0 to 2 pi
    float separation = 0;     // arcseconds from the centre of Mars
    float screenX = 0;        // pixels, unrounded
    float screenY = 0;        // pixels, unrounded
};

// The fixed orbit elements of one moon.
struct MoonElements {
    float nodeAtEpoch;              // degrees
    float nodeRate;                 // degrees per Julian year, subtracted
    float planeNodeAtEpoch;         // degrees
    float planeNodeRate;            // degrees per year
    float planeInclinationAtEpoch;  // degrees
    float planeInclinationRate;     // degrees per year, subtracted
    float inclination;              // degrees
    double meanMotion;              // degrees per day
    double longitudeOffset;         // degrees
    float longitudeCorrection;      // degrees
};

extern const MoonElements phobosElements;
extern const MoonElements deimosElements;

// Writes moon.positionAngle and moon.separation of one moon.
void computeMoonPosition(const MoonElements& elements, float distanceAt1Au,
                         const timekeeping::TimeArguments& arguments,
                         const MarsEphemeris& mars, const BodyConstants& constants,
                         MoonPosition& moon);

}  // namespace vantrill::ephemeris
