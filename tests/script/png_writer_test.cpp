#include "script/png_writer.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "script/png_reading.hpp"

namespace vantrill::script {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(PngChecksums, MatchTheirPublishedCheckValues) {
    EXPECT_EQ(crc32(bytesOf("123456789")), 0xCBF43926u);
    EXPECT_EQ(crc32(bytesOf("IEND")), 0xAE426082u);  // the CRC every PNG ends with
    EXPECT_EQ(crc32({}), 0u);
    EXPECT_EQ(adler32(bytesOf("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(adler32({}), 1u);
    // 65521 is the modulus: a sum past it must wrap.
    const std::vector<std::uint8_t> ones(70000, 0xFF);
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : ones) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(adler32(ones), (b << 16) | a);
}

TEST(PngWriter, SmallImageReadsBackExactly) {
    const std::array<std::uint32_t, 3> palette{0x000000, 0xAA5500, 0xFFFFFF};
    const std::array<std::uint8_t, 6> pixels{0, 1, 2, 2, 1, 0};
    const std::vector<std::uint8_t> file = encodePng({3, 2, palette, pixels});

    const testing::ReadPng png = testing::readPng(file);
    EXPECT_EQ(png.width, 3u);
    EXPECT_EQ(png.height, 2u);
    EXPECT_EQ(png.palette, std::vector<std::uint32_t>(palette.begin(), palette.end()));
    EXPECT_EQ(png.pixels, std::vector<std::uint8_t>(pixels.begin(), pixels.end()));
    EXPECT_EQ(png.storedBlocks, 1);
}

// The full screen needs (640 + 1) x 350 bytes of lines: four stored blocks,
// the last one partial, with lines crossing the block boundaries.
TEST(PngWriter, FullScreenSpansSeveralStoredBlocks) {
    constexpr int width = 640;
    constexpr int height = 350;
    std::vector<std::uint32_t> palette(16);
    for (std::uint32_t k = 0; k < palette.size(); ++k) palette[k] = k * 0x111111u;
    std::vector<std::uint8_t> pixels(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels[y * width + x] = static_cast<std::uint8_t>((x * 7 + y * 13) % 16);
    }
    const testing::ReadPng png = testing::readPng(encodePng({width, height, palette, pixels}));
    EXPECT_EQ(png.width, 640u);
    EXPECT_EQ(png.height, 350u);
    EXPECT_EQ(png.storedBlocks, 4);
    EXPECT_EQ(png.palette, palette);
    EXPECT_EQ(png.pixels, pixels);
}

}  // namespace
}  // namespace vantrill::script
