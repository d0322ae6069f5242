// Stretches a snapshot of the 640 x 350 screen to the 4:3 shape in which a PC
// monitor showed it: 640 x 480, each line of the picture the nearest line of
// the snapshot. Reads the palette PNGs that the script display writes (zlib
// stored blocks) and writes the stretched picture in the same form.
//   four_by_three SNAPSHOT.png OUT.png
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screen/png_writer.hpp"

namespace {

using vantrill::screen::PalettedImage;

struct FourByThree {
    static constexpr int width = 640;   // pixels
    static constexpr int height = 480;  // pixel lines
};

struct PngLayout {
    static constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::size_t zlibHeaderSize = 2;
    static constexpr std::size_t storedBlockHeaderSize = 5;  // BFINAL/BTYPE, LEN, NLEN
};

// A palette PNG read back: its size, palette and pixel indices.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    std::vector<std::uint8_t> pixels;    // row-major
};

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("the file ends inside a chunk");
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

// The bytes that zlib stored blocks hold; a compressed block is refused.
std::vector<std::uint8_t> unpackStoredBlocks(std::span<const std::uint8_t> stream) {
    std::vector<std::uint8_t> bytes;
    std::size_t at = PngLayout::zlibHeaderSize;
    bool last = false;
    while (!last) {
        if (at + PngLayout::storedBlockHeaderSize > stream.size()) {
            throw std::runtime_error("the image data ends inside a block");
        }
        if ((stream[at] & 0x06) != 0) {
            throw std::runtime_error("the image data is compressed; only stored blocks are read");
        }
        last = (stream[at] & 0x01) != 0;
        const std::size_t length = stream[at + 1] | std::size_t{stream[at + 2]} << 8;
        at += PngLayout::storedBlockHeaderSize;
        if (at + length > stream.size()) throw std::runtime_error("a block runs past the data");
        bytes.insert(bytes.end(), stream.begin() + at, stream.begin() + at + length);
        at += length;
    }
    return bytes;
}

DecodedImage decodePalettePng(std::span<const std::uint8_t> file) {
    if (file.size() < PngLayout::signature.size() ||
        !std::equal(PngLayout::signature.begin(), PngLayout::signature.end(), file.begin())) {
        throw std::runtime_error("not a PNG file");
    }
    DecodedImage image;
    std::vector<std::uint8_t> data;
    std::size_t at = PngLayout::signature.size();
    for (bool ended = false; !ended;) {
        const std::size_t length = bigEndian(file, at);
        if (at + 12 + length > file.size()) throw std::runtime_error("the file ends inside a chunk");
        const auto typeAndBody = file.subspan(at + 4, 4 + length);
        if (vantrill::screen::crc32(typeAndBody) != bigEndian(file, at + 8 + length)) {
            throw std::runtime_error("a chunk's CRC does not match");
        }
        const std::string_view type(reinterpret_cast<const char*>(typeAndBody.data()), 4);
        const auto body = typeAndBody.subspan(4);
        if (type == "IHDR") {
            image.width = static_cast<int>(bigEndian(body, 0));
            image.height = static_cast<int>(bigEndian(body, 4));
            if (body[8] != 8 || body[9] != 3 || body[12] != 0) {
                throw std::runtime_error("not an 8-bit palette image without interlace");
            }
        } else if (type == "PLTE") {
            for (std::size_t i = 0; i + 2 < body.size(); i += 3) {
                image.palette.push_back(std::uint32_t{body[i]} << 16 |
                                        std::uint32_t{body[i + 1]} << 8 | body[i + 2]);
            }
        } else if (type == "IDAT") {
            data.insert(data.end(), body.begin(), body.end());
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    const std::vector<std::uint8_t> lines = unpackStoredBlocks(data);
    const auto width = static_cast<std::size_t>(image.width);
    if (image.width <= 0 || image.height <= 0 ||
        lines.size() != (width + 1) * static_cast<std::size_t>(image.height)) {
        throw std::runtime_error("the image data does not fit the image's size");
    }
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
        const std::size_t lineStart = y * (width + 1);
        if (lines[lineStart] != 0) throw std::runtime_error("a pixel line is filtered");
        image.pixels.insert(image.pixels.end(), lines.begin() + lineStart + 1,
                            lines.begin() + lineStart + 1 + width);
    }
    return image;
}

// Each line of the 4:3 picture is the snapshot's line nearest to its centre.
DecodedImage stretchToFourByThree(const DecodedImage& snapshot) {
    if (snapshot.width != FourByThree::width) {
        throw std::runtime_error("the snapshot is not " + std::to_string(FourByThree::width) +
                                 " pixels wide");
    }
    DecodedImage stretched{FourByThree::width, FourByThree::height, snapshot.palette, {}};
    const auto width = static_cast<std::size_t>(snapshot.width);
    for (int y = 0; y < FourByThree::height; ++y) {
        const auto source = static_cast<std::size_t>((2 * y + 1) * snapshot.height /
                                                     (2 * FourByThree::height));
        const auto line = snapshot.pixels.begin() + static_cast<std::ptrdiff_t>(source * width);
        stretched.pixels.insert(stretched.pixels.end(), line,
                                line + static_cast<std::ptrdiff_t>(width));
    }
    return stretched;
}

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: four_by_three SNAPSHOT.png OUT.png\n";
        return 2;
    }
    try {
        const DecodedImage stretched = stretchToFourByThree(decodePalettePng(readFile(argv[1])));
        writeFile(argv[2], vantrill::screen::encodePng(
                               PalettedImage{stretched.width, stretched.height, stretched.palette,
                                             stretched.pixels}));
    } catch (const std::exception& error) {
        std::cerr << "four_by_three: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
