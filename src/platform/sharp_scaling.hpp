// Scaling the emulated screen to a window, or to the page's canvas (both
// "the window" below), so that every emulated pixel keeps its shape: along
// each axis the picture is enlarged by nearest pixel to a whole multiple and
// then filtered linearly to the final size, the way low-resolution screens
// are commonly shown sharp ("sharp bilinear").
//
// Along an axis of n emulated pixels shown on m window pixels (m/n = s):
//   - s whole: nearest pixel, each emulated pixel s window pixels;
//   - s >= 2: the multiple is floor(s), so the linear filter only softens
//     the one window pixel where two emulated pixels meet;
//   - 1 < s < 2: the multiple is the smallest k >= s / (s - 1), which keeps
//     the blend between neighbours narrower than the gap from a window
//     pixel's centre to the edge of its emulated pixel (at most 8; where
//     that is not enough, nearest pixel);
//   - s <= 1: nearest pixel (nothing can keep every pixel then).
// In every case the window pixel at the centre of an emulated pixel's
// footprint shows that pixel's colour unblended.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vantrill::platform {

// Where one window pixel along an axis takes its colour: from emulated
// pixel `first`, blended with `second` by weight/256 (0: first alone).
struct AxisSample {
    int first = 0;
    int second = 0;
    int weight = 0;  // 0..256
};

struct SharpScalingLimits {
    static constexpr int largestPrescale = 8;  // the whole multiple, at most, for 1 < s < 2
};

// The samples of every window pixel along one axis.
class AxisScale {
public:
    // sourceCount emulated pixels on outputCount window pixels (both > 0).
    AxisScale(int sourceCount, int outputCount);

    int outputCount() const { return static_cast<int>(samples_.size()); }
    const AxisSample& at(int output) const { return samples_[static_cast<std::size_t>(output)]; }

    // The window pixels [first, last) that read any of the emulated pixels
    // [from, to).
    struct Range {
        int first = 0;
        int last = 0;
    };
    Range outputsReading(int from, int to) const;

private:
    std::vector<AxisSample> samples_;
};

// The whole multiple the emulated pixels are enlarged to before the linear
// filter; 0 for nearest pixel.
int sharpPrescale(int sourceCount, int outputCount);

// A 32-bit window pixel: where its red, green and blue bytes go, and the
// bits set in every pixel (an opaque alpha).
struct PixelLayout {
    int redShift = 16;
    int greenShift = 8;
    int blueShift = 0;
    std::uint32_t opaque = 0;
};

// A rectangle of pixels [x0, x1) x [y0, y1): of the emulated screen, or of
// the scaled picture counted from its top left corner.
struct PixelRegion {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// Writes the region of the scaled picture.
//
// Reads: source, sourceWidth x rows.outputCount's source rows of 0xRRGGBB
// colours, row by row; the two axis scales.
// Writes: the region's pixels, its top left one at destination and pitch
// pixels from one row to the next; nothing else. Each channel of a blend is
// rounded down.
void scalePicture(std::span<const std::uint32_t> source, int sourceWidth, const AxisScale& columns,
                  const AxisScale& rows, PixelRegion region, std::uint32_t* destination, int pitch,
                  PixelLayout layout);

}  // namespace vantrill::platform
