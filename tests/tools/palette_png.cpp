/*
 * Decodes a PNG in two stages. The first walks the chunks, checks each CRC, fills in the size and
 * palette, and joins the IDAT bodies. The second checks the chunk order, unpacks the joined zlib
 * stream and strips the filter byte from each pixel line. The first fault found ends the decoding
 * with an exception, so a caller never receives a partly filled image.
 */
#include "palette_png.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantrill::tools {
namespace {

struct PngLayout {
    static constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::size_t chunkOverhead = 12;         // bytes: length, type, CRC
    static constexpr std::size_t headerSize = 13;            // bytes of IHDR
    static constexpr std::size_t zlibHeaderSize = 2;         // bytes
    static constexpr std::size_t storedBlockHeaderSize = 5;  // bytes: BFINAL/BTYPE, LEN, NLEN
    static constexpr std::size_t adlerSize = 4;              // bytes
    static constexpr std::uint32_t adlerModulus = 65521;
};

// The bounds check here serves the callers too: a file that stops before a chunk's length field
// fails with this message. Each byte is widened to unsigned before the shift, since a byte of 0x80
// or more moved up 24 places would reach the sign bit of an int.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("the file ends inside a chunk");
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        c ^= byte;
        for (int k = 0; k < 8; ++k) {
            // 0u - (c & 1u) is a mask without a branch: all ones when the low bit is set, which
            // applies the polynomial, and 0 when it is clear.
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
    }
    return ~c;
}

// Starting a at 1 makes the checksum of no bytes 1, not 0. A single byte of 1 gives a = 2 and b =
// 2, so 0x00020002. Reducing at each step keeps both sums far from overflow.
std::uint32_t adler32(std::span<const std::uint8_t> bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        a = (a + byte) % PngLayout::adlerModulus;
        b = (b + a) % PngLayout::adlerModulus;
    }
    return (b << 16) | a;
}

void checkZlibHeader(std::span<const std::uint8_t> stream) {
    if (stream.size() < PngLayout::zlibHeaderSize + PngLayout::adlerSize) {
        throw std::runtime_error("the image data is too short for a zlib stream");
    }
    if ((stream[0] & 0x0F) != 8) throw std::runtime_error("the compression method is not deflate");
    // The two header bytes, read as one big-endian number, must divide by 31: 0x78 0x01 is 30721 =
    // 31 x 991.
    if ((stream[0] * 256 + stream[1]) % 31 != 0) {
        throw std::runtime_error("the zlib header's check bits are wrong");
    }
    // With this bit set, a dictionary identifier would stand before the first block and shift
    // everything after it.
    if ((stream[1] & 0x20) != 0) throw std::runtime_error("the zlib stream sets a dictionary");
}

