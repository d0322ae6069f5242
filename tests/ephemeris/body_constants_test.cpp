#include "ephemeris/body_constants.hpp"

#include <gtest/gtest.h>

namespace vantrill::ephemeris {
namespace {

TEST(BodyConstants, ModelValues) {
    const BodyConstants& c = bodyConstants;
    EXPECT_EQ(c.marsDiameterAt1Au, 9.309f);
    EXPECT_EQ(c.poleRightAscension, 317.58f);
    EXPECT_EQ(c.poleDeclination, 52.83f);
    EXPECT_EQ(c.meridianAtEpoch, 223.94f);
    EXPECT_EQ(c.rotationRate, 350.892f);
    EXPECT_EQ(c.phobosDistanceAt1Au, 12.94f);
    EXPECT_EQ(c.deimosDistanceAt1Au, 32.4f);
    // The eight-digit pi, not pi to double precision, and values derived from it.
    EXPECT_EQ(c.pi, 3.1415927);
    EXPECT_NE(c.pi, 3.141592653589793);
    EXPECT_EQ(c.twoPi, 6.2831854);
    EXPECT_EQ(c.degreesToRadians, 3.1415927 / 180);
}

}  // namespace
}  // namespace vantrill::ephemeris
