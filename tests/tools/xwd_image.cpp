/*
 * Turns the bytes of an X window dump into 0xRRGGBB pixels. decodeXwd reads the header fields and
 * refuses formats it does not handle, builds one Channel per colour mask, fills the channels from
 * the dumped colour map and then converts the pixels row by row. The map is found from the
 * header's stated size and the pixels from the map's length, so each size is checked before the
 * bytes behind it are used. Failures leave as std::runtime_error, with no partial picture.
 */
#include "xwd_image.hpp"

#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace vantrill::tools {
namespace {

// The dump's header: 25 big-endian 32-bit fields, then the window's name.
struct XwdHeader {
    static constexpr std::size_t fieldCount = 25;
    static constexpr std::size_t headerSize = 0;  // field indices from here on
    static constexpr std::size_t fileVersion = 1;
    static constexpr std::size_t pixmapFormat = 2;
    static constexpr std::size_t width = 4;
    static constexpr std::size_t height = 5;
    static constexpr std::size_t byteOrder = 7;
    static constexpr std::size_t bitsPerPixel = 11;
    static constexpr std::size_t bytesPerLine = 12;
    static constexpr std::size_t visualClass = 13;
    static constexpr std::size_t redMask = 14;
    static constexpr std::size_t greenMask = 15;
    static constexpr std::size_t blueMask = 16;
    static constexpr std::size_t colourCount = 19;
};

struct XwdValues {
    static constexpr std::uint32_t version = 7;
    static constexpr std::uint32_t zPixmap = 2;
    static constexpr std::uint32_t lsbFirst = 0;
    static constexpr std::uint32_t trueColor = 4;
    static constexpr std::uint32_t directColor = 5;
    static constexpr std::size_t colourEntrySize = 12;  // bytes: pixel, red, green, blue, flags, pad
};

// Checks its own bounds, so it can read the header before any size in the file is known. The bytes
// 00 00 01 02 give 258.
std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("the dump ends inside its header");
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

// Has no bounds check: decodeXwd calls it after testing that the whole colour map lies inside the
// file.
std::uint32_t bigEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 8 | std::uint32_t{bytes[at + 1]};
}

// One colour channel of a pixel value: where its bits lie, and for a
// DirectColor visual the colour map's intensity for each channel value.
class Channel {
public:
    explicit Channel(std::uint32_t mask) : mask_(mask), shift_(std::countr_zero(mask)) {
        if (mask == 0 || std::popcount(mask) > 16) {
            throw std::runtime_error("a colour mask is empty or wider than 16 bits");
        }
        // One slot per channel value, empty until mapEntry fills it: a 5-bit mask gives 32. The
        // test above keeps the count between 2 and 65536, so intensity does not divide by zero.
        levels_.resize(std::size_t{1} << std::popcount(mask));
    }

    std::uint32_t valueOf(std::uint32_t pixel) const { return (pixel & mask_) >> shift_; }

    // Each channel takes its own bits of the entry's pixel value, so one entry may fill different
    // slots in the three channels. The 16-bit intensity keeps its high byte: 0xFFFF becomes 0xFF.
    // A later entry for the same value replaces the earlier one.
    void mapEntry(std::uint32_t pixel, std::uint32_t intensity16) {
        levels_[valueOf(pixel)] = intensity16 >> 8;
    }

    // The channel's 8-bit intensity: through the colour map when there is
    // one, else the value scaled to 0..255.
    std::uint32_t intensity(std::uint32_t pixel, bool mapped) const {
        const std::uint32_t value = valueOf(pixel);
        if (!mapped) {
            // With 5 bits, 31 gives 255 and 16 gives 131, the fraction dropped; an 8-bit value
            // comes out unchanged.
            return value * 255 / static_cast<std::uint32_t>(levels_.size() - 1);
        }
        if (!levels_[value]) {
            throw std::runtime_error("a pixel's channel value " + std::to_string(value) +
                                     " is not in the dumped colour map");
        }
        return *levels_[value];
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::vector<std::optional<std::uint32_t>> levels_;
};

// Builds the value from its most significant byte down, so lsbFirst reads backwards: 10 20 30
// gives 0x302010 with it and 0x102030 without.
std::uint32_t pixelValue(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size,
                         bool lsbFirst) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < size; ++k) {
        const std::uint32_t byte = bytes[lsbFirst ? at + size - 1 - k : at + k];
        value = value << 8 | byte;
    }
    return value;
}

}  // namespace

