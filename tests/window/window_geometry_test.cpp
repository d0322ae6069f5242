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
