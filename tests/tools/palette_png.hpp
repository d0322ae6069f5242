// Reading the palette PNGs that the program writes (the script display's
// snapshots): 8-bit palette colour, no interlace, no line filters, the
// picture in zlib stored blocks. A strict reader for the tests and the
// measuring tools: every structural fault (signature, chunk order, CRC,
// header fields, block lengths, checksum, filter bytes, trailing bytes) is
// refused with a message. Its checksums are computed here, bit by bit, not
// with the writer's tables, so that a fault in those cannot pass unseen.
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
    int storedBlocks = 0;                // deflate blocks the picture came in

    std::uint32_t colourAt(int x, int y) const {
        return palette.at(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(x)]);
    }
};

// Throws std::runtime_error naming what does not fit.
PaletteImage decodePalettePng(std::span<const std::uint8_t> file);

}  // namespace vantrill::tools
