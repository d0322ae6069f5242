/*
 * Checks the step that turns the places of the Sun and Mars into Mars' distance and direction from
 * the Earth and the magnitudes of its moons. Known alignments fix the distance: near r - R at
 * opposition and near r + R at conjunction, with r and R the radius vectors of Mars and the Sun. A
 * sweep over two centuries holds each result between those limits, and a direct call with hand-set
 * inputs isolates the magnitude constants.
 */
#include "ephemeris/geocentric_mars.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"
#include "ephemeris/sky.hpp"

namespace vantrill::ephemeris {
namespace {

TEST(GeocentricMars, CloseApproachOf2003) {
    const Sky sky = computeSky({2003, 8, 27, 10, 0});
    EXPECT_LT(sky.mars.distance, 0.38f);
    EXPECT_GT(sky.mars.distance, 0.37f);
    // At opposition the distance is close to r - R.
    EXPECT_NEAR(sky.mars.distance, sky.mars.radiusVector - sky.sun.radiusVector, 0.005);
    // Opposition: Mars opposite the Sun in longitude.
    const double elongation = std::remainder(
        sky.mars.geocentricLongitude - sky.sun.trueLongitude * bodyConstants.degreesToRadians,
        bodyConstants.twoPi);
    // The remainder folds the difference into -pi to pi, so an opposition may come out near either
    // end; the absolute value covers both.
    EXPECT_NEAR(std::fabs(elongation), bodyConstants.pi, 0.05);
}

TEST(GeocentricMars, ConjunctionIsFarAndFaint) {
    const Sky sky = computeSky({2002, 8, 10, 0, 0});  // Mars behind the Sun
    EXPECT_NEAR(sky.mars.distance, sky.mars.radiusVector + sky.sun.radiusVector, 0.01);
    EXPECT_GT(sky.phobos.magnitude, 11.3f);
    EXPECT_GT(sky.deimos.magnitude, 12.4f);
}

TEST(GeocentricMars, PlaceAndMagnitudesOverTwoCenturies) {
    for (float year = 1900; year <= 2100; year += 0.37f) {
        // The fraction of the year picks the month: about 0.37 * 12 = 4.44, floored to 4, plus 1
        // gives May. The result stays within 1 to 12.
        const Sky sky =
            computeSky({std::floor(year), std::floor(std::fmod(year, 1.0f) * 12) + 1, 10, 0, 0});
        const MarsEphemeris& mars = sky.mars;
        EXPECT_GE(mars.rightAscension, 0) << year;
        EXPECT_LE(mars.rightAscension, numeric::toSingle(bodyConstants.twoPi)) << year;
        EXPECT_LE(std::fabs(mars.declination), 0.5f) << year;
        EXPECT_LE(mars.geocentricLongitude, numeric::toSingle(bodyConstants.twoPi)) << year;
        // The Earth, Sun and Mars form a triangle, so the distance cannot leave r - R to r + R;
        // the 1e-5 allows for rounding in single.
        EXPECT_GE(mars.distance, mars.radiusVector - sky.sun.radiusVector - 1e-5f) << year;
        EXPECT_LE(mars.distance, mars.radiusVector + sky.sun.radiusVector + 1e-5f) << year;
        // Both magnitudes come from one term: they differ by 1.1 up to rounding.
        EXPECT_NEAR(sky.deimos.magnitude - sky.phobos.magnitude, 1.1, 2e-6) << year;
    }
}

TEST(GeocentricMars, MagnitudesAreTheConstantsAtUnitDistances) {
    SunPosition sun;  // the Sun at the Earth: Mars' distance is its radius vector
    // With no Sun-Earth distance, the view from the Earth equals the view from the Sun. Longitude
    // and distance must come back as put in, and at unit distances nothing is added to the
    // magnitude constants.
    sun.radiusVector = 0;
    sun.obliquity = 0.4f;
    MarsEphemeris mars;
    mars.radiusVector = 1;
    mars.heliocentricLongitude = 1;
    MoonPosition phobos, deimos;
    computeGeocentricMars(sun, mars, phobos, deimos);
    EXPECT_EQ(mars.distance, 1);
    EXPECT_EQ(phobos.magnitude, 11.3f);
    EXPECT_EQ(deimos.magnitude, 12.4f);
    EXPECT_EQ(mars.geocentricLongitude, 1);
    EXPECT_EQ(mars.geocentricLatitude, 0);
}

}  // namespace
}  // namespace vantrill::ephemeris
