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

// One byte per pixel, a palette index, row-major from the top left corner.
struct Raster {
    std::array<std::uint8_t, RasterSize::width * RasterSize::height> pixels{};

    std::uint8_t at(int x, int y) const { return pixels[y * RasterSize::width + x]; }
};

// The EGA default palette as 0xRRGGBB, indexed by colour number.
extern const std::array<std::uint32_t, 16> egaPalette;

// Sets pixel (x, y) to colour; a point outside the raster is not drawn.
void setPixel(Raster& raster, int x, int y, std::uint8_t colour);

// As above, with each coordinate first rounded to the nearest integer,
// halves to even; huge and non-finite values are not drawn.
void setPixel(Raster& raster, float x, float y, std::uint8_t colour);

// A solid one-pixel line from (x1, y1) to (x2, y2), both ends included,
// chosen by the integer midpoint (Bresenham) rule along the major axis.
void drawLine(Raster& raster, int x1, int y1, int x2, int y2, std::uint8_t colour);

// The outline of a circle about (cx, cy): horizontal radius the radius
// rounded halves to even, vertical extent scaled by the aspect 187/256.
// A negative radius, or one that rounds above 32767, draws nothing.
void drawCircle(Raster& raster, int cx, int cy, float radius, std::uint8_t colour);

// Fills the 4-connected region around the seed that is bounded by pixels of
// the border colour (or the raster's edge). A seed of the border colour, or
// outside the raster, fills nothing. Iterative: no recursion.
void floodFill(Raster& raster, int seedX, int seedY, std::uint8_t fillColour,
               std::uint8_t borderColour);

}  // namespace vantrill::screen
