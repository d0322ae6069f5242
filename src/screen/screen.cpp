/*
 * Turns a screen into a full raster of colour numbers: the graphics mode copies its raster, the
 * text mode draws each cell's glyph in the colours split out of its attribute.
 */
#include "screen/screen.hpp"

#include "screen/font.hpp"
#include "screen/glyph_drawing.hpp"

namespace vantrill::screen {

namespace {

// 80 x 8 = 640 and 25 x 14 = 350, so the cells cover the raster exactly and text mode leaves no
// old pixel in out.
static_assert(TextGridSize::columns * GlyphSize::width == RasterSize::width &&
              TextGridSize::rows * GlyphSize::height == RasterSize::height);

struct TextAttribute {
    static constexpr std::uint8_t foregroundMask = 0x0F;
    static constexpr int backgroundShift = 4;
    static constexpr std::uint8_t backgroundMask = 0x07;  // bit 7 (blink) is not shown
};

void renderCell(const TextCell& cell, int row, int column, Raster& out) {
    const std::uint8_t foreground = cell.attribute & TextAttribute::foregroundMask;
    // Attribute 0x17 gives background 1 and foreground 7.
    const std::uint8_t background =
        (cell.attribute >> TextAttribute::backgroundShift) & TextAttribute::backgroundMask;
    drawGlyph(out, row, column, cell.character, foreground, background);
}

}  // namespace

void renderScreen(const Screen& screen, Raster& out) {
    if (screen.mode == DisplayMode::graphics) {
        out = screen.raster;
        return;
    }
    for (int row = 1; row <= TextGridSize::rows; ++row) {
        for (int column = 1; column <= TextGridSize::columns; ++column) {
            renderCell(screen.cell(row, column), row, column, out);
        }
    }
}

}  // namespace vantrill::screen
