#include "ephemeris/compute_positions.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "sky.hpp"

namespace vantrill::ephemeris {
namespace {

template <typename Record>
bool sameBits(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// Every field is written in the cycle before any later step reads it: a
// cycle on records left by another moment gives the same bits as one on
// fresh records. A step run out of order would read the older moment.
TEST(ComputePositions, ReadsNothingOfTheCycleBefore) {
    const timekeeping::Observation moment{1988, 9, 22, 3, 0};
    const Sky fresh = Sky::at(moment);
    Sky reused = Sky::at({2003, 8, 27, 10, 0});
    computePositions(moment, reused.constants, reused.arguments, reused.sun, reused.mars,
                     reused.orientation, reused.phobos, reused.deimos);
    EXPECT_TRUE(sameBits(fresh.arguments, reused.arguments));
    EXPECT_TRUE(sameBits(fresh.sun, reused.sun));
    EXPECT_TRUE(sameBits(fresh.mars, reused.mars));
    EXPECT_TRUE(sameBits(fresh.orientation, reused.orientation));
    EXPECT_EQ(fresh.phobos.positionAngle, reused.phobos.positionAngle);
    EXPECT_EQ(fresh.phobos.separation, reused.phobos.separation);
    EXPECT_EQ(fresh.phobos.magnitude, reused.phobos.magnitude);
    EXPECT_EQ(fresh.deimos.positionAngle, reused.deimos.positionAngle);
    EXPECT_EQ(fresh.deimos.separation, reused.deimos.separation);
    EXPECT_EQ(fresh.deimos.magnitude, reused.deimos.magnitude);
}

TEST(ComputePositions, LeavesTheScreenPositionsAlone) {
    Sky sky = Sky::at({1988, 9, 22, 3, 0});
    sky.phobos.screenX = 321;
    sky.deimos.screenY = 99;
    computePositions({1988, 9, 22, 3, 2}, sky.constants, sky.arguments, sky.sun, sky.mars,
                     sky.orientation, sky.phobos, sky.deimos);
    EXPECT_EQ(sky.phobos.screenX, 321);
    EXPECT_EQ(sky.deimos.screenY, 99);
}

// A full moment, 1988 September 22, 3 h UT, close to that year's opposition.
TEST(ComputePositions, The1988Opposition) {
    const Sky sky = Sky::at({1988, 9, 22, 3, 0});
    EXPECT_EQ(sky.arguments.julianDate, 2447426.625);
    EXPECT_NEAR(sky.mars.distance, 0.393, 0.001);
    EXPECT_NEAR(sky.mars.rightAscension / sky.constants.degreesToRadians, 8.35, 0.1);
    EXPECT_NEAR(sky.orientation.subEarthLatitude / sky.constants.degreesToRadians, -21.0, 0.2);
    // The south pole is tilted towards the Earth.
    EXPECT_LT(sky.orientation.poleLimbDistance, 0);
    EXPECT_NEAR(sky.deimos.magnitude - sky.phobos.magnitude, 1.1, 2e-6);
    EXPECT_LT(sky.phobos.magnitude, 11.3f);
    // Each separation is bounded by the orbit radius seen from the distance.
    EXPECT_LE(sky.phobos.separation, 12.94f / sky.mars.distance);
    EXPECT_LE(sky.deimos.separation, 32.4f / sky.mars.distance);
}

}  // namespace
}  // namespace vantrill::ephemeris
