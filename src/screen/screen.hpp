// The emulated PC screen: the 80 x 25 character grid and, in the graphics
// mode, the 640 x 350 raster that the grid lies over.
#pragma once

#include <array>
#include <cstdint>

#include "screen/raster.hpp"

namespace vantrill::screen {

struct TextGridSize {
    static constexpr int columns = 80;
    static constexpr int rows = 25;
    static constexpr int scrollingRows = 24;  // rows 1..24 scroll; row 25 does not
};

enum class DisplayMode {
    text,      // the start-up text screen: each cell a character and its attribute
    graphics,  // the raster, with every written character drawn into its cell
};

struct TextCell {
    std::uint8_t character = ' ';  // code page 437
    // A PC text attribute: bits 0..3 the foreground colour, bits 4..6 the
    // cell's background colour 0..7 (the console writes 0 there).
    std::uint8_t attribute = 7;
};

struct Screen {
    DisplayMode mode = DisplayMode::text;
    // Row-major, row 1 first. Kept in both modes, so that a text snapshot of
    // the grid can be taken whatever the mode.
    std::array<TextCell, TextGridSize::columns * TextGridSize::rows> cells{};
    Raster raster;                     // shown in the graphics mode only
    // The colour number 0..15 whose palette colour the display shows for
    // colour 0, in both modes (setTextColor's background; see shownColours).
    // It changes only how colour 0 looks: the raster and renderScreen keep
    // colour 0 as 0.
    std::uint8_t backgroundColour = 0;
    // Counts changes, so that a display presents a screen only when it changed.
    std::uint64_t revision = 0;

    TextCell& cell(int row, int column) {
        return cells[(row - 1) * TextGridSize::columns + (column - 1)];
    }
    const TextCell& cell(int row, int column) const {
        return cells[(row - 1) * TextGridSize::columns + (column - 1)];
    }
};

// The screen as 640 x 350 colour numbers, as the PC would show it. In the
// graphics mode that is the raster itself (the console draws every
// character into it). In the text mode each cell covers 8 x 14 pixels, row r
// and column c from pixel (8 (c - 1), 14 (r - 1)): its glyph's pixels in the
// attribute's foreground colour, all others in its background colour (0 for
// everything the console writes).
void renderScreen(const Screen& screen, Raster& out);

}  // namespace vantrill::screen
