#include "platform/sharp_scaling.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace vantrill::platform {
namespace {

// The window pixel at the centre of emulated pixel `index`'s footprint, as
// the window test reads it back.
int centreOf(int index, int count, int extent) {
    return static_cast<int>((2LL * index + 1) * extent / (2LL * count));
}

bool showsOnly(const AxisSample& s, int index) {
    return (s.first == index && (s.weight == 0 || s.second == index)) ||
           (s.second == index && s.weight == 256);
}

// Every window size from the emulated size up: the pixel at each emulated
// pixel's centre shows that pixel alone, on both axes of the 640 x 350 screen.
TEST(SharpScaling, CentreOfEveryFootprintShowsItsOwnPixel) {
    for (const int count : {640, 350}) {
        for (int extent = count; extent <= 5 * count; ++extent) {
            const AxisScale scale(count, extent);
            ASSERT_EQ(scale.outputCount(), extent);
            for (int index = 0; index < count; ++index) {
                const AxisSample& s = scale.at(centreOf(index, count, extent));
                ASSERT_TRUE(showsOnly(s, index))
                    << count << " on " << extent << ", pixel " << index << ": " << s.first << "/"
                    << s.second << " weight " << s.weight;
            }
        }
    }
}

TEST(SharpScaling, PrescaleIsTheWholeMultipleThatKeepsPixelsApart) {
    struct Case {
        int count;
        int extent;
        int prescale;
    };
    const Case cases[] = {
        {640, 640, 0},    // one to one: nearest
        {640, 1280, 2},   // whole: nearest, exactly
        {640, 1440, 2},   // 2.25: floor
        {350, 1080, 3},   // 3.09
        {640, 1088, 3},   // 1.7: 1.7 / 0.7 = 2.43
        {350, 480, 4},    // 1.37: 3.69
        {640, 960, 3},    // 1.5: exactly 3
        {640, 700, 0},    // 1.09 would need 12: nearest
        {640, 500, 0},    // smaller than the screen: nearest
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sharpPrescale(c.count, c.extent), c.prescale) << c.count << " on " << c.extent;
    }
}

TEST(SharpScaling, SamplesWorkedOutByHand) {
    struct Case {
        int count;
        int extent;
        std::vector<AxisSample> samples;
    };
    const std::vector<Case> cases = {
        // 1.5: enlarged three times to 6, the middle pixel halfway.
        {2, 3, {{0, 0, 0}, {0, 1, 128}, {1, 1, 0}}},
        // 2.25: enlarged twice to 8; window pixel x's centre lies at
        // (x + 0.5) x 8/9 - 0.5 enlarged pixels: 1.72 for x = 2, 13/18 of
        // the way from emulated pixel 0 to 1; 3.5 for x = 4, halfway from 1
        // to 2; 5.28 for x = 6, 5/18 of the way from 2 to 3.
        {4, 9, {{0, 0, 0}, {0, 0, 0}, {0, 1, 185}, {1, 1, 0}, {1, 2, 128}, {2, 2, 0}, {2, 3, 71},
                {3, 3, 0}, {3, 3, 0}}},
        // Whole multiple: nearest pixel.
        {2, 4, {{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, 1, 0}}},
    };
    for (const Case& c : cases) {
        const AxisScale scale(c.count, c.extent);
        for (int x = 0; x < c.extent; ++x) {
            const AxisSample& s = scale.at(x);
            const AxisSample& e = c.samples[static_cast<std::size_t>(x)];
            EXPECT_EQ(s.first, e.first) << c.count << " on " << c.extent << " at " << x;
            EXPECT_EQ(s.weight == 0 ? s.first : s.second, e.weight == 0 ? e.first : e.second)
                << c.count << " on " << c.extent << " at " << x;
            EXPECT_EQ(s.weight, e.weight) << c.count << " on " << c.extent << " at " << x;
        }
    }
}

