// The sharp scaling through the window's own layout, at many window sizes:
// every width from 640 to 1920 in steps of 7 at 4:3 and a few other shapes.
// Each emulated pixel has its own colour, so a window pixel at the centre
// of a footprint that blended in a neighbour would show a colour of neither.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "screen/raster.hpp"
#include "window/picture_layout.hpp"
#include "platform/sharp_scaling.hpp"

namespace vantrill::window {
namespace {

using platform::PixelLayout;
using platform::PixelRegion;
using platform::scalePicture;

constexpr int sourceWidth = screen::RasterSize::width;
constexpr int sourceHeight = screen::RasterSize::height;
constexpr PixelLayout rgb{16, 8, 0, 0xFF000000u};

std::vector<std::uint32_t> distinctColours() {
    std::mt19937 random(20261225);
    std::vector<std::uint32_t> source(static_cast<std::size_t>(sourceWidth) * sourceHeight);
    for (std::uint32_t& colour : source) {
        colour = random() & 0xFFFFFFu;
    }
    return source;
}

// The window pixel at the centre of emulated pixel `index`'s footprint, as
// the window test reads it back.
int centreOf(int index, int count, int origin, int extent) {
    return origin + static_cast<int>((2LL * index + 1) * extent / (2LL * count));
}

// The window of width x height drawn whole; the number of footprint centres
// that do not show their pixel's colour, and of bar pixels that are not
// black.
struct Misses {
    int centres = 0;
    int bars = 0;
};

Misses missesAt(const std::vector<std::uint32_t>& source, int width, int height) {
    const PictureLayout layout(width, height, 8192);
    std::vector<std::uint32_t> window(static_cast<std::size_t>(width) * height, rgb.opaque);
    const PixelRectangle& at = layout.picture();
    scalePicture(source, sourceWidth, layout.columns(), layout.rows(), layout.wholePicture(),
                 window.data() + static_cast<std::size_t>(at.y) * width + at.x, width, rgb);
    Misses misses;
    for (int j = 0; j < sourceHeight; ++j) {
        const int y = centreOf(j, sourceHeight, at.y, at.height);
        for (int i = 0; i < sourceWidth; ++i) {
            const int x = centreOf(i, sourceWidth, at.x, at.width);
            const std::uint32_t shown = window[static_cast<std::size_t>(y) * width + x];
            const std::uint32_t own = source[static_cast<std::size_t>(j) * sourceWidth + i];
            misses.centres += shown != (own | rgb.opaque);
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inside = x >= at.x && x < at.x + at.width && y >= at.y && y < at.y + at.height;
            misses.bars += !inside && window[static_cast<std::size_t>(y) * width + x] != rgb.opaque;
        }
    }
    return misses;
}

std::vector<std::pair<int, int>> sweptSizes() {
    std::vector<std::pair<int, int>> sizes;
    for (int width = 640; width <= 1920; width += 7) {
        sizes.emplace_back(width, width * 3 / 4);
    }
    // Wide and tall windows (bars at the sides, above and below), odd and
    // common screen sizes, and a size just above the smallest.
    for (const auto& size : std::vector<std::pair<int, int>>{
             {1333, 1000}, {1000, 600}, {700, 900}, {1211, 917}, {1366, 768}, {1920, 1080},
             {2560, 1440}, {3840, 2160}, {641, 481}, {1088, 816}, {800, 1280}}) {
        sizes.push_back(size);
    }
    return sizes;
}

TEST(PictureSweep, EveryFootprintCentreShowsItsPixelAtEverySize) {
    const std::vector<std::uint32_t> source = distinctColours();
    for (const auto& [width, height] : sweptSizes()) {
        const Misses misses = missesAt(source, width, height);
        EXPECT_EQ(misses.centres, 0) << width << " x " << height;
        EXPECT_EQ(misses.bars, 0) << width << " x " << height;
    }
}

// What the presenters do when part of the screen changed: only the picture's
// pixels that read the changed ones are written again, and the picture is
// then the same as one drawn whole.
TEST(PictureSweep, ARedrawnRegionLeavesThePictureAsAWholeDrawing) {
    std::vector<std::uint32_t> source = distinctColours();
    std::mt19937 random(7);
    for (const auto& [width, height] : sweptSizes()) {
        const PictureLayout layout(width, height, 8192);
        const PixelRectangle& at = layout.picture();
        const auto draw = [&](PixelRegion region, std::vector<std::uint32_t>& picture) {
            scalePicture(source, sourceWidth, layout.columns(), layout.rows(), region,
                         picture.data() + static_cast<std::size_t>(region.y0) * at.width + region.x0,
                         at.width, rgb);
        };
        std::vector<std::uint32_t> updated(static_cast<std::size_t>(at.width) * at.height);
        draw(layout.wholePicture(), updated);
        // A block of the screen changes, the size of a few characters.
        const int x0 = static_cast<int>(random() % (sourceWidth - 24));
        const int y0 = static_cast<int>(random() % (sourceHeight - 14));
        const PixelRegion changed{x0, y0, x0 + 1 + static_cast<int>(random() % 24),
                                  y0 + 1 + static_cast<int>(random() % 14)};
        for (int y = changed.y0; y < changed.y1; ++y) {
            for (int x = changed.x0; x < changed.x1; ++x) {
                source[static_cast<std::size_t>(y) * sourceWidth + x] = random() & 0xFFFFFFu;
            }
        }
        draw(layout.windowPixelsReading(changed), updated);
        std::vector<std::uint32_t> whole(updated.size());
        draw(layout.wholePicture(), whole);
        EXPECT_TRUE(updated == whole) << width << " x " << height;
    }
}

}  // namespace
}  // namespace vantrill::window
