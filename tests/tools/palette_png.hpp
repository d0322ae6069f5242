// Reading the palette PNGs that the script display's snapshots are: 8-bit
// palette colour, no interlace, no line filters, the picture in zlib stored
// blocks. Anything else is refused with a message.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vantrill::tools {

struct PaletteImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    std::vector<std::uint8_t> pixels;    // indices into palette, row-major

    std::uint32_t colourAt(int x, int y) const {
        return palette.at(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(x)]);
    }
};

// Throws std::runtime_error naming what does not fit.
PaletteImage decodePalettePng(std::span<const std::uint8_t> file);

}  // namespace vantrill::tools
