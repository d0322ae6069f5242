// The geometry of the telescope picture: the moons' pixel positions, the
// disc of Mars and the line that marks the visible pole.
#pragma once

#include <cstdint>

#include "ephemeris/body_constants.hpp"
#include "ephemeris/mars_ephemeris.hpp"
#include "ephemeris/mars_orientation.hpp"
#include "ephemeris/moon_position.hpp"

namespace vantrill::view {

struct FieldLayout {
    static constexpr int centreX = 320;        // pixels
    static constexpr int centreY = 175;        // pixels
    static constexpr float fieldRadius = 180;  // pixels, horizontal
    static constexpr float verticalDivisor = 1.4583f;  // of moon and pole offsets
    static constexpr double poleLineReach = 1.5;       // outer end / inner end
};

struct ViewGeometry {
    float discRadius = 0;               // pixels, unrounded
    std::int16_t discRadiusPixels = 0;  // rounded, halves to even
    float poleOffset = 0;               // pixels from the disc centre
    std::int16_t poleStartX = 0;        // offsets from the field centre, pixels
    std::int16_t poleStartY = 0;
    std::int16_t poleEndX = 0;
    std::int16_t poleEndY = 0;
    // Whether the disc radius and the pole-line ends fall within the 16-bit
    // range (and are defined): parts outside it are not drawn.
    bool discInRange = false;
    bool poleLineInRange = false;
};

// Writes moon.screenX and moon.screenY from its position angle and separation.
void placeMoon(float imageScale, ephemeris::MoonPosition& moon);

// Writes every ViewGeometry field.
void computeDiscAndPole(float imageScale, const ephemeris::BodyConstants& constants,
                        const ephemeris::MarsEphemeris& mars,
                        const ephemeris::MarsOrientation& orientation,
                        ViewGeometry& geometry);

}  // namespace vantrill::view
