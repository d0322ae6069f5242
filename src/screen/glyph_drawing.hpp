// Drawing one character cell of the text grid into the raster, as both the
// text mode's picture and the graphics mode's text are drawn.
#pragma once

#include <cstdint>

#include "screen/raster.hpp"

namespace vantrill::screen {

// Draws the glyph of a code page 437 character over the whole 8 x 14 cell at
// row and column (1-based) of the text grid: its lit pixels in foreground,
// the others in background (palette indexes, written as they are). Writes
// only those 112 pixels of the raster.
void drawGlyph(Raster& raster, int row, int column, std::uint8_t character,
               std::uint8_t foreground, std::uint8_t background);

}  // namespace vantrill::screen
