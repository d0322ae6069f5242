// Drawing the telescope picture: the field, the outline of Mars, the pole
// line and the two moons, erasing what moved since the last drawing.
#pragma once

#include <cstdint>

#include "ephemeris/body_constants.hpp"
#include "ephemeris/mars_ephemeris.hpp"
#include "ephemeris/mars_orientation.hpp"
#include "ephemeris/moon_position.hpp"
#include "screen/raster.hpp"
#include "view/view_geometry.hpp"
#include "view/view_settings.hpp"

namespace vantrill::view {

struct ViewColours {
    static constexpr std::uint8_t field = 8;     // field of view and erasing
    static constexpr std::uint8_t outline = 4;   // outline of Mars
    static constexpr std::uint8_t poleLine = 15;
    static constexpr std::uint8_t moon = 14;
};

// What the last drawing put on the screen.
struct ViewMemory {
    std::int16_t discRadiusPixels = 0;  // updated only when an outline is erased
    std::int16_t poleStartX = 0;
    std::int16_t poleStartY = 0;
    std::int16_t poleEndX = 0;
    std::int16_t poleEndY = 0;
    float phobosX = 0;  // pixels, unrounded
    float phobosY = 0;
    float deimosX = 0;
    float deimosY = 0;
};

void drawView(const ViewSettings& settings, const ephemeris::BodyConstants& constants,
              const ephemeris::MarsEphemeris& mars,
              const ephemeris::MarsOrientation& orientation,
              ephemeris::MoonPosition& phobos, ephemeris::MoonPosition& deimos,
              ViewGeometry& geometry, ViewMemory& memory, screen::Raster& raster);

}  // namespace vantrill::view
