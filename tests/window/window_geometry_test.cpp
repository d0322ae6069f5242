#include "window/window_geometry.hpp"

#include <gtest/gtest.h>

namespace vantrill::window {
namespace {

struct SizeCase {
    int width;
    int height;
    PixelRectangle expected;
};

void expectRectangle(const PixelRectangle& got, const SizeCase& c) {
    EXPECT_EQ(got.x, c.expected.x) << c.width << " x " << c.height;
    EXPECT_EQ(got.y, c.expected.y) << c.width << " x " << c.height;
    EXPECT_EQ(got.width, c.expected.width) << c.width << " x " << c.height;
    EXPECT_EQ(got.height, c.expected.height) << c.width << " x " << c.height;
}

TEST(WindowGeometry, LetterboxKeepsFourByThreeCentred) {
    const SizeCase cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {800, 480, {80, 0, 640, 480}},      // bars left and right
        {640, 600, {0, 60, 640, 480}},      // bars above and below
        {1920, 1080, {240, 0, 1440, 1080}},  // full screen on a wide display
        {1001, 750, {0, 0, 1000, 750}},     // the odd column goes to the right
        {643, 482, {1, 1, 640, 480}},       // whole 4 x 3 units only
        {3, 3, {1, 1, 0, 0}},               // too small for any picture
    };
    for (const SizeCase& c : cases) {
        expectRectangle(letterboxRectangle(c.width, c.height), c);
    }
}

TEST(WindowGeometry, PictureIsDrawnAtMostAtTheLargestSizeCentred) {
    struct Case {
        int width;
        int height;
        int largest;
        PixelRectangle expected;
    };
    const Case cases[] = {
        {1920, 1080, 8192, {240, 0, 1440, 1080}},              // within the limit: the letterbox
        {32767, 32767, 8192, {12287, 13311, 8192, 6144}},      // a huge window: 8192 wide, centred
        {20000, 3000, 8192, {8000, 0, 4000, 3000}},            // only the width beyond it
        {10000, 10000, 4096, {2952, 3464, 4096, 3072}},        // a renderer's smaller limit
    };
    for (const Case& c : cases) {
        const PixelRectangle got = pictureRectangle(c.width, c.height, c.largest);
        EXPECT_EQ(got.x, c.expected.x) << c.width << " x " << c.height;
        EXPECT_EQ(got.y, c.expected.y) << c.width << " x " << c.height;
        EXPECT_EQ(got.width, c.expected.width) << c.width << " x " << c.height;
        EXPECT_EQ(got.height, c.expected.height) << c.width << " x " << c.height;
    }
}

TEST(WindowGeometry, WindowSizeIsKeptWithinItsLimits) {
    struct Case {
        int width;
        int height;
        PixelSize expected;
    };
    const Case cases[] = {
        {1088, 816, {1088, 816}},     // within: as it is
        {500, 700, {640, 700}},       // too narrow
        {800, 300, {800, 480}},       // too low
        {100, 100, {640, 480}},
        {32767, 32767, {8192, 8192}},  // the largest an X window can be
        {9000, 600, {8192, 600}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(allowedWindowSize(c.width, c.height), c.expected) << c.width << " x " << c.height;
    }
}

TEST(WindowGeometry, StartSizeFitsTheScreen) {
    const SizeCase cases[] = {
        {1024, 768, {0, 0, 868, 651}},    // 85 % of the usable area
        {1920, 1040, {0, 0, 1176, 882}},  // a wide screen limits the height
        {2560, 1400, {0, 0, 1584, 1188}},
        {700, 500, {0, 0, 640, 480}},     // full resolution while it fits
        {600, 400, {0, 0, 532, 399}},     // a screen smaller than that: all of it
    };
    for (const SizeCase& c : cases) {
        expectRectangle(startWindowSize(c.width, c.height), c);
    }
}

}  // namespace
}  // namespace vantrill::window
