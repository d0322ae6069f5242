// Every single-precision input, finite or not, gives a computation that
// returns: no endless loop, no crash, no undefined behaviour (this test runs
// under the address and undefined-behaviour sanitizers too).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/body_constants.hpp"
#include "ephemeris/sky.hpp"
#include "time/calendar_rollover.hpp"

namespace vantrill::ephemeris {
namespace {

constexpr float largest = std::numeric_limits<float>::max();
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
// The smallest subnormal, closer to 0 than numeric_limits::min(), which is the smallest normal
// value.
constexpr float smallest = std::numeric_limits<float>::denorm_min();

// Comparisons with NaN are false, so NaN has to be let through explicitly. Extreme inputs may give
// it; what is ruled out is a number outside the range.
bool inRangeOrNaN(float value, double low, double high) {
    return std::isnan(value) || (value >= low && value <= high);
}

// Rolls the fields into range before computing, as a typed or stepped moment may need. The
// observation is taken by value, so the rollover does not reach the caller's copy.
void expectDefinedCycle(timekeeping::Observation observation) {
    timekeeping::rollCalendarOver(observation);
    const Sky sky = computeSky(observation);
    const double twoPi = bodyConstants.twoPi;
    for (const MoonPosition* moon : {&sky.phobos, &sky.deimos}) {
        EXPECT_TRUE(inRangeOrNaN(moon->positionAngle, 0, twoPi)) << moon->positionAngle;
        // With infinity as the upper bound, this only rules out negative separations.
        EXPECT_TRUE(inRangeOrNaN(moon->separation, 0, infinity)) << moon->separation;
    }
    EXPECT_TRUE(inRangeOrNaN(sky.mars.rightAscension, 0, twoPi));
    // The pole's angle is held in degrees, unlike the moons' position angles, which are in
    // radians.
    EXPECT_TRUE(inRangeOrNaN(sky.orientation.polePositionAngle, 0, 360));
}

// Twelve values in five fields give 12^5 = 248832 moments, so each extreme also meets every other
// one in the remaining fields.
TEST(ExtremeInputs, EveryFieldAcrossTheSingleRange) {
    const float values[] = {-largest, -1e7f, -1.5f,  0, smallest, 0.5f,
                            1988,     1e7f,  largest, infinity, -infinity, nan};
    for (const float year : values) {
        for (const float month : values) {
            for (const float day : values) {
                for (const float hour : values) {
                    for (const float minute : values) {
                        expectDefinedCycle({year, month, day, hour, minute});
                    }
                }
            }
        }
    }
}

TEST(ExtremeInputs, YearsFarFromThePresent) {
    // Mars' eccentricity passes 1 near the year 987000; the computation
    // still returns, with finite or NaN figures.
    for (float year = -1e7f; year <= 1e7f; year += 9973.0f) {
        // Whole years up to 1e7 are exact in single, so the step of 9973 is not lost to rounding
        // and the loop is sure to end.
        expectDefinedCycle({year, 6, 15, 12, 30});
    }
    for (const float year : {986000.0f, 987000.0f, 988000.0f, 2e6f, 1e30f, -1e30f}) {
        expectDefinedCycle({year, 2, 29, 23, 59});
    }
}

// Here NaN is not accepted. The dates are already valid calendar dates, so they go to computeSky
// without a rollover.
TEST(ExtremeInputs, RealDatesGiveFiniteFigures) {
    for (float year = 1000; year <= 3000; year += 7) {
        const Sky sky = computeSky({year, 3, 10, 6, 45});
        EXPECT_TRUE(std::isfinite(sky.mars.distance)) << year;
        EXPECT_TRUE(std::isfinite(sky.orientation.subEarthLongitude)) << year;
        EXPECT_TRUE(std::isfinite(sky.phobos.separation)) << year;
        EXPECT_TRUE(std::isfinite(sky.deimos.positionAngle)) << year;
    }
}

}  // namespace
}  // namespace vantrill::ephemeris
