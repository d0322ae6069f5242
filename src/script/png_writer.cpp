/*
 * Builds a whole PNG file in memory from palette indices. encodePng lays out the pixel lines,
 * zlibStored wraps them in a zlib stream without compressing them, and appendChunk frames each
 * part with its length and CRC. Both checksums run over finished byte ranges, so a chunk's data
 * must be complete before it is appended.
 */
#include "script/png_writer.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

namespace vantrill::script {
namespace {

struct PngFormat {
    static constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::uint8_t bitDepth = 8;
    static constexpr std::uint8_t paletteColourType = 3;
    static constexpr std::uint8_t noFilter = 0;  // the filter byte before each pixel line
    [[maybe_unused]] static constexpr std::size_t paletteSize = 256;  // colours, at most (asserted)
};

struct ZlibFormat {
    static constexpr std::uint8_t header0 = 0x78;  // deflate, 32 KiB window
    static constexpr std::uint8_t header1 = 0x01;  // no dictionary, check bits for 0x78
    // The block's length field has 16 bits, so this is the largest length it can state.
    static constexpr std::size_t storedBlockSize = 65535;  // bytes of one stored block, at most
    static constexpr std::uint32_t adlerModulus = 65521;
};

// Entry n is what eight single-bit steps, lowest bit first, make of n. With them worked out
// beforehand, crc32 takes a whole byte at a time.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> crcTable = makeCrcTable();

// A width of 640 (0x280) becomes 00 00 02 80.
void appendBigEndian(std::uint32_t value, std::vector<std::uint8_t>& out) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// Length, type, data and the CRC of type and data.
void appendChunk(std::string_view type, std::span<const std::uint8_t> data,
                 std::vector<std::uint8_t>& out) {
    assert(type.size() == 4);
    appendBigEndian(static_cast<std::uint32_t>(data.size()), out);
    // Marked after the length has been written, because the CRC leaves the length out.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The CRC is worked out before appendBigEndian adds to out; growing out could move the bytes
    // that the span points to.
    appendBigEndian(crc32(std::span(out).subspan(typeStart)), out);
}

// The zlib stream of the bytes in stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> zlibStored(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> stream{ZlibFormat::header0, ZlibFormat::header1};
    std::size_t start = 0;
    // The body runs at least once, so empty input still gets a final block, of length 0. 70000
    // bytes give a block of 65535 that is not the last and one of 4465 that is.
    do {
        const std::size_t length = std::min(ZlibFormat::storedBlockSize, bytes.size() - start);
        const bool last = start + length == bytes.size();
        stream.push_back(last ? 1 : 0);  // BFINAL, and BTYPE 00: stored
        // Deflate wants the length low byte first, unlike the big-endian numbers elsewhere in the
        // file, and then its complement: 4465 (0x1171) is written 71 11 8E EE.
        stream.push_back(static_cast<std::uint8_t>(length));
        stream.push_back(static_cast<std::uint8_t>(length >> 8));
        stream.push_back(static_cast<std::uint8_t>(~length));
        stream.push_back(static_cast<std::uint8_t>(~length >> 8));
        const auto block = bytes.subspan(start, length);
        stream.insert(stream.end(), block.begin(), block.end());
        start += length;
    } while (start < bytes.size());
    // The checksum covers the bytes as given, without the block headers.
    appendBigEndian(adler32(bytes), stream);
    return stream;
}

}  // namespace

// Starting from all ones makes leading zero bytes count; the final inversion is part of the
// standard, too. Empty input gives 0.
std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        c = crcTable[(c ^ byte) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// Reducing at each byte keeps both sums far below 32 bits. Empty input gives 1; the single byte
// 0x61 makes both sums 98, so 0x00620062.
std::uint32_t adler32(std::span<const std::uint8_t> bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        a = (a + byte) % ZlibFormat::adlerModulus;
        b = (b + a) % ZlibFormat::adlerModulus;
    }
    return (b << 16) | a;
}

// The indices in pixels must lie below the palette's size; the asserts compare counts and do not
// look at the indices.
std::vector<std::uint8_t> encodePng(const PalettedImage& image) {
    assert(image.width > 0 && image.height > 0);
    assert(!image.palette.empty() && image.palette.size() <= PngFormat::paletteSize);
    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);
    assert(image.pixels.size() == width * height);

    // The order of what follows is fixed by the format: signature, IHDR, PLTE before IDAT, IEND
    // last.
    std::vector<std::uint8_t> png(PngFormat::signature.begin(), PngFormat::signature.end());

    std::vector<std::uint8_t> header;
    appendBigEndian(static_cast<std::uint32_t>(width), header);
    appendBigEndian(static_cast<std::uint32_t>(height), header);
    // The three zeros are the compression method, the filter method and no interlace; they
    // complete the 13 bytes of IHDR.
    header.insert(header.end(), {PngFormat::bitDepth, PngFormat::paletteColourType, 0, 0, 0});
    appendChunk("IHDR", header, png);

    std::vector<std::uint8_t> palette;
    for (const std::uint32_t colour : image.palette) {
        // The top byte of a colour is dropped: 0x00123456 is stored as 12 34 56.
        palette.insert(palette.end(), {static_cast<std::uint8_t>(colour >> 16),
                                       static_cast<std::uint8_t>(colour >> 8),
                                       static_cast<std::uint8_t>(colour)});
    }
    appendChunk("PLTE", palette, png);

    std::vector<std::uint8_t> lines;
    // One filter byte comes before each line, so a 640 x 350 picture takes 641 x 350 = 224350
    // bytes.
    lines.reserve((width + 1) * height);
    for (std::size_t y = 0; y < height; ++y) {
        lines.push_back(PngFormat::noFilter);
        const auto line = image.pixels.subspan(y * width, width);
        lines.insert(lines.end(), line.begin(), line.end());
    }
    appendChunk("IDAT", zlibStored(lines), png);
    appendChunk("IEND", {}, png);
    return png;
}

}  // namespace vantrill::script
