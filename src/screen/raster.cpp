#include "screen/raster.hpp"

#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

#include "numeric/rounding.hpp"

namespace vantrill::screen {

namespace {

// Line arithmetic on int ends needs more than 64 bits: a delta reaches 2^32
// and the decision terms multiply two deltas.
__extension__ using WideInt = __int128;

constexpr bool onRaster(long long x, long long y) {
    return x >= 0 && x < RasterSize::width && y >= 0 && y < RasterSize::height;
}

// Sets a pixel given in wide coordinates, so that offsets added to a centre
// or a line's start cannot overflow before the clipping test.
void plot(Raster& raster, long long x, long long y, std::uint8_t colour) {
    if (onRaster(x, y)) {
        raster.pixels[y * RasterSize::width + x] = colour;
    }
}

// Floor division for a positive divisor.
WideInt floorDivide(WideInt numerator, WideInt divisor) {
    const WideInt quotient = numerator / divisor;
    return (numerator % divisor < 0) ? quotient - 1 : quotient;
}

}  // namespace

const std::array<std::uint32_t, 16> egaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

void setPixel(Raster& raster, int x, int y, std::uint8_t colour) {
    assert(colour < egaPalette.size());
    plot(raster, x, y, colour);
}

void setPixel(Raster& raster, float x, float y, std::uint8_t colour) {
    const double column = numeric::roundHalfEven(x);
    const double line = numeric::roundHalfEven(y);
    // Comparisons on the rounded doubles: NaN fails them, and huge values are
    // rejected before any conversion to an integer.
    if (!(column >= 0 && column < RasterSize::width && line >= 0 && line < RasterSize::height)) {
        return;
    }
    setPixel(raster, numeric::saturatingCast<int>(column), numeric::saturatingCast<int>(line),
             colour);
}

// The pixel at step i (0..major) along the major axis lies `offset(i)` steps
// along the minor axis, where offset(i) is minor * i / major rounded to the
// nearest integer with an exact half staying behind (the midpoint rule: the
// minor step is taken only when the line passes strictly beyond the
// midpoint). This closed form is what the incremental decision variable of
// the usual loop computes, and it lets the clipping pick the visible steps
// directly, so a line from a far-off point costs no more than one across the
// raster and its visible pixels are exactly those of the whole line.
void drawLine(Raster& raster, int x1, int y1, int x2, int y2, std::uint8_t colour) {
    assert(colour < egaPalette.size());
    const WideInt dx = WideInt{x2} - x1;
    const WideInt dy = WideInt{y2} - y1;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);

    // Major axis a, minor axis b: start, step direction and extent.
    const WideInt aStart = xMajor ? x1 : y1;
    const WideInt bStart = xMajor ? y1 : x1;
    const WideInt aDelta = xMajor ? dx : dy;
    const WideInt bDelta = xMajor ? dy : dx;
    const WideInt aStep = aDelta < 0 ? -1 : 1;
    const WideInt bStep = bDelta < 0 ? -1 : 1;
    const WideInt major = aDelta * aStep;
    const WideInt minor = bDelta * bStep;
    const WideInt aLimit = xMajor ? RasterSize::width - 1 : RasterSize::height - 1;

    // Only the steps whose major coordinate aStart + aStep * i lies in
    // 0..aLimit can be visible: at most one per column (or line) of the
    // raster, however long the line. Their minor coordinates are clipped
    // pixel by pixel.
    WideInt first = aStep > 0 ? -aStart : aStart - aLimit;
    WideInt last = aStep > 0 ? aLimit - aStart : aStart;
    if (first < 0) first = 0;
    if (last > major) last = major;

    for (WideInt i = first; i <= last; ++i) {
        const WideInt offset =
            major == 0 ? 0 : floorDivide(2 * minor * i + major - 1, 2 * major);
        // a lies on the raster; b is within 2^34 of it, as no delta exceeds 2^32.
        const auto a = static_cast<long long>(aStart + aStep * i);
        const auto b = static_cast<long long>(bStart + bStep * offset);
        plot(raster, xMajor ? a : b, xMajor ? b : a, colour);
    }
}

void drawCircle(Raster& raster, int cx, int cy, float radius, std::uint8_t colour) {
    assert(colour < egaPalette.size());
    const double rounded = numeric::roundHalfEven(radius);
    if (!(radius >= 0) || rounded > CircleAspect::largestRadius) {
        return;
    }
    const int r = numeric::saturatingCast<int>(rounded);
    // The vertical extent of a horizontal offset v >= 0, rounded to the nearest pixel.
    const auto vertical = [](int v) {
        return (CircleAspect::numerator * v + CircleAspect::denominator / 2) /
               CircleAspect::denominator;
    };
    const long long x0 = cx;
    const long long y0 = cy;
    int u = 0;
    int w = r;
    int d = 1 - r;
    for (;;) {
        const int au = vertical(u);
        const int aw = vertical(w);
        plot(raster, x0 + w, y0 + au, colour);
        plot(raster, x0 + w, y0 - au, colour);
        plot(raster, x0 - w, y0 + au, colour);
        plot(raster, x0 - w, y0 - au, colour);
        plot(raster, x0 + u, y0 + aw, colour);
        plot(raster, x0 + u, y0 - aw, colour);
        plot(raster, x0 - u, y0 + aw, colour);
        plot(raster, x0 - u, y0 - aw, colour);
        if (u >= w) {
            return;
        }
        if (d < 0) {
            d += 2 * u + 3;
        } else {
            d += 2 * (u - w) + 5;
            --w;
        }
        ++u;
    }
}

// Scanline fill. Each popped seed grows into the widest run of its line that
// contains no border pixel; the run is filled and marked, and every run of
// open pixels beneath it on the lines above and below gets one seed. A pixel
// is seeded at most once from each neighbouring line, so the stack never
// holds more than two entries per pixel. The marks are kept apart from the
// colours because the region may already hold pixels of the fill colour.
void floodFill(Raster& raster, int seedX, int seedY, std::uint8_t fillColour,
               std::uint8_t borderColour) {
    assert(fillColour < egaPalette.size());
    constexpr int width = RasterSize::width;
    constexpr int height = RasterSize::height;
    if (!onRaster(seedX, seedY) || raster.at(seedX, seedY) == borderColour) {
        return;
    }
    struct Seed {
        std::int16_t x;
        std::int16_t y;
    };
    const auto filled = std::make_unique<std::array<bool, width * height>>();
    const auto open = [&](int x, int y) {
        return !(*filled)[y * width + x] && raster.at(x, y) != borderColour;
    };
    std::vector<Seed> stack{{static_cast<std::int16_t>(seedX), static_cast<std::int16_t>(seedY)}};
    const auto seedRuns = [&](int y, int left, int right) {
        bool inRun = false;
        for (int x = left; x <= right; ++x) {
            const bool here = open(x, y);
            if (here && !inRun) {
                stack.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
            }
            inRun = here;
        }
    };
    while (!stack.empty()) {
        const Seed seed = stack.back();
        stack.pop_back();
        const int y = seed.y;
        if (!open(seed.x, y)) {
            continue;
        }
        int left = seed.x;
        while (left > 0 && open(left - 1, y)) --left;
        int right = seed.x;
        while (right < width - 1 && open(right + 1, y)) ++right;
        for (int x = left; x <= right; ++x) {
            raster.pixels[y * width + x] = fillColour;
            (*filled)[y * width + x] = true;
        }
        if (y > 0) seedRuns(y - 1, left, right);
        if (y < height - 1) seedRuns(y + 1, left, right);
    }
}

}  // namespace vantrill::screen
