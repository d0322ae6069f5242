/*
 * Computes in whole pixels the first window's size, the sizes a window may take and where the
 * picture lies in it. The functions share no state. One helper finds the largest 4:3 size and
 * leaves it at the origin; the two picture functions then centre it.
 */
#include "window/window_geometry.hpp"

#include <algorithm>

namespace vantrill::window {
namespace {

struct FullResolution {
    static constexpr int width = 640;   // the raster's width, at the 4:3 shape
    static constexpr int height = 480;
};

// The largest exact 4:3 size that fits in width x height: a whole number
// of 4 x 3 units.
PixelRectangle fourByThreeWithin(int width, int height) {
    // The tighter side decides: 1000 x 700 gives min(250, 233) = 233 units, so 932 x 699. An area
    // narrower than 4 or lower than 3 gives an empty rectangle.
    const int unit = std::min(width / WindowShape::aspectWidth, height / WindowShape::aspectHeight);
    return {0, 0, unit * WindowShape::aspectWidth, unit * WindowShape::aspectHeight};
}

}  // namespace

PixelRectangle letterboxRectangle(int width, int height) {
    PixelRectangle picture = fourByThreeWithin(width, height);
    picture.x = (width - picture.width) / 2;
    picture.y = (height - picture.height) / 2;
    return picture;
}

PixelRectangle pictureRectangle(int width, int height, int largest) {
    // Only the size is capped; the offsets use the whole area. With largest 8192, 10000 x 8192
    // gives 8192 x 6144 at (904, 1024).
    PixelRectangle picture = fourByThreeWithin(std::min(width, largest), std::min(height, largest));
    picture.x = (width - picture.width) / 2;
    picture.y = (height - picture.height) / 2;
    return picture;
}

PixelSize allowedWindowSize(int width, int height) {
    using L = WindowLimits;
    return {std::clamp(width, L::smallestWidth, L::largestSide), std::clamp(height, L::smallestHeight, L::largestSide)};
}

PixelRectangle startWindowSize(int usableWidth, int usableHeight) {
    if (usableWidth >= FullResolution::width && usableHeight >= FullResolution::height) {
        // Multiplied before dividing, as 85 / 100 alone would be 0. 1920 x 1080 gives 1224 x 918;
        // 700 x 500 gives 564 x 423, too narrow, so 640 x 480 is taken.
        const PixelRectangle share = fourByThreeWithin(usableWidth * WindowShape::startShare / 100,
                                                       usableHeight * WindowShape::startShare / 100);
        if (share.width >= FullResolution::width) {
            return share;
        }
        return {0, 0, FullResolution::width, FullResolution::height};
    }
    return fourByThreeWithin(usableWidth, usableHeight);
}

}  // namespace vantrill::window