// From two times on, an edge between emulated pixels is softened over
// s / floor(s) window pixels, less than two: no three window pixels in a row
// are blends, and a whole multiple blends none.
TEST(SharpScaling, AtTwiceOrMoreEdgesStaySharp) {
    for (const int extent : {1280, 1440, 1700, 2000, 2559, 2560}) {
        const AxisScale scale(640, extent);
        int blended = 0;
        for (int x = 0; x < extent; ++x) blended += scale.at(x).weight != 0;
        EXPECT_LE(blended, 2 * 639) << extent;
        if (extent % 640 == 0) {
            EXPECT_EQ(blended, 0) << extent;
        }
        for (int x = 2; x < extent; ++x) {
            EXPECT_FALSE(scale.at(x).weight != 0 && scale.at(x - 1).weight != 0 && scale.at(x - 2).weight != 0)
                << extent << " at " << x;
        }
    }
}

TEST(SharpScaling, OutputsReadingFindsEveryWindowPixelThatReadsARange) {
    std::mt19937 random(640);
    for (const int extent : {640, 1088, 1440, 3000}) {
        const AxisScale scale(640, extent);
        std::uniform_int_distribution<int> pick(0, 640);
        for (int trial = 0; trial < 200; ++trial) {
            int from = pick(random);
            int to = pick(random);
            if (from > to) std::swap(from, to);
            const AxisScale::Range range = scale.outputsReading(from, to);
            for (int x = 0; x < extent; ++x) {
                const AxisSample& s = scale.at(x);
                const bool reads = (s.first >= from && s.first < to) ||
                                   (s.weight != 0 && s.second >= from && s.second < to);
                const bool inside = x >= range.first && x < range.last;
                if (reads) {
                    ASSERT_TRUE(inside) << extent << ": [" << from << ", " << to << ") at " << x;
                }
            }
            EXPECT_LE(range.last - range.first, (to - from + 2) * (extent / 640 + 2)) << extent;
        }
    }
}

TEST(SharpScaling, PictureIsWrittenInTheLayoutWithinTheRegionOnly) {
    // Three columns by two rows, shown 5 x 4: 1.67 across (prescale 3),
    // two times down.
    const std::vector<std::uint32_t> source = {0xFF0000, 0x00FF00, 0x0000FF,
                                               0x000000, 0xFFFFFF, 0x808080};
    const AxisScale columns(3, 5);
    const AxisScale rows(2, 4);
    const int pitch = 7;
    const std::uint32_t sentinel = 0x12345678;
    std::vector<std::uint32_t> window(static_cast<std::size_t>(pitch) * 6, sentinel);
    const PixelLayout layout{0, 8, 16, 0xFF000000};  // red in the low byte
    scalePicture(source, 3, columns, rows, {0, 0, 5, 4}, window.data() + pitch + 1, pitch, layout);

    const auto at = [&](int x, int y) { return window[static_cast<std::size_t>((y + 1) * pitch + x + 1)]; };
    EXPECT_EQ(at(0, 0), 0xFF0000FFu);  // red, in the layout's order
    EXPECT_EQ(at(0, 3), 0xFF000000u);  // black
    EXPECT_EQ(at(4, 0), 0xFFFF0000u);  // blue
    // Column 1 reads red and green: 1.5 x 3/5 x 3 - 0.5 = 2.2 enlarged
    // pixels, 0.2 into green's first: 51/256 of green.
    const AxisSample& middle = columns.at(1);
    ASSERT_EQ(middle.first, 0);
    ASSERT_EQ(middle.second, 1);
    const auto w = static_cast<std::uint32_t>(middle.weight);
    const std::uint32_t red = (255 * (256 - w)) >> 8;
    const std::uint32_t green = (255 * w) >> 8;
    EXPECT_EQ(at(1, 0), 0xFF000000u | (green << 8) | red);
    for (int x = -1; x <= 5; ++x) {
        EXPECT_EQ(at(x, -1), sentinel);
        EXPECT_EQ(at(x, 4), sentinel);
    }
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(at(-1, y), sentinel);
        EXPECT_EQ(at(5, y), sentinel);
    }

    // A region writes its own pixels and leaves the rest.
    std::vector<std::uint32_t> part(static_cast<std::size_t>(pitch) * 6, sentinel);
    scalePicture(source, 3, columns, rows, {3, 2, 5, 4}, part.data() + 3 * pitch + 4, pitch, layout);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            const std::uint32_t got = part[static_cast<std::size_t>((y + 1) * pitch + x + 1)];
            EXPECT_EQ(got, x >= 3 && y >= 2 ? at(x, y) : sentinel) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace vantrill::platform
