/*
 * Fits the picture into a drawable area once, in the constructor, and then uses the two axis
 * scales made there to turn rectangles of the emulated screen into rectangles of window pixels.
 */
#include "window/picture_layout.hpp"

#include "screen/raster.hpp"

namespace vantrill::window {

PictureLayout::PictureLayout(int width, int height, int largest)
    : drawable_{width, height}, picture_(pictureRectangle(width, height, largest)) {
    // A picture without width or height gets no scales; empty() then holds, and columns() and
    // rows() must not be called.
    if (picture_.width > 0 && picture_.height > 0) {
        scales_.emplace(Scales{platform::AxisScale(screen::RasterSize::width, picture_.width),
                               platform::AxisScale(screen::RasterSize::height, picture_.height)});
    }
}

platform::PixelRegion PictureLayout::windowPixelsReading(platform::PixelRegion changed) const {
    if (!scales_ || changed.empty()) {
        return {};
    }
    // Columns and rows scale independently, so the pixels that read a rectangle form a rectangle
    // too.
    const platform::AxisScale::Range across = scales_->columns.outputsReading(changed.x0, changed.x1);
    const platform::AxisScale::Range down = scales_->rows.outputsReading(changed.y0, changed.y1);
    return {across.first, down.first, across.last, down.last};
}

platform::PixelRegion PictureLayout::wholePicture() const {
    return scales_ ? platform::PixelRegion{0, 0, picture_.width, picture_.height} : platform::PixelRegion{};
}

}  // namespace vantrill::window
