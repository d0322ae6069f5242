#include "screen/shown_colours.hpp"

#include <gtest/gtest.h>

#include "screen/raster.hpp"

namespace vantrill::screen {
namespace {

TEST(ShownColours, BackgroundSelectsWhatColourZeroShows) {
    struct Case {
        int background;
        std::uint32_t shown;
    };
    const Case cases[] = {
        {0, egaPalette[0]},  {6, egaPalette[6]},  {15, egaPalette[15]},
        {16, 0x005500},      // g: a third of green
        {20, 0xAA5500},      // R and g: the EGA brown
        {56, 0x555555},      // rgb: dark grey
        {63, 0xFFFFFF},      // all six bits
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.backgroundColour = static_cast<std::uint8_t>(c.background);
        const auto colours = shownColours(screen);
        EXPECT_EQ(colours[0], c.shown) << c.background;
        for (std::size_t i = 1; i < colours.size(); ++i) EXPECT_EQ(colours[i], egaPalette[i]);
    }
}

}  // namespace
}  // namespace vantrill::screen
