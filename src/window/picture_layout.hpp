// Where the scaled picture lies in the window's drawable area, and how each
// of its window pixels samples the emulated screen.
#pragma once

#include <optional>

#include "platform/sharp_scaling.hpp"
#include "window/window_geometry.hpp"

namespace vantrill::window {

class PictureLayout {
public:
    // A drawable area of width x height pixels that draws at most largest
    // pixels either way (see pictureRectangle).
    PictureLayout(int width, int height, int largest);

    PixelSize drawable() const { return drawable_; }
    const PixelRectangle& picture() const { return picture_; }
    bool empty() const { return !scales_; }
    const platform::AxisScale& columns() const { return scales_->columns; }
    const platform::AxisScale& rows() const { return scales_->rows; }

    // The picture's pixels (counted from its top left corner) that read any
    // of the emulated screen's pixels in `changed`; all of them for the
    // whole screen. Empty when the picture is.
    platform::PixelRegion windowPixelsReading(platform::PixelRegion changed) const;
    platform::PixelRegion wholePicture() const;

private:
    struct Scales {
        platform::AxisScale columns;
        platform::AxisScale rows;
    };
    PixelSize drawable_;
    PixelRectangle picture_;
    std::optional<Scales> scales_;
};

}  // namespace vantrill::window
