#include "window/picture_layout.hpp"

#include "screen/raster.hpp"

namespace vantrill::window {

PictureLayout::PictureLayout(int width, int height, int largest)
    : drawable_{width, height}, picture_(pictureRectangle(width, height, largest)) {
    if (picture_.width > 0 && picture_.height > 0) {
        scales_.emplace(Scales{AxisScale(screen::RasterSize::width, picture_.width),
                               AxisScale(screen::RasterSize::height, picture_.height)});
    }
}

PixelRegion PictureLayout::windowPixelsReading(PixelRegion changed) const {
    if (!scales_ || changed.empty()) {
        return {};
    }
    const AxisScale::Range across = scales_->columns.outputsReading(changed.x0, changed.x1);
    const AxisScale::Range down = scales_->rows.outputsReading(changed.y0, changed.y1);
    return {across.first, down.first, across.last, down.last};
}

PixelRegion PictureLayout::wholePicture() const {
    return scales_ ? PixelRegion{0, 0, picture_.width, picture_.height} : PixelRegion{};
}

}  // namespace vantrill::window
