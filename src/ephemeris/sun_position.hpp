// The Sun's place seen from the Earth, its distance and the obliquity.
#pragma once

#include "ephemeris/body_constants.hpp"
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

void computeSunPosition(const timekeeping::TimeArguments& arguments,
                        const BodyConstants& constants, SunPosition& sun);

}  // namespace vantrill::ephemeris
