// The 640 x 350 sixteen-colour picture surface and its drawing operations.
//
// Pixels hold palette indices 0..15 of the EGA default palette. Every
// operation clips to the raster without a message; coordinates given as
// single-precision values are rounded to the nearest integer, halves to even.
#pragma once

#include <array>
#include <cstdint>

namespace vantrill::screen {

struct RasterSize {
    static constexpr int width = 640;   // pixels
    static constexpr int height = 350;  // pixel lines
};

// A pixel is 256/187 times as tall as it is wide: a circle's vertical radius
// is numerator/denominator of its horizontal radius.
struct CircleAspect {
    static constexpr int numerator = 187;
    static constexpr int denominator = 256;
    static constexpr int largestRadius = 32767;  // pixels, the largest drawable rounded radius
};

// One byte per pixel, a palette index, row-major from the top left corner.
struct Raster {
    std::array<std::uint8_t, RasterSize::width * RasterSize::height> pixels{};

    std::uint8_t at(int x, int y) const { return pixels[y * RasterSize::width + x]; }
};

// The EGA default palette as 0xRRGGBB, indexed by colour number.
extern const std::array<std::uint32_t, 16> egaPalette;

// Sets pixel (x, y) to colour 0..15; a point outside the raster is not drawn.
void setPixel(Raster& raster, int x, int y, std::uint8_t colour);

// As above, with each coordinate first rounded to the nearest integer,
// halves to even (20.5 -> 20, 17.5 -> 18, -0.4 -> 0); a point that rounds
// outside the raster, huge and non-finite ones included, is not drawn.
void setPixel(Raster& raster, float x, float y, std::uint8_t colour);

// A solid one-pixel line from (x1, y1) to (x2, y2), both ends included,
// chosen by the integer midpoint (Bresenham) rule along the major axis (x
// when the two extents are equal): the pixel k steps from (x1, y1) lies
// round(k * minor / major) steps along the minor axis, where an exact half
// stays on the side of (x1, y1). Pixels outside the raster are left out; the
// work is bounded by the raster's size however far away the ends lie.
void drawLine(Raster& raster, int x1, int y1, int x2, int y2, std::uint8_t colour);

// The outline of a circle about (cx, cy) by the midpoint circle rule: the
// horizontal radius r is the radius rounded halves to even, and an offset v
// along x belongs to floor((187 v + 128) / 256) along y, so the outline
// reaches (cx +- r, cy) and (cx, cy +- floor((187 r + 128) / 256)). A radius
// that rounds to 0 sets the centre pixel alone. A negative or NaN radius, or
// one that rounds above CircleAspect::largestRadius, draws nothing.
void drawCircle(Raster& raster, int cx, int cy, float radius, std::uint8_t colour);

// Sets to fillColour every pixel reachable from the seed by steps left,
// right, up or down that neither land on a pixel of borderColour nor leave
// the raster. A seed of the border colour, or outside the raster, fills
// nothing. Iterative, with working storage bounded by the raster's size.
void floodFill(Raster& raster, int seedX, int seedY, std::uint8_t fillColour,
               std::uint8_t borderColour);

}  // namespace vantrill::screen
