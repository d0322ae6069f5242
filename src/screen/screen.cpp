#include "screen/screen.hpp"

#include "screen/font.hpp"

namespace vantrill::screen {

namespace {

static_assert(TextGridSize::columns * GlyphSize::width == RasterSize::width &&
              TextGridSize::rows * GlyphSize::height == RasterSize::height);

struct TextAttribute {
    static constexpr std::uint8_t foregroundMask = 0x0F;
    static constexpr int backgroundShift = 4;
    static constexpr std::uint8_t backgroundMask = 0x07;  // bit 7 (blink) is not shown
};

void renderCell(const TextCell& cell, int row, int column, Raster& out) {
    const Glyph& glyph = glyphFor(cell.character);
    const std::uint8_t foreground = cell.attribute & TextAttribute::foregroundMask;
    const std::uint8_t background =
        (cell.attribute >> TextAttribute::backgroundShift) & TextAttribute::backgroundMask;
    const int left = (column - 1) * GlyphSize::width;
    const int top = (row - 1) * GlyphSize::height;
    for (int line = 0; line < GlyphSize::height; ++line) {
        for (int x = 0; x < GlyphSize::width; ++x) {
            const bool ink = (glyph[line] & (0x80u >> x)) != 0;
            out.pixels[(top + line) * RasterSize::width + left + x] = ink ? foreground : background;
        }
    }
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
