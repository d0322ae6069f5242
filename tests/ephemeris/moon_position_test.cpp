/*
 * Checks the two steps that place each moon: the orbit's node and mean longitude for a moment,
 * then the position angle and separation seen from the Earth. Much of it concerns how angles are
 * reduced, since the node is treated differently by range and the mean longitude keeps its sign.
 * Other tests show the coarse steps that single precision gives Phobos, and bound the separation
 * by the orbit's radius over two centuries.
 */
#include "ephemeris/moon_position.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/angle_helpers.hpp"
#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"
#include "ephemeris/sky.hpp"
#include "time/julian_date.hpp"

namespace vantrill::ephemeris {
namespace {

using numeric::toSingle;

timekeeping::TimeArguments argumentsAt(const timekeeping::Observation& observation) {
    timekeeping::TimeArguments arguments;
    timekeeping::computeTimeArguments(observation, arguments);
    return arguments;
}

// Sets only the two fields the orbit tests rely on, skipping the calendar, so a node can be asked
// for at an exact number of years. 2433282.5 is the Julian date of 1950 January 1, 0 h: 10 years
// give 2436935.
timekeeping::TimeArguments argumentsAtYears(double years) {
    timekeeping::TimeArguments arguments;
    arguments.yearsSince1950 = years;
    arguments.julianDate = 2433282.5 + years * 365.25;
    return arguments;
}

// The node before any reduction, worked in double and rounded once to single. The comparisons
// below are exact, so the rounding has to happen here too.
float rawNode(const MoonElements& elements, double years) {
    return toSingle(double(elements.nodeAtEpoch) - double(elements.nodeRate) * years);
}

TEST(MoonOrbit, NodeReductions) {
    const auto nodeOf = [&](const MoonElements& elements, double years) {
        return computeMoonOrbit(elements, argumentsAtYears(years)).node;
    };
    // Phobos, September 1988: far below -360, reduced to its fractional turn.
    const double september1988 = argumentsAt({1988, 9, 22, 3, 0}).yearsSince1950;
    const float phobosRaw = rawNode(phobosElements, september1988);
    EXPECT_LT(phobosRaw, -5000);
    const float phobos = nodeOf(phobosElements, september1988);
    // The signed fraction of a turn is above -1 and at most 0, so adding 360 lands above 0 and at
    // most at 360. A raw node of -810 would be -2.25 turns, then -0.25, then -90 + 360 = 270.
    EXPECT_EQ(phobos, toSingle(turnFraction(toSingle(phobosRaw / 360.0)) * 360 + 360));
    EXPECT_GT(phobos, 0);
    EXPECT_LE(phobos, 360);
    // Deimos then: between -360 and 0, raised by 360 once.
    const float deimosRaw = rawNode(deimosElements, september1988);
    EXPECT_LT(deimosRaw, 0);
    EXPECT_GT(deimosRaw, -360);
    EXPECT_EQ(nodeOf(deimosElements, september1988), toSingle(deimosRaw + 360.0));
    // Deimos from 2012 on: below -360 as well.
    const double mid2012 = argumentsAt({2012, 6, 1, 0, 0}).yearsSince1950;
    const float deimos2012 = rawNode(deimosElements, mid2012);
    EXPECT_LT(deimos2012, -360);
    EXPECT_EQ(nodeOf(deimosElements, mid2012),
              toSingle(turnFraction(toSingle(deimos2012 / 360.0)) * 360 + 360));
    // Before 1950 Phobos' node is positive and used as it stands, above 360.
    EXPECT_EQ(nodeOf(phobosElements, -10), rawNode(phobosElements, -10));
    EXPECT_GT(nodeOf(phobosElements, -10), 360);
    // A node of exactly -720 becomes 360, not 0.
    const double years720 = (double(phobosElements.nodeAtEpoch) + 720) / 158;
    // The next check means something only if the rounded node is exactly -720, so the test stops
    // here if it is not.
    ASSERT_EQ(rawNode(phobosElements, years720), -720);
    // -720 / 360 is -2 whole turns with no fraction left, and 0 * 360 + 360 gives 360.
    EXPECT_EQ(nodeOf(phobosElements, years720), 360);
}

// The mean longitude is a signed part of a turn counted from 1960, so its sign follows the side of
// that year. A whole turn is never left over, hence the strict limits at twoPi.
TEST(MoonOrbit, MeanLongitudeIsNegativeBefore1960) {
    const BodyConstants& c = bodyConstants;
    for (const MoonElements* elements : {&phobosElements, &deimosElements}) {
        const MoonOrbit before = computeMoonOrbit(*elements, argumentsAt({1959, 6, 1, 0, 0}));
        EXPECT_LE(before.meanLongitude, 0);
        EXPECT_GT(before.meanLongitude, -c.twoPi);
        const MoonOrbit after = computeMoonOrbit(*elements, argumentsAt({1960, 6, 1, 0, 0}));
        EXPECT_GE(after.meanLongitude, 0);
        EXPECT_LT(after.meanLongitude, c.twoPi);
    }
}

TEST(MoonOrbit, PhobosMovesInSteps1988) {
    // Held in single, Phobos' turns move in steps of 1/256 of a turn from
    // August 1988: minute by minute the mean longitude often repeats.
    const BodyConstants& c = bodyConstants;
    // From 32768 turns on, neighbouring singles are 1/256 apart, which makes one step 1.40625
    // degrees. Phobos moves only about 0.8 degree a minute, so many minutes show no change.
    const double step = 360.0 / 256 * c.degreesToRadians;
    int repeats = 0;
    float previous =
        computeMoonOrbit(phobosElements, argumentsAt({1988, 9, 22, 0, 0})).meanLongitude;
    for (float minute = 1; minute < 120; minute += 1) {
        const float now =
            computeMoonOrbit(phobosElements, argumentsAt({1988, 9, 22, 0, minute})).meanLongitude;
        // The remainder takes the shorter way round, so a passage through twoPi does not look like
        // a jump of a full turn.
        const double jump = std::remainder(double(now) - double(previous), c.twoPi);
        if (jump == 0) {
            ++repeats;
        } else {
            // Any move must be a whole number of steps, within rounding.
            EXPECT_NEAR(jump / step, std::round(jump / step), 1e-3) << minute;
        }
        previous = now;
    }
    EXPECT_GT(repeats, 20);
}

TEST(MoonPosition, SeparationScalesWithOneOverDistance) {
    const BodyConstants& c = bodyConstants;
    Sky sky = computeSky({1988, 9, 22, 3, 0});
    MoonPosition near = sky.phobos;
    // Only the distance changes, and halving it is exact: the direction must stay the same and the
    // separation double to the last bit.
    sky.mars.distance /= 2;
    computeMoonPosition(phobosElements, c.phobosDistanceAt1Au, sky.arguments, sky.mars, near);
    EXPECT_EQ(near.positionAngle, sky.phobos.positionAngle);
    EXPECT_EQ(near.separation, 2 * sky.phobos.separation);
}

TEST(MoonPosition, RangesOverTwoCenturies) {
    int behind = 0;
    for (double day = 0; day < 73000; day += 7.31) {
        const float year = toSingle(1900 + std::floor(day / 365.25));
        // The day of the year is passed as a day of January, with its fraction and up to about
        // 366, so no month has to be worked out.
        const Sky sky = computeSky({year, 1, toSingle(std::fmod(day, 365.25) + 1), 5, 17});
        for (const MoonPosition* moon : {&sky.phobos, &sky.deimos}) {
            EXPECT_GE(moon->positionAngle, 0) << day;
            EXPECT_LE(moon->positionAngle, bodyConstants.twoPi) << day;
            EXPECT_GE(moon->separation, 0) << day;
        }
        // The orbit radius seen from the distance bounds the separation.
        EXPECT_LE(sky.phobos.separation, 12.94f / sky.mars.distance * 1.0001f) << day;
        EXPECT_LE(sky.deimos.separation, 32.4f / sky.mars.distance * 1.0001f) << day;
        // Counts the moments when Phobos is closer to the centre than the disc's radius, in front
        // of Mars or behind it; the comparison adds 0 or 1.
        behind += sky.phobos.separation < 9.309f / 2 / sky.mars.distance;
    }
    // At least one such moment must occur, which shows that separations inside the disc are
    // reported as they are.
    EXPECT_GT(behind, 0);
}

}  // namespace
}  // namespace vantrill::ephemeris
