#include "script/png_writer.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "tools/palette_png.hpp"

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

    const tools::PaletteImage png = tools::decodePalettePng(file);
    EXPECT_EQ(png.width, 3);
    EXPECT_EQ(png.height, 2);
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
    const tools::PaletteImage png = tools::decodePalettePng(encodePng({width, height, palette, pixels}));
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 350);
    EXPECT_EQ(png.storedBlocks, 4);
    EXPECT_EQ(png.palette, palette);
    EXPECT_EQ(png.pixels, pixels);
}

// The reader the tests check the files with refuses every structural fault,
// so a writer that made one could not pass them.
TEST(PngReader, RefusesEachFaultOfAFile) {
    const std::array<std::uint32_t, 2> palette{0x000000, 0xFFFFFF};
    const std::array<std::uint8_t, 4> pixels{0, 1, 1, 0};
    const std::vector<std::uint8_t> good = encodePng({2, 2, palette, pixels});
    ASSERT_NO_THROW(tools::decodePalettePng(good));
    const std::size_t idatData = 8 + (12 + 13) + (12 + 6) + 8;  // after IHDR, PLTE and IDAT's head
    const struct {
        const char* fault;
        std::size_t at;  // byte changed, or the size cut to
        bool cut;
    } faults[] = {
        {"signature", 1, false},
        {"IHDR CRC", 8 + 8 + 13, false},
        {"bit depth", 8 + 8 + 8, false},
        {"zlib header", idatData, false},
        {"stored block length", idatData + 3, false},
        {"filter byte of the first line", idatData + 7, false},
        {"Adler-32", idatData + 7 + 6, false},
        {"the file cut inside IEND", good.size() - 2, true},
    };
    for (const auto& f : faults) {
        std::vector<std::uint8_t> bad = good;
        if (f.cut) {
            bad.resize(f.at);
        } else {
            bad.at(f.at) ^= 0x01;
        }
        EXPECT_THROW(tools::decodePalettePng(bad), std::runtime_error) << f.fault;
    }
    std::vector<std::uint8_t> trailing = good;
    trailing.push_back(0);
    EXPECT_THROW(tools::decodePalettePng(trailing), std::runtime_error) << "a byte after IEND";
}

}  // namespace
}  // namespace vantrill::script