RgbImage decodeXwd(std::span<const std::uint8_t> file) {
    std::array<std::uint32_t, XwdHeader::fieldCount> field{};
    for (std::size_t k = 0; k < field.size(); ++k) field[k] = bigEndian32(file, 4 * k);

    if (field[XwdHeader::fileVersion] != XwdValues::version) {
        throw std::runtime_error("not an X window dump of version 7");
    }
    if (field[XwdHeader::pixmapFormat] != XwdValues::zPixmap) {
        throw std::runtime_error("the dump is not a ZPixmap");
    }
    const std::uint32_t bits = field[XwdHeader::bitsPerPixel];
    if (bits != 24 && bits != 32) {
        throw std::runtime_error("the dump has " + std::to_string(bits) +
                                 " bits per pixel; 24 or 32 are read");
    }
    const std::uint32_t visual = field[XwdHeader::visualClass];
    if (visual != XwdValues::trueColor && visual != XwdValues::directColor) {
        throw std::runtime_error("the dump's visual is neither TrueColor nor DirectColor");
    }
    const bool mapped = visual == XwdValues::directColor;
    std::array<Channel, 3> channels{Channel(field[XwdHeader::redMask]),
                                    Channel(field[XwdHeader::greenMask]),
                                    Channel(field[XwdHeader::blueMask])};

    // The header's stated size includes the window's name, so starting from it skips the name
    // whatever its length.
    const std::size_t coloursAt = field[XwdHeader::headerSize];
    const std::size_t colourCount = field[XwdHeader::colourCount];
    const std::size_t pixelsAt = coloursAt + colourCount * XwdValues::colourEntrySize;
    if (pixelsAt > file.size()) throw std::runtime_error("the dump ends inside its colour map");
    for (std::size_t k = 0; k < colourCount; ++k) {
        const std::size_t entry = coloursAt + k * XwdValues::colourEntrySize;
        const std::uint32_t pixel = bigEndian32(file, entry);
        // Red, green and blue stand at bytes 4, 6 and 8 of an entry. TrueColor dumps have their
        // entries read too, but intensity then ignores them.
        for (std::size_t c = 0; c < channels.size(); ++c) {
            channels[c].mapEntry(pixel, bigEndian16(file, entry + 4 + 2 * c));
        }
    }

    RgbImage image;
    image.width = static_cast<int>(field[XwdHeader::width]);
    image.height = static_cast<int>(field[XwdHeader::height]);
    const std::size_t stride = field[XwdHeader::bytesPerLine];
    const std::size_t pixelSize = bits / 8;
    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);
    // A width or height above 2147483647 became negative in the cast to int and is refused here.
    // The stride may exceed what a row's pixels need; stepping by it below passes over the
    // padding.
    if (image.width <= 0 || image.height <= 0 || stride < width * pixelSize ||
        pixelsAt + stride * height > file.size()) {
        throw std::runtime_error("the dump's pixels do not fit its size");
    }
    const bool lsbFirst = field[XwdHeader::byteOrder] == XwdValues::lsbFirst;
    image.pixels.reserve(width * height);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t pixel =
                pixelValue(file, pixelsAt + y * stride + x * pixelSize, pixelSize, lsbFirst);
            image.pixels.push_back(channels[0].intensity(pixel, mapped) << 16 |
                                   channels[1].intensity(pixel, mapped) << 8 |
                                   channels[2].intensity(pixel, mapped));
        }
    }
    return image;
}

}  // namespace vantrill::tools
