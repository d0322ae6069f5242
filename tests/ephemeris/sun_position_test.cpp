/*
 * Checks the Sun's mean and true angles, eccentricity, distance and obliquity as functions of
 * centuries since 1900 alone. Two cases pin the values at T = 0 and T = 1, where the polynomial
 * terms can be worked out by hand; the others check ranges over many centuries on both sides of
 * the epoch.
 */
#include "ephemeris/sun_position.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/rounding.hpp"

namespace vantrill::ephemeris {
namespace {

using numeric::toSingle;

SunPosition sunAt(double centuries) {
    timekeeping::TimeArguments arguments;
    arguments.centuriesSince1900 = centuries;
    SunPosition sun;
    computeSunPosition(arguments, sun);
    return sun;
}

TEST(SunPosition, AtTheEpoch) {
    const SunPosition sun = sunAt(0);
    EXPECT_EQ(sun.meanLongitude, 279.69668);
    EXPECT_EQ(sun.meanAnomaly, 358.47583);
    EXPECT_EQ(sun.eccentricity, 0.016751f);
    // The anomaly is 1.5 degrees short of a full turn, so its sine is negative: 2 * 0.016751 *
    // sin(-1.524 degrees) is about -0.051 degrees.
    EXPECT_LT(sun.equationOfCentre, 0);
    EXPECT_GT(sun.equationOfCentre, -0.06);
    EXPECT_EQ(sun.trueLongitude, 279.69668 + sun.equationOfCentre);
    EXPECT_EQ(sun.trueAnomaly, toSingle(358.47583 + sun.equationOfCentre));
    EXPECT_LT(sun.trueAnomaly, 358.47583f);
    // Near perihelion (anomaly 358 degrees) the distance is close to 1 - e.
    EXPECT_NEAR(sun.radiusVector, 1.0000002 * (1 - 0.016751), 2e-5);
    // Unlike the angles above, the obliquity is in radians; the eight-digit pi is part of the
    // exact value.
    EXPECT_EQ(sun.obliquity, toSingle(double(23.4523f) * (3.1415927 / 180)));
}

TEST(SunPosition, OneCenturyLater) {
    const SunPosition sun = sunAt(1);
    EXPECT_EQ(sun.eccentricity, toSingle(double(0.016751f) - double(0.000042f)));
    EXPECT_EQ(sun.obliquity,
              toSingle((double(23.4523f) - double(0.013013f)) * (3.1415927 / 180)));
    // 2000 January 1.5: the Sun near 280 degrees, just past perihelion.
    EXPECT_NEAR(sun.trueLongitude, 280.4, 0.2);
    EXPECT_NEAR(sun.radiusVector, 0.9833, 0.0005);
}

// Once the polynomials are negative (T below about -0.01) the fractions are.
TEST(SunPosition, BeforeTheEpochTheTurnsStayNegative) {
    for (const double centuries : {-0.01, -0.5, -3.2, -12.71}) {
        const SunPosition sun = sunAt(centuries);
        EXPECT_LT(sun.meanLongitude, 0) << centuries;
        EXPECT_GT(sun.meanLongitude, -360) << centuries;
        EXPECT_LT(sun.meanAnomaly, 0) << centuries;
        EXPECT_GT(sun.meanAnomaly, -360) << centuries;
        // The true angles, unlike the mean ones, are brought into 0 to 360. The upper end is
        // included because a tiny negative angle plus 360 can round to 360.
        EXPECT_GE(sun.trueLongitude, 0) << centuries;
        EXPECT_LE(sun.trueLongitude, 360) << centuries;
        EXPECT_GE(sun.trueAnomaly, 0) << centuries;
        EXPECT_LE(sun.trueAnomaly, 360) << centuries;
    }
}

TEST(SunPosition, RadiusVectorWithinPerihelionAndAphelion) {
    // A step of 0.0137 centuries is about 500 days, or 1.37 orbits, so successive samples fall at
    // different places around the orbit.
    for (double centuries = -10; centuries <= 10; centuries += 0.0137) {
        const SunPosition sun = sunAt(centuries);
        const double e = sun.eccentricity;
        EXPECT_GE(sun.radiusVector, toSingle(1.0000002 * (1 - e))) << centuries;
        EXPECT_LE(sun.radiusVector, toSingle(1.0000002 * (1 + e))) << centuries;
        // The peak is near 2e radians: 1.92 degrees at the epoch, and about 1.97 at T = -10, where
        // e is largest.
        EXPECT_LE(std::fabs(sun.equationOfCentre), 2.0) << centuries;
    }
}

}  // namespace
}  // namespace vantrill::ephemeris