// The bytes that the zlib stream's stored blocks hold, its checksum checked.
std::vector<std::uint8_t> unpackStoredBlocks(std::span<const std::uint8_t> stream, int& blocks) {
    checkZlibHeader(stream);
    std::vector<std::uint8_t> bytes;
    std::size_t at = PngLayout::zlibHeaderSize;
    blocks = 0;
    // The block marked last is still unpacked and counted, because last is tested only after the
    // body and the increment. Inside the body, blocks is the index of the current block from 0.
    for (bool last = false; !last; ++blocks) {
        if (at + PngLayout::storedBlockHeaderSize > stream.size()) {
            throw std::runtime_error("the image data ends inside a block");
        }
        if ((stream[at] & 0x06) != 0) {
            throw std::runtime_error("block " + std::to_string(blocks) +
                                     " is compressed; only stored blocks are read");
        }
        last = (stream[at] & 0x01) != 0;
        // Deflate stores the length low byte first, unlike PNG's own numbers. NLEN is its 16-bit
        // complement: a length of 5 goes with 0xFFFA.
        const std::size_t length = stream[at + 1] | std::size_t{stream[at + 2]} << 8;
        const std::size_t complement = stream[at + 3] | std::size_t{stream[at + 4]} << 8;
        if ((length ^ 0xFFFFu) != complement) throw std::runtime_error("a block's NLEN is wrong");
        at += PngLayout::storedBlockHeaderSize;
        if (at + length > stream.size()) throw std::runtime_error("a block runs past the data");
        bytes.insert(bytes.end(), stream.begin() + static_cast<std::ptrdiff_t>(at),
                     stream.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    }
    // Exactly the four checksum bytes must remain, which also makes the read below stay inside the
    // stream.
    if (at + PngLayout::adlerSize != stream.size()) {
        throw std::runtime_error("bytes stand after the zlib stream, or its checksum is cut");
    }
    if (bigEndian(stream, at) != adler32(bytes)) {
        throw std::runtime_error("the image data's Adler-32 checksum does not match");
    }
    return bytes;
}

void readHeader(std::span<const std::uint8_t> body, PaletteImage& image) {
    if (body.size() != PngLayout::headerSize) throw std::runtime_error("the IHDR chunk is not 13 bytes");
    // A size of 2^31 or more turns negative in the cast and is refused later by readLines.
    image.width = static_cast<int>(bigEndian(body, 0));
    image.height = static_cast<int>(bigEndian(body, 4));
    if (body[8] != 8 || body[9] != 3) throw std::runtime_error("not an 8-bit palette image");
    if (body[10] != 0 || body[11] != 0 || body[12] != 0) {
        throw std::runtime_error("not the standard compression and filter method without interlace");
    }
}

void readPalette(std::span<const std::uint8_t> body, PaletteImage& image) {
    if (body.size() % 3 != 0) throw std::runtime_error("the PLTE chunk is not whole colours");
    for (std::size_t i = 0; i + 2 < body.size(); i += 3) {
        // The bytes 0x12, 0x34, 0x56 become 0x123456.
        image.palette.push_back(std::uint32_t{body[i]} << 16 | std::uint32_t{body[i + 1]} << 8 |
                                body[i + 2]);
    }
}

// The pixel lines without their filter bytes, each of which must be 0.
void readLines(const std::vector<std::uint8_t>& lines, PaletteImage& image) {
    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);
    // Each line takes one byte more than its width: 640 x 350 needs 641 x 350 = 224350 bytes.
    // Refusing sizes of 0 or less also ensures that max_element below has a pixel to point at.
    if (image.width <= 0 || image.height <= 0 || lines.size() != (width + 1) * height) {
        throw std::runtime_error("the image data does not fit the image's size");
    }
    for (std::size_t y = 0; y < height; ++y) {
        const auto lineStart = lines.begin() + static_cast<std::ptrdiff_t>(y * (width + 1));
        if (*lineStart != 0) {
            throw std::runtime_error("pixel line " + std::to_string(y) + " is filtered");
        }
        image.pixels.insert(image.pixels.end(), lineStart + 1,
                            lineStart + 1 + static_cast<std::ptrdiff_t>(width));
    }
    // Checking the highest index covers all the pixels at once. An empty palette is refused here
    // as well, since even index 0 lies beyond it.
    const std::uint8_t highest = *std::max_element(image.pixels.begin(), image.pixels.end());
    if (highest >= image.palette.size()) {
        throw std::runtime_error("a pixel's index lies beyond the palette");
    }
}

// The chunks must begin with IHDR and PLTE and end with IEND, the picture's
// IDAT chunks between them.
void checkChunkOrder(const std::vector<std::string>& types) {
    // The count is tested first, so that types[1] is read only when it exists.
    const bool ordered = types.size() >= 4 && types.front() == "IHDR" && types[1] == "PLTE" &&
                         types.back() == "IEND";
    if (!ordered) throw std::runtime_error("the chunks are not IHDR, PLTE, IDAT..., IEND");
}

}  // namespace

PaletteImage decodePalettePng(std::span<const std::uint8_t> file) {
    if (file.size() < PngLayout::signature.size() ||
        !std::equal(PngLayout::signature.begin(), PngLayout::signature.end(), file.begin())) {
        throw std::runtime_error("not a PNG file");
    }
    PaletteImage image;
    std::vector<std::uint8_t> data;
    std::vector<std::string> types;
    std::size_t at = PngLayout::signature.size();
    // The loop ends at IEND or by an exception; without an IEND, the next length read runs off the
    // file and throws.
    for (bool ended = false; !ended;) {
        const std::size_t length = bigEndian(file, at);
        if (at + PngLayout::chunkOverhead + length > file.size()) {
            throw std::runtime_error("the file ends inside a chunk");
        }
        // Type and body are taken together because the CRC covers both, but not the length before
        // them.
        const auto typeAndBody = file.subspan(at + 4, 4 + length);
        const std::string type(reinterpret_cast<const char*>(typeAndBody.data()), 4);
        if (crc32(typeAndBody) != bigEndian(file, at + 8 + length)) {
            throw std::runtime_error("the CRC of chunk " + type + " does not match");
        }
        const auto body = typeAndBody.subspan(4);
        if (type == "IHDR") readHeader(body, image);
        if (type == "PLTE") readPalette(body, image);
        // The zlib stream may be cut anywhere between IDAT chunks, even inside a block header, so
        // it is unpacked only once whole.
        if (type == "IDAT") data.insert(data.end(), body.begin(), body.end());
        types.push_back(type);
        ended = type == "IEND";
        at += PngLayout::chunkOverhead + length;
    }
    if (at != file.size()) throw std::runtime_error("bytes stand after the IEND chunk");
    // This precedes readLines, which needs the size and the palette already set.
    checkChunkOrder(types);
    readLines(unpackStoredBlocks(data, image.storedBlocks), image);
    return image;
}

}  // namespace vantrill::tools
