/*
 * Checks how the globe is turned towards the Earth: the longitude and latitude at the centre of
 * the disc, the pole's position angle, and the pole's offset from the centre and the limb. Each
 * case sets the directions of Mars and its pole by hand, so no date or orbit is involved. The
 * expected values come from plain geometry, such as the projection of the pole onto a disc whose
 * radius shrinks with distance.
 */
#include "ephemeris/mars_orientation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"

namespace vantrill::ephemeris {
namespace {

struct Globe {
    MarsEphemeris mars;
    MarsOrientation orientation;

    // Fills in the inputs and runs the computation at once, so a constructed Globe already holds
    // its results. Right ascensions and declinations are in radians, the meridian angle in
    // degrees.
    Globe(float rightAscension, float declination, float distance, float poleRa, float poleDec,
          float meridian) {
        mars.rightAscension = rightAscension;
        mars.declination = declination;
        mars.distance = distance;
        orientation.poleRightAscensionOfDate = poleRa;
        orientation.poleDeclinationOfDate = poleDec;
        orientation.meridianAngle = meridian;
        computeMarsOrientation(mars, orientation);
    }
};

TEST(MarsOrientation, SubEarthLongitudeUsesFloor) {
    // Pole and Mars on the equator, 1 radian apart: the central-meridian
    // angle K is 0, so the longitude is W reduced.
    struct Case {
        float meridian, longitude;
    };
    // Floor keeps negative angles in range: -725 / 360 floors to -3 turns, and -725 + 1080 = 355.
    // Cutting towards zero would leave -5.
    for (const Case c : {Case{-10, 350}, Case{725, 5}, Case{360, 0}, Case{-725, 355}}) {
        const Globe globe(0, 0, 1, 1, 0, c.meridian);
        EXPECT_EQ(globe.orientation.subEarthLongitude, c.longitude) << c.meridian;
    }
}

TEST(MarsOrientation, LimbDistanceTakesTheSignOfTheLatitude) {
    // A fixed seed keeps the sampled directions the same from run to run, so a failing index can
    // be found again.
    std::mt19937 random(4);
    std::uniform_real_distribution<float> angle(0, 6.28f);
    std::uniform_real_distribution<float> declination(-0.5f, 0.5f);
    // In degrees this is about 49 to 57, on both sides of the model's pole declination of 52.83.
    std::uniform_real_distribution<float> poleDeclination(0.85f, 0.99f);
    int south = 0;
    for (int i = 0; i < 2000; ++i) {
        const Globe globe(angle(random), declination(random), 0.4f, angle(random),
                          poleDeclination(random), 1000);
        const MarsOrientation& o = globe.orientation;
        if (o.subEarthLatitude < 0) {
            ++south;
            EXPECT_LE(o.poleLimbDistance, 0) << i;
        } else {
            EXPECT_GE(o.poleLimbDistance, 0) << i;
        }
        EXPECT_GE(o.polePositionAngle, 0) << i;
        EXPECT_LE(o.polePositionAngle, 360) << i;
        EXPECT_GE(o.subEarthLongitude, 0) << i;
        EXPECT_LE(o.subEarthLongitude, 360) << i;
    }
    // Both signs have to turn up often enough, or one branch of the loop would go nearly untested.
    EXPECT_GT(south, 100);
    EXPECT_LT(south, 1900);
}

TEST(MarsOrientation, OnTheEquatorTheOffsetIsRadiusTimesCosLatitude) {
    for (const float hour : {0.3f, 1.2f, 2.5f, 4.0f, 5.5f}) {
        for (const float distance : {0.37f, 1.0f, 2.6f}) {
            const Globe globe(hour, 0, distance, 0, 0.92f, 0);
            const MarsOrientation& o = globe.orientation;
            // The diameter is 9.309 arcseconds at 1 AU and falls with distance: at 0.37 AU the
            // radius is 9.309 / 0.74, about 12.58.
            const double radius = double(9.309f) / (2 * double(distance));
            const double cosLatitude = std::cos(double(o.subEarthLatitude));
            const double centre = std::hypot(double(o.poleOffsetEast), double(o.poleOffsetNorth));
            EXPECT_NEAR(centre, radius * cosLatitude, radius * 1e-6) << hour << " " << distance;
            const double limb = radius * (1 - cosLatitude);
            // The pole sits radius * cos(latitude) from the centre, and the rest of the radius
            // separates it from the limb. The sign tells which pole is tilted towards the Earth.
            EXPECT_NEAR(o.poleLimbDistance, o.subEarthLatitude < 0 ? -limb : limb, radius * 1e-6)
                << hour << " " << distance;
        }
    }
}

TEST(MarsOrientation, OffsetsScaleWithOneOverDistance) {
    const Globe near(2, 0.3f, 0.5f, 5.5f, 0.92f, 0);
    const Globe far(2, 0.3f, 1.0f, 5.5f, 0.92f, 0);
    EXPECT_EQ(near.orientation.subEarthLatitude, far.orientation.subEarthLatitude);
    // Halving the distance is exact in binary and doubles each offset without new rounding, so
    // exact equality can be asked for.
    EXPECT_EQ(near.orientation.poleOffsetEast, 2 * far.orientation.poleOffsetEast);
    EXPECT_EQ(near.orientation.poleOffsetNorth, 2 * far.orientation.poleOffsetNorth);
    EXPECT_EQ(near.orientation.poleLimbDistance, 2 * far.orientation.poleLimbDistance);
    // Away from the equator the east component is larger by 1 / cos(declination).
    const MarsOrientation& o = far.orientation;
    const double pa = o.polePositionAngle * bodyConstants.degreesToRadians;
    // The ratio of east to north is the tangent of the position angle, once the cosine of the
    // declination takes the extra factor out of the east component.
    EXPECT_NEAR(o.poleOffsetEast * std::cos(0.3) / o.poleOffsetNorth, std::tan(pa), 1e-5);
}

}  // namespace
}  // namespace vantrill::ephemeris
