#include "screen/shown_colours.hpp"

#include <cassert>

#include "screen/raster.hpp"

namespace vantrill::screen {

namespace {

// A background colour beyond the sixteen is a six-bit EGA colour value,
// bits rgbRGB: the upper-case bits give two thirds of a primary, the
// lower-case ones the remaining third.
std::uint32_t sixBitColour(std::uint8_t value) {
    const auto level = [value](int high, int low) -> std::uint32_t {
        return ((value >> high) & 1) * 0xAAu + ((value >> low) & 1) * 0x55u;
    };
    return level(2, 5) << 16 | level(1, 4) << 8 | level(0, 3);
}

}  // namespace

std::array<std::uint32_t, 16> shownColours(const Screen& screen) {
    assert(screen.backgroundColour < 64);
    std::array<std::uint32_t, 16> colours = egaPalette;
    colours[0] = screen.backgroundColour < egaPalette.size() ? egaPalette[screen.backgroundColour]
                                                             : sixBitColour(screen.backgroundColour);
    return colours;
}

}  // namespace vantrill::screen
