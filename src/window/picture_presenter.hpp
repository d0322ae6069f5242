// Showing the emulated screen's picture in the window: drawn by the program
// into the window's own pixels, or handed to an SDL renderer as a texture.
// Both scale it sharply (window/sharp_scaling.hpp) into the largest 4:3
// rectangle of the drawable area as it is at that moment, on black.
#pragma once

#include <cstdint>
#include <span>

#include "platform/sharp_scaling.hpp"

namespace vantrill::window {

class PicturePresenter {
public:
    virtual ~PicturePresenter() = default;

    // Draws and shows the picture: picture holds the 640 x 350 screen as
    // 0xRRGGBB colours. With whole, everything, black bars included;
    // otherwise only the window pixels that read the emulated pixels in
    // changed (nothing when it is empty). The drawable size is read anew at
    // every call, and a change of it draws the whole window.
    // Draws nothing while the drawable area is larger than the window may be
    // drawn (WindowLimits::largestSide either way).
    virtual void show(std::span<const std::uint32_t> picture, platform::PixelRegion changed, bool whole) = 0;

    // Whether showing waits for the display's refresh (vsync).
    virtual bool pacedByDisplay() const = 0;
};

}  // namespace vantrill::window
