// The geometry of the telescope picture: the moons' pixel positions, the
// disc of Mars and the line that marks the visible pole.
//
// The picture is the view through an inverting telescope: north at the
// bottom of the screen, east at the right. Everything is placed about the
// field centre (320, 175), where the centre of Mars is always drawn.
#pragma once

#include <cstdint>

#include "ephemeris/mars_ephemeris.hpp"
#include "ephemeris/mars_orientation.hpp"
#include "ephemeris/moon_position.hpp"

namespace vantrill::view {

struct FieldLayout {
    static constexpr int centreX = 320;        // pixels
    static constexpr int centreY = 175;        // pixels
    // Horizontal radius of the field disc, pixels; the raster's circle aspect
    // makes it 131 high, so the disc covers x 140..500 and y 44..306.
    static constexpr float fieldRadius = 180;
    static constexpr int fillSeedX = 300;      // pixels, a point inside the field disc
    static constexpr int fillSeedY = 170;
    // Divides the vertical offsets of the moons and of the pole line (single).
    // Circles use the raster's own aspect of 187/256 instead.
    static constexpr float verticalDivisor = 1.4583f;
    static constexpr double semiDiameter = 0.5;   // of Mars' apparent diameter
    static constexpr double poleLineReach = 1.5;  // outer end / inner end
    static constexpr double oppositeDegrees = 180;  // turns the line to the south pole
};

// A point of the raster, pixels, single, unrounded: setPixel rounds it.
struct ScreenPoint {
    float x = 0;
    float y = 0;
};

struct ViewGeometry {
    ScreenPoint phobos;  // the moons' places, placeMoon's
    ScreenPoint deimos;
    float discRadius = 0;               // pixels, unrounded, single
    std::int16_t discRadiusPixels = 0;  // rounded, halves to even; saturated
    float poleOffset = 0;               // pixels from the disc centre, single
    std::int16_t poleStartX = 0;        // offsets from the field centre, pixels,
    std::int16_t poleStartY = 0;        // rounded halves to even; saturated
    std::int16_t poleEndX = 0;
    std::int16_t poleEndY = 0;
    // Whether the outline can be drawn: the rounded radius is defined, not
    // negative and within the 16-bit range. An image scale far beyond any
    // telescope's, or a negative one, leaves it false, and no outline is drawn.
    bool discInRange = false;
    // Whether the pole line can be drawn: all four offsets are defined and
    // both ends' screen coordinates (centre plus offset) lie within the 16-bit
    // range. Otherwise no pole line is drawn.
    bool poleLineInRange = false;
};

// placeMoon: the pixel position of one moon.
// Reads moon.positionAngle (radians from north through east, single) and
// moon.separation (arcseconds, single); imageScale s is pixels per arcsecond.
// Returns x = sin(p) x r x s + 320 and y = cos(p) x r x s / 1.4583 + 175,
// pixels, single, unrounded.
// Notes:
// 1. North (p = 0) lies below the centre, east (p = pi/2) to the right.
// 2. The position is not limited to the field disc or to the raster.
ScreenPoint placeMoon(float imageScale, const ephemeris::MoonPosition& moon);

// computeDiscAndPole: the disc of Mars and the pole line of one drawing.
// Reads imageScale (pixels per arcsecond), bodyConstants.marsDiameterAt1Au
// and .degreesToRadians, mars.distance (AU) and orientation's
// polePositionAngle (degrees), poleOffsetEast, poleOffsetNorth and
// poleLimbDistance (arcseconds). Writes every ViewGeometry field but the
// moons' places.
// Notes:
// 1. discRadius = s x D x 0.5 / distance, stored single; its pixels are
//    rounded halves to even (12.5 draws as 12).
// 2. poleOffset = |pole offset| / (D x 0.5) x discRadius x distance, single.
// 3. The line points along the pole's position angle when the limb distance
//    is 0 or more (the north pole is visible), else 180 degrees further (the
//    south pole). Its inner end lies poleOffset from the centre, its outer
//    end 1.5 times as far; vertical offsets are divided by 1.4583.
// 4. Values that do not round into 16 bits are saturated (NaN gives 0) and
//    the matching InRange flag is false.
void computeDiscAndPole(float imageScale, const ephemeris::MarsEphemeris& mars,
                        const ephemeris::MarsOrientation& orientation, ViewGeometry& geometry);

}  // namespace vantrill::view
