/*
 * Checks the pole of Mars carried to a date and the planet's meridian angle, with exact expected
 * values worked out in double and rounded once to single. The pole cases go through poleAt, which
 * derives the time arguments before the precession reads them. The meridian case fills in the
 * Julian date and distance by hand and reuses the same records, so each call must replace the last
 * angle.
 */
#include "ephemeris/precession.hpp"

#include <gtest/gtest.h>

#include "ephemeris/body_constants.hpp"
#include "ephemeris/meridian_angle.hpp"
#include "numeric/rounding.hpp"
#include "time/julian_date.hpp"
#include "ephemeris/sky.hpp"

namespace vantrill::ephemeris {
namespace {

using numeric::toSingle;

MarsOrientation poleAt(const timekeeping::Observation& observation) {
    timekeeping::TimeArguments arguments;
    timekeeping::computeTimeArguments(observation, arguments);
    MarsOrientation orientation;
    precessMarsPole(observation, arguments, orientation);
    return orientation;
}

TEST(PrecessMarsPole, January1985IsTheConstants) {
    const double d2r = bodyConstants.degreesToRadians;
    for (const float day : {1.0f, 15.5f, 31.0f}) {
        const MarsOrientation pole = poleAt({1985, 1, day, 12, 30});
        // The single constant is widened before multiplying: 317.58 written as a double is a
        // slightly different number and could round to another float.
        EXPECT_EQ(pole.poleRightAscensionOfDate, toSingle(double(317.58f) * d2r)) << day;
        EXPECT_EQ(pole.poleDeclinationOfDate, toSingle(double(52.83f) * d2r)) << day;
    }
}

TEST(PrecessMarsPole, ChangesOnlyWithTheMonth) {
    const MarsOrientation first = poleAt({1988, 9, 1, 0, 0});
    const MarsOrientation last = poleAt({1988, 9, 30, 23, 59});
    EXPECT_EQ(first.poleRightAscensionOfDate, last.poleRightAscensionOfDate);
    EXPECT_EQ(first.poleDeclinationOfDate, last.poleDeclinationOfDate);
    // At 0.002 degrees a year or more, a month moves the pole at least 0.00017 degrees, several
    // float steps at this size, so the change cannot vanish in rounding.
    const MarsOrientation october = poleAt({1988, 10, 1, 0, 0});
    EXPECT_NE(first.poleRightAscensionOfDate, october.poleRightAscensionOfDate);
}

TEST(PrecessMarsPole, MovesAFewThousandthsOfADegreeAYear) {
    const double r2d = 1 / bodyConstants.degreesToRadians;
    // The same month in each year keeps the steps at exactly twelve months.
    const MarsOrientation at1985 = poleAt({1985, 1, 10, 0, 0});
    const MarsOrientation at1986 = poleAt({1986, 1, 10, 0, 0});
    const MarsOrientation at1984 = poleAt({1984, 1, 10, 0, 0});
    const double raStep = (at1986.poleRightAscensionOfDate - at1985.poleRightAscensionOfDate) * r2d;
    const double decStep = (at1986.poleDeclinationOfDate - at1985.poleDeclinationOfDate) * r2d;
    EXPECT_GT(raStep, 0.002);
    EXPECT_LT(raStep, 0.02);
    EXPECT_GT(decStep, 0.002);
    EXPECT_LT(decStep, 0.02);
    // Before 1985 the pole is carried backwards.
    EXPECT_LT(at1984.poleRightAscensionOfDate, at1985.poleRightAscensionOfDate);
    EXPECT_LT(at1984.poleDeclinationOfDate, at1985.poleDeclinationOfDate);
}

TEST(ComputeMeridianAngle, LightTimeIsProportionalToDistance) {
    timekeeping::TimeArguments arguments;
    // On this date the elapsed days are zero, so distance 0 leaves the constant term alone.
    arguments.julianDate = 2446065.5;
    MarsEphemeris mars;
    MarsOrientation orientation;
    mars.distance = 0;
    computeMeridianAngle(arguments, mars, orientation);
    EXPECT_EQ(orientation.meridianAngle, 223.94f);
    mars.distance = 1;
    computeMeridianAngle(arguments, mars, orientation);
    EXPECT_EQ(orientation.meridianAngle, toSingle(double(223.94f) - double(350.892f) * double(0.0057755f)));
    EXPECT_NEAR(orientation.meridianAngle, 223.94 - 2.0266, 1e-4);

    // Not reduced: in 1988 the angle is near 385,000 degrees.
    arguments.julianDate = 2447161.5;
    mars.distance = 1.5f;
    computeMeridianAngle(arguments, mars, orientation);
    // 1096 days have passed: 223.94 + 350.892 * (1096 - 0.00866) is about 384798.5. Floats are
    // 1/32 degree apart here, hence the comparison with the rounded value.
    EXPECT_EQ(orientation.meridianAngle,
              toSingle(double(223.94f) + double(350.892f) * (1096 - double(0.0057755f) * 1.5)));
    EXPECT_GT(orientation.meridianAngle, 384000);
}

}  // namespace
}  // namespace vantrill::ephemeris
