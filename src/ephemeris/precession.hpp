// Mars' north pole carried from the equinox of 1985.0 to the date.
#pragma once

#include "ephemeris/mars_orientation.hpp"
#include "time/observation.hpp"
#include "time/time_arguments.hpp"

namespace vantrill::ephemeris {

// The annual precession; T in Julian centuries from JD 2415020. Singles,
// used unchanged in double expressions.
struct PrecessionConstants {
    static constexpr float rightAscensionRate = 3.07234f;      // seconds of time per year
    static constexpr float rightAscensionRateChange = 0.00186f; // per century
    static constexpr float declinationRate = 20.0468f;          // arcseconds per year
    static constexpr float declinationRateChange = 0.0085f;     // per century, subtracted
    static constexpr float baseYear = 1985;
    static constexpr float monthsPerYear = 12;
    static constexpr float arcsecondsPerTimeSecond = 15;
    static constexpr float arcsecondsPerDegree = 3600;
};

// Reads Observation.year and .month, TimeArguments.centuriesSince1900 and
// BodyConstants (the pole, degrees); writes
// MarsOrientation.poleRightAscensionOfDate and .poleDeclinationOfDate
// (radians, single).
//  1. The years since 1985.0 count whole months only, (month - 1) / 12 -
//     1985 + year in that order: the pole changes only with the month.
//  2. In January 1985 the interval is 0 and the pole is the constants in
//     radians, rounded to single.
void precessMarsPole(const timekeeping::Observation& observation,
                     const timekeeping::TimeArguments& arguments, MarsOrientation& orientation);

}  // namespace vantrill::ephemeris
