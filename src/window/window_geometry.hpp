// Where the 640 x 350 picture goes in a window: at the 4:3 shape of the PC
// screen, as large as fits, centred, with black bars on the other sides.
#pragma once

namespace vantrill::window {

struct WindowShape {
    static constexpr int aspectWidth = 4;   // the PC screen's shape, width : height
    static constexpr int aspectHeight = 3;
    static constexpr int startShare = 85;   // percent of the usable screen the first window may take
};

// The window's sizes: no smaller than the 640 x 480 in which every emulated
// pixel keeps its width, and drawn no larger than 8192 pixels either way.
struct WindowLimits {
    static constexpr int smallestWidth = 640;
    static constexpr int smallestHeight = 480;
    static constexpr int largestSide = 8192;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct PixelRectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest exact 4:3 rectangle inside an output of width x height pixels,
// centred (the odd pixel of a bar goes to the right or bottom).
PixelRectangle letterboxRectangle(int width, int height);

// The picture's rectangle in a drawable area of width x height pixels that
// draws at most largest x largest of them: the letterbox of the part it
// draws, centred in the whole area.
PixelRectangle pictureRectangle(int width, int height, int largest);

// The window size nearest to width x height within WindowLimits.
PixelSize allowedWindowSize(int width, int height);

// The first window size on a screen whose usable area is width x height:
// 4:3, as large as fits in startShare of it; at least 640 x 480 when that
// fits, so the picture starts at full resolution.
PixelRectangle startWindowSize(int usableWidth, int usableHeight);

}  // namespace vantrill::window
