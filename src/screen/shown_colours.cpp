#include "screen/shown_colours.hpp"

#include <cassert>

namespace vantrill::screen {

std::array<std::uint32_t, 16> shownColours(const Screen& screen) {
    assert(screen.backgroundColour < egaPalette.size());
    std::array<std::uint32_t, 16> colours = egaPalette;
    colours[0] = egaPalette[screen.backgroundColour];
    return colours;
}

}  // namespace vantrill::screen
