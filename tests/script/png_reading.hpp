// A strict reader of the PNG files the program writes, for tests: palette
// images whose picture lies in zlib stored blocks. Every structural fault
// (signature, chunk order, CRC, block lengths, checksum, filter bytes) fails
// the test that reads the file.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vantrill::script::testing {

// Turns the bytes of a PNG file into its size, palette and pixel indices. readPng walks the
// chunks, checks their CRCs with referenceCrc32, joins the IDAT data and passes it to
// inflateStored, which unwraps the blocks and checks the Adler-32. From the lines that come back,
// readPng strips the filter bytes. Mismatches are recorded as non-fatal test failures and reading
// goes on, so a result may be partial; a read through at() beyond the end throws std::out_of_range
// instead.
struct ReadPng {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    std::vector<std::uint8_t> pixels;    // row-major indices
    int storedBlocks = 0;                // deflate blocks in the stream
};

// Chunk CRCs, bit by bit, independent of the table the writer uses.
inline std::uint32_t referenceCrc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        c ^= byte;
        for (int k = 0; k < 8; ++k) {
            // The subtraction gives all ones when the low bit is set and zero otherwise, so the
            // polynomial is mixed in just when a 1 is shifted out.
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
    }
    return ~c;
}

// Widening each byte before its shift keeps a high top byte out of int's sign bit. Bytes 00 00 02
// 80 give 640.
inline std::uint32_t bigEndianAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t{bytes.at(at)} << 24) | (std::uint32_t{bytes.at(at + 1)} << 16) |
           (std::uint32_t{bytes.at(at + 2)} << 8) | std::uint32_t{bytes.at(at + 3)};
}

// Inflates a zlib stream made of stored blocks only.
inline std::vector<std::uint8_t> inflateStored(const std::vector<std::uint8_t>& stream,
                                               int& blocks) {
    std::vector<std::uint8_t> out;
    EXPECT_GE(stream.size(), 6u);
    EXPECT_EQ((stream.at(0) & 0x0F), 8) << "compression method is not deflate";
    // The two header bytes, read as one big-endian number, must divide by 31: 0x78 0x01 is 30721,
    // or 31 * 991.
    EXPECT_EQ((stream.at(0) * 256 + stream.at(1)) % 31, 0) << "zlib header check bits";
    EXPECT_EQ(stream.at(1) & 0x20, 0) << "a preset dictionary is set";
    std::size_t at = 2;
    bool last = false;
    blocks = 0;
    while (!last) {
        const std::uint8_t header = stream.at(at);
        last = (header & 1) != 0;
        EXPECT_EQ(header & 0x06, 0) << "block " << blocks << " is not a stored block";
        // Block lengths are little-endian, unlike the PNG chunk fields and the Adler-32.
        const unsigned length = stream.at(at + 1) | (stream.at(at + 2) << 8);
        const unsigned complement = stream.at(at + 3) | (stream.at(at + 4) << 8);
        EXPECT_EQ(length ^ 0xFFFFu, complement) << "block " << blocks << " NLEN";
        at += 5;
        out.insert(out.end(), stream.begin() + static_cast<std::ptrdiff_t>(at),
                   stream.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        ++blocks;
    }
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : out) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(bigEndianAt(stream, at), (b << 16) | a) << "Adler-32";
    EXPECT_EQ(at + 4, stream.size()) << "bytes after the zlib stream";
    return out;
}

inline ReadPng readPng(const std::vector<std::uint8_t>& file) {
    ReadPng png;
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(file.size() > 8 && std::equal(signature.begin(), signature.end(), file.begin()))
        << "PNG signature";
    std::vector<std::string> types;
    std::vector<std::uint8_t> compressed;
    std::size_t at = 8;
    // Twelve bytes are the smallest chunk: length, type and CRC with no data. A shorter remainder
    // ends the loop and shows up in the size check below.
    while (at + 12 <= file.size()) {
        const std::uint32_t length = bigEndianAt(file, at);
        const std::string type(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               file.begin() + static_cast<std::ptrdiff_t>(at + 8));
        // The CRC covers the type and the data but not the length field.
        const std::span<const std::uint8_t> typeAndData(file.data() + at + 4, length + 4);
        EXPECT_EQ(referenceCrc32(typeAndData), bigEndianAt(file, at + 8 + length))
            << "CRC of chunk " << type;
        const auto data = file.begin() + static_cast<std::ptrdiff_t>(at + 8);
        if (type == "IHDR") {
            EXPECT_EQ(length, 13u);
            png.width = bigEndianAt(file, at + 8);
            png.height = bigEndianAt(file, at + 12);
            EXPECT_EQ(file.at(at + 16), 8) << "bit depth";
            EXPECT_EQ(file.at(at + 17), 3) << "colour type: palette";
            EXPECT_EQ(file.at(at + 18), 0) << "compression";
            EXPECT_EQ(file.at(at + 19), 0) << "filter method";
            EXPECT_EQ(file.at(at + 20), 0) << "interlace";
        } else if (type == "PLTE") {
            EXPECT_EQ(length % 3, 0u);
            for (std::uint32_t k = 0; k + 2 < length; k += 3) {
                png.palette.push_back((std::uint32_t{data[k]} << 16) |
                                      (std::uint32_t{data[k + 1]} << 8) | data[k + 2]);
            }
        } else if (type == "IDAT") {
            // The zlib stream may be split between IDAT chunks at any byte, so it is joined before
            // anything is inflated.
            compressed.insert(compressed.end(), data, data + length);
        }
        types.push_back(type);
        at += 12 + length;
    }
    EXPECT_EQ(at, file.size()) << "bytes after the last chunk";
    // The count is tested first, so front() and back() are not reached with an empty list.
    if (types.size() < 4 || types.front() != "IHDR" || types.at(1) != "PLTE" ||
        types.back() != "IEND") {
        ADD_FAILURE() << "chunks are not IHDR, PLTE, IDAT..., IEND";
        return png;
    }
    const std::vector<std::uint8_t> lines = inflateStored(compressed, png.storedBlocks);
    // A line is one filter byte and one index byte per pixel: 641 bytes for a width of 640.
    const std::size_t stride = std::size_t{png.width} + 1;
    EXPECT_EQ(lines.size(), stride * png.height);
    // The second condition stops at the last complete line when the stream is too short.
    for (std::size_t y = 0; y < png.height && (y + 1) * stride <= lines.size(); ++y) {
        EXPECT_EQ(lines[y * stride], 0) << "filter byte of line " << y;
        png.pixels.insert(png.pixels.end(), lines.begin() + static_cast<std::ptrdiff_t>(y * stride + 1),
                          lines.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride));
    }
    return png;
}

}  // namespace vantrill::script::testing
