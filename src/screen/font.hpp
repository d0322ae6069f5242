// The program's own 8 x 14 glyphs for the characters of code page 437.
#pragma once

#include <array>
#include <cstdint>

namespace vantrill::screen {

struct GlyphSize {
    static constexpr int width = 8;    // pixels
    static constexpr int height = 14;  // pixel lines
};

// One byte per pixel line, top first; bit 7 is the leftmost pixel.
using Glyph = std::array<std::uint8_t, GlyphSize::height>;

// The glyph of a code page 437 character. Characters without a drawn glyph
// show as blank cells.
const Glyph& glyphFor(std::uint8_t character);

}  // namespace vantrill::screen
