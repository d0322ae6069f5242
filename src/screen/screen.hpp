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
    std::uint8_t attribute = 7;    // foreground colour 0..15
};

struct Screen {
    DisplayMode mode = DisplayMode::text;
    // Row-major, row 1 first. Kept in both modes, so that a text snapshot of
    // the grid can be taken whatever the mode.
    std::array<TextCell, TextGridSize::columns * TextGridSize::rows> cells{};
    Raster raster;                     // shown in the graphics mode only
    std::uint8_t backgroundColour = 0; // the colour shown for colour 0
    // Counts changes, so that a display presents a screen only when it changed.
    std::uint64_t revision = 0;

    TextCell& cell(int row, int column) {
        return cells[(row - 1) * TextGridSize::columns + (column - 1)];
    }
    const TextCell& cell(int row, int column) const {
        return cells[(row - 1) * TextGridSize::columns + (column - 1)];
    }
};

// The screen as 640 x 350 palette indices, as the PC would show it: the
// raster in the graphics mode; in the text mode each cell's glyph in its
// attribute on colour 0.
void renderScreen(const Screen& screen, Raster& out);

}  // namespace vantrill::screen
