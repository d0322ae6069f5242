#include "screen/glyph_drawing.hpp"

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstring>

#include "screen/font.hpp"
#include "screen/screen.hpp"

namespace vantrill::screen {

namespace {

static_assert(GlyphSize::width == 8, "a glyph line is drawn as one eight-byte store");
static_assert(std::endian::native == std::endian::little, "the masks are laid out for little-endian memory");

// For each glyph line (bit 7 the leftmost pixel), the eight pixels as bytes
// in memory order, 0xFF where the glyph is lit: a cell line is then drawn
// with two masks and one eight-byte store instead of eight tests.
constexpr std::array<std::uint64_t, 256> litPixelMasks = [] {
    std::array<std::uint64_t, 256> masks{};
    for (unsigned bits = 0; bits < masks.size(); ++bits) {
        for (unsigned x = 0; x < 8; ++x) {
            if (bits & (0x80u >> x)) masks[bits] |= std::uint64_t{0xFF} << (8 * x);
        }
    }
    return masks;
}();

constexpr std::uint64_t everyByte = 0x0101010101010101u;

}  // namespace

void drawGlyph(Raster& raster, int row, int column, std::uint8_t character,
               std::uint8_t foreground, std::uint8_t background) {
    assert(row >= 1 && row <= TextGridSize::rows && column >= 1 && column <= TextGridSize::columns);
    const Glyph& glyph = glyphFor(character);
    const int left = (column - 1) * GlyphSize::width;
    const int top = (row - 1) * GlyphSize::height;
    const std::uint64_t ink = std::uint64_t{foreground} * everyByte;
    const std::uint64_t paper = std::uint64_t{background} * everyByte;
    for (int line = 0; line < GlyphSize::height; ++line) {
        const std::uint64_t lit = litPixelMasks[glyph[static_cast<std::size_t>(line)]];
        const std::uint64_t pixels = (lit & ink) | (~lit & paper);
        std::memcpy(&raster.pixels[static_cast<std::size_t>((top + line) * RasterSize::width + left)],
                    &pixels, sizeof pixels);
    }
}

}  // namespace vantrill::screen
