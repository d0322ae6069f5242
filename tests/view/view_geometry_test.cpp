#include "view/view_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"

namespace vantrill::view {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Position angles in radians, as the moons' records hold them.
float angle(double degrees) {
    return numeric::toSingle(degrees * ephemeris::bodyConstants.degreesToRadians);
}

struct MoonCase {
    std::string name;
    double positionAngleDegrees;
    float separation;  // arcseconds
    float imageScale;
    double screenX;    // unrounded, pixels
    double screenY;
    int pixelX;        // as setPixel rounds it
    int pixelY;
};

TEST(PlaceMoon, PositionAngleAndSeparationBecomeAPixel) {
    const MoonCase cases[] = {
        {"north lies below the centre", 0, 10, 1, 320, 175 + 10 / 1.4583, 320, 182},
        {"east lies to the right", 90, 10, 1, 330, 175, 330, 175},
        {"south at scale 2", 180, 20, 2, 320, 175 - 40 / 1.4583, 320, 148},
        {"west", 270, 30, 1, 290, 175, 290, 175},
        {"outside the field disc is still placed", 90, 200, 1, 520, 175, 520, 175},
        {"north-east", 45, 100, 1, 320 + 100 / std::sqrt(2.0),
         175 + 100 / std::sqrt(2.0) / 1.4583, 391, 223},
    };
    for (const MoonCase& c : cases) {
        SCOPED_TRACE(c.name);
        ephemeris::MoonPosition moon;
        moon.positionAngle = angle(c.positionAngleDegrees);
        moon.separation = c.separation;
        const ScreenPoint point = placeMoon(c.imageScale, moon);
        EXPECT_NEAR(point.x, c.screenX, 1e-4);
        EXPECT_NEAR(point.y, c.screenY, 1e-4);
        EXPECT_EQ(numeric::roundHalfEven(point.x), c.pixelX);
        EXPECT_EQ(numeric::roundHalfEven(point.y), c.pixelY);
    }
}

TEST(PlaceMoon, VerticalOffsetIsDividedByTheSingleDivisorNotTheCircleAspect) {
    // A moon due north at the apparent semi-diameter lies inside the outline,
    // whose vertical radius is 187/256 of the horizontal one; due east it lies
    // exactly on the outline's horizontal radius.
    const float semiDiameter =
        ephemeris::bodyConstants.marsDiameterAt1Au * 0.5f / 0.5f;  // distance 0.5 AU
    ephemeris::MoonPosition north;
    north.positionAngle = 0;
    north.separation = semiDiameter;
    const ScreenPoint northPoint = placeMoon(1, north);
    EXPECT_NEAR(northPoint.y - 175, semiDiameter / double(1.4583f), 2e-5);
    const double outlineVertical = semiDiameter * 187.0 / 256.0;
    EXPECT_NEAR((northPoint.y - 175) / outlineVertical, 0.94, 0.005);

    ephemeris::MoonPosition east;
    east.positionAngle = angle(90);
    east.separation = semiDiameter;
    EXPECT_FLOAT_EQ(placeMoon(1, east).x, 320 + semiDiameter);
}

// Mars' diameter is the model's 9.309" at 1 AU: at 1 AU and image scale s
// the radius is s x 4.6545 pixels. The scales given to nine digits are the
// floats whose radius is exactly the half or the whole number named.
struct DiscCase {
    std::string name;
    float imageScale;
    float distance;       // AU
    std::int16_t pixels;
    bool inRange;
};

TEST(ComputeDiscAndPole, DiscRadiusRoundsHalvesToEvenAndFlagsWhatCannotBeDrawn) {
    const DiscCase cases[] = {
        {"9.309 pixels draw as 9", 1, 0.5f, 9, true},
        {"a little above 12.5 draws as 13", 1, 0.37f, 13, true},
        {"exactly 12.5 draws as 12", 2.6855731f, 1, 12, true},
        {"exactly 13.5 draws as 14", 2.900419f, 1, 14, true},
        {"the largest 16-bit radius", 7039.854f, 1, 32767, true},
        {"a half above it rounds beyond 16 bits", 7039.96143f, 1, 32767, false},
        {"an extreme image scale", 1e30f, 0.5f, 32767, false},
        {"a negative image scale", -1, 0.5f, -9, false},
        {"an undefined distance", 1, nan, 0, false},
    };
    for (const DiscCase& c : cases) {
        SCOPED_TRACE(c.name);
        ephemeris::MarsEphemeris mars;
        mars.distance = c.distance;
        ViewGeometry geometry;
        computeDiscAndPole(c.imageScale, mars, ephemeris::MarsOrientation{}, geometry);
        EXPECT_EQ(geometry.discRadiusPixels, c.pixels);
        EXPECT_EQ(geometry.discInRange, c.inRange);
    }
    // The halves above are halves: the radius itself is exact.
    ephemeris::MarsEphemeris mars;
    mars.distance = 1;
    for (const auto& [scale, radius] :
         {std::pair{2.6855731f, 12.5f}, std::pair{2.900419f, 13.5f}, std::pair{7039.854f, 32767.0f},
          std::pair{7039.96143f, 32767.5f}}) {
        ViewGeometry geometry;
        computeDiscAndPole(scale, mars, ephemeris::MarsOrientation{}, geometry);
        EXPECT_EQ(geometry.discRadius, radius) << scale;
    }
}

TEST(ComputeDiscAndPole, DiscRadiusIsKeptUnroundedInSingle) {
    ephemeris::MarsEphemeris mars;
    mars.distance = 0.37f;
    ViewGeometry geometry;
    computeDiscAndPole(1, mars, ephemeris::MarsOrientation{}, geometry);
    EXPECT_EQ(geometry.discRadius, numeric::toSingle(1.0 * 9.309f * 0.5 / 0.37f));
    EXPECT_GT(geometry.discRadius, 12.5f);
}

struct PoleCase {
    std::string name;
    float polePositionAngle;  // degrees
    float poleLimbDistance;   // arcseconds, signed
    float east;               // arcseconds
    float north;
    std::int16_t startX, startY, endX, endY;
    bool inRange;
};

TEST(ComputeDiscAndPole, PoleLineEndsFollowThePositionAngleOfTheVisiblePole) {
    // Mars at 1 AU and image scale 1: the disc radius is the semi-diameter
    // in arcseconds, so the pole offset in pixels equals the offset in
    // arcseconds.
    const PoleCase cases[] = {
        {"pole at the centre: zero length", 37, 1, 0, 0, 0, 0, 0, 0, true},
        {"north pole at position angle 0 points down", 0, 1, 3, 4, 0, 3, 0, 5, true},
        {"limb distance 0 still shows the north pole", 0, 0, 3, 4, 0, 3, 0, 5, true},
        {"south pole turns the line up", 0, -1, 3, 4, 0, -3, 0, -5, true},
        {"position angle 10, south pole: towards 190", 10, -0.5f, 30, 40, -9, -34, -13, -51, true},
        {"position angle 90: to the right", 90, 1, 0, 50, 50, 0, 75, 0, true},
        {"position angle 30", 30, 1, 60, 80, 50, 59, 75, 89, true},
        {"outer end beyond 16 bits", 90, 1, 30000, 0, 30000, 0, 32767, 0, false},
        {"outer end on the screen beyond 16 bits", 90, 1, 21700, 0, 21700, 0, 32550, 0, false},
        {"undefined offset", 90, 1, nan, 0, 0, 0, 0, 0, false},
    };
    for (const PoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ephemeris::MarsEphemeris mars;
        mars.distance = 1;
        ephemeris::MarsOrientation orientation;
        orientation.polePositionAngle = c.polePositionAngle;
        orientation.poleLimbDistance = c.poleLimbDistance;
        orientation.poleOffsetEast = c.east;
        orientation.poleOffsetNorth = c.north;
        ViewGeometry geometry;
        computeDiscAndPole(1, mars, orientation, geometry);
        EXPECT_EQ(geometry.poleStartX, c.startX);
        EXPECT_EQ(geometry.poleStartY, c.startY);
        EXPECT_EQ(geometry.poleEndX, c.endX);
        EXPECT_EQ(geometry.poleEndY, c.endY);
        EXPECT_EQ(geometry.poleLineInRange, c.inRange);
        EXPECT_TRUE(geometry.discInRange);
    }
}

TEST(ComputeDiscAndPole, PoleOffsetIsTheFractionOfTheSemiDiameterTimesTheDiscRadius) {
    // Offset 5" at 0.5 AU (semi-diameter 9.309") and image scale 2
    // (disc radius 18.618 pixels): 5 / 9.309 of 18.618 pixels.
    ephemeris::MarsEphemeris mars;
    mars.distance = 0.5f;
    ephemeris::MarsOrientation orientation;
    orientation.poleOffsetEast = 3;
    orientation.poleOffsetNorth = 4;
    ViewGeometry geometry;
    computeDiscAndPole(2, mars, orientation, geometry);
    EXPECT_NEAR(geometry.discRadius, 18.618, 1e-5);
    EXPECT_NEAR(geometry.poleOffset, 10, 1e-5);
}

}  // namespace
}  // namespace vantrill::view
