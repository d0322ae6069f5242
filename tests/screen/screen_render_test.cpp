#include "screen/screen.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "screen/font.hpp"

namespace vantrill::screen {
namespace {

struct PlacedCell {
    int row;
    int column;
    TextCell cell;
};

// Whether pixel (x, y) of the rendered text screen lies in the cell.
bool inCell(const PlacedCell& placed, int x, int y) {
    const int left = (placed.column - 1) * GlyphSize::width;
    const int top = (placed.row - 1) * GlyphSize::height;
    return x >= left && x < left + GlyphSize::width && y >= top && y < top + GlyphSize::height;
}

TEST(ScreenRender, TextModeDrawsEachCellsGlyphInItsAttribute) {
    const std::vector<PlacedCell> placed = {
        {1, 1, {'g', 0x07}},   // light grey on black, the start-up text colour
        {2, 3, {'A', 0x1E}},   // yellow on blue
        {12, 41, {'#', 0x46}}, // brown on red
        {25, 80, {248, 0x0C}}, // the last cell: light red on black
        {25, 1, {219, 0x8F}},  // the blink bit does not show
    };
    auto screen = std::make_unique<Screen>();
    ASSERT_EQ(screen->mode, DisplayMode::text);
    for (const PlacedCell& p : placed) screen->cell(p.row, p.column) = p.cell;
    screen->raster.pixels.fill(9);  // not shown in the text mode

    auto out = std::make_unique<Raster>();
    out->pixels.fill(13);
    renderScreen(*screen, *out);

    for (int y = 0; y < RasterSize::height; ++y) {
        for (int x = 0; x < RasterSize::width; ++x) {
            int expected = 0;  // blank cells of attribute 7
            for (const PlacedCell& p : placed) {
                if (!inCell(p, x, y)) continue;
                const Glyph& glyph = glyphFor(p.cell.character);
                const int line = y - (p.row - 1) * GlyphSize::height;
                const int column = x - (p.column - 1) * GlyphSize::width;
                const bool ink = (glyph[line] >> (7 - column)) & 1;
                expected = ink ? (p.cell.attribute & 0x0F) : ((p.cell.attribute >> 4) & 0x07);
            }
            ASSERT_EQ(out->at(x, y), expected) << x << "," << y;
        }
    }
    // The apex of the A on its cap line, and its blue surround.
    EXPECT_EQ(out->at(2 * 8 + 3, 14 + 2), 14);
    EXPECT_EQ(out->at(2 * 8 + 0, 14 + 2), 1);
}

TEST(ScreenRender, GraphicsModeShowsTheRasterAsItIs) {
    auto screen = std::make_unique<Screen>();
    screen->mode = DisplayMode::graphics;
    for (std::size_t i = 0; i < screen->raster.pixels.size(); ++i) {
        screen->raster.pixels[i] = static_cast<std::uint8_t>((i * 7 + i / 640) % 16);
    }
    screen->cell(1, 1) = {'A', 0x1E};  // the console has drawn text into the raster already
    screen->backgroundColour = 1;      // changes how colour 0 looks, not the colour numbers

    auto out = std::make_unique<Raster>();
    renderScreen(*screen, *out);
    EXPECT_EQ(out->pixels, screen->raster.pixels);
}

}  // namespace
}  // namespace vantrill::screen
