// The colours a screen's palette indices are shown in.
#pragma once

#include <array>
#include <cstdint>

#include "screen/screen.hpp"

namespace vantrill::screen {

// The sixteen colours as 0xRRGGBB: the EGA default palette, except that
// colour 0 shows the screen's background colour (Screen::backgroundColour):
// one of the sixteen for 0..15, a six-bit EGA colour value for 16..63.
std::array<std::uint32_t, 16> shownColours(const Screen& screen);

}  // namespace vantrill::screen
