// The light-time corrected angle of Mars' prime meridian.
#pragma once

#include "ephemeris/mars_ephemeris.hpp"
#include "ephemeris/mars_orientation.hpp"
#include "time/time_arguments.hpp"

namespace vantrill::ephemeris {

struct MeridianConstants {
    static constexpr double epoch = 2446065.5;          // JD, 1985 January 0.0 UT
    static constexpr float lightTimePerAu = 0.0057755f; // days
};

// Reads TimeArguments.julianDate, MarsEphemeris.distance (AU) and
// BodyConstants.meridianAtEpoch and .rotationRate; writes
// MarsOrientation.meridianAngle (degrees, single).
//  1. Counted to the Julian date minus the light time for the distance.
//  2. Not reduced into 0..360: held in single, it keeps a granularity that
//     grows with time (1/32 degree in 1988), which the sub-Earth longitude
//     inherits.
void computeMeridianAngle(const timekeeping::TimeArguments& arguments, const MarsEphemeris& mars,
                          MarsOrientation& orientation);

}  // namespace vantrill::ephemeris
