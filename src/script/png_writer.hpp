// A minimal PNG encoder for palette images: the picture is stored, not
// compressed, in zlib's stored blocks, which every PNG reader accepts.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vantrill::script {

struct PalettedImage {
    int width = 0;   // pixels, 1 or more
    int height = 0;  // pixel lines, 1 or more
    std::span<const std::uint32_t> palette;  // 0xRRGGBB, 1..256 colours
    std::span<const std::uint8_t> pixels;    // width x height indices into palette, row-major
};

// The PNG file of the image: 8-bit palette colour, no interlace.
std::vector<std::uint8_t> encodePng(const PalettedImage& image);

// The CRC-32 of PNG chunks (polynomial 0xEDB88320, as in zlib and PNG).
std::uint32_t crc32(std::span<const std::uint8_t> bytes);

// The Adler-32 checksum that ends a zlib stream.
std::uint32_t adler32(std::span<const std::uint8_t> bytes);

}  // namespace vantrill::script
