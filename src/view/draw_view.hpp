// Drawing the telescope picture: the field, the outline of Mars, the pole
// line and the two moons, erasing what moved since the last drawing.
#pragma once

#include <cstdint>

#include "ephemeris/sky.hpp"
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

// What the last drawing put on the screen. Starts at all zeros, which the
// first (full) drawing makes harmless.
struct ViewMemory {
    std::int16_t discRadiusPixels = 0;  // updated only when an outline is erased
    std::int16_t poleStartX = 0;        // offsets from the field centre, pixels
    std::int16_t poleStartY = 0;
    std::int16_t poleEndX = 0;
    std::int16_t poleEndY = 0;
    float phobosX = 0;  // pixels, unrounded
    float phobosY = 0;
    float deimosX = 0;
    float deimosY = 0;
};

// drawView: the picture of one drawing, on the raster.
// Reads settings.imageScale, settings.fullRedraw (the screen has just been
// cleared) and settings.preserve (erase nothing), and the records of the sky
// that placeMoon and computeDiscAndPole read. Writes every geometry field
// (the moons' pixel positions among them) and memory.
// In this order:
//  1. places Deimos, then Phobos;
//  2. on a full redraw, draws the field: a circle of radius 180 in colour 8
//     and a flood fill from (300, 170);
//  3. computes the disc and the pole line;
//  4. unless preserving, when the remembered radius differs, draws the old
//     outline in colour 8 and remembers the new radius;
//  5. unless preserving, when any pole-line end moved, draws the old line in
//     colour 8 (its start point, then the line);
//  6. unless preserving or on a full redraw, draws the old moons in colour 8;
//  7. draws the outline in colour 4;
//  8. remembers the pole-line ends and draws the line in colour 15;
//  9. draws Phobos, then Deimos, in colour 14;
// 10. remembers both moons' unrounded positions, in preserve mode too.
// Notes:
// 1. Erasing comes before drawing, so nothing erased leaves a gap in what is
//    drawn again.
// 2. In preserve mode the outline memory keeps the radius recorded before it
//    began, so leaving preserve mode later erases a circle of that radius.
// 3. An outline or a pole line whose geometry is out of range is not drawn
//    (steps 7, 8); its memory follows the rules above all the same.
// 4. Clears nothing: the caller clears the screen before a full redraw.
void drawView(const ViewSettings& settings, const ephemeris::Sky& sky, ViewGeometry& geometry,
              ViewMemory& memory, screen::Raster& raster);

}  // namespace vantrill::view
