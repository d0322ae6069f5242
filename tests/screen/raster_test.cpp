/*
 * Tests the drawing routines of the raster: the palette, single pixels, circles, lines and flood
 * fills. Each test draws on a fresh raster and then reads the pixels back, either as a sorted list
 * of the points that are not colour 0 or as the whole pixel array. Small shapes are compared with
 * point lists written out in the tests, large or random ones with the slow reference routines
 * referenceLine and referenceFill, which visit one pixel at a time. Coordinates at the limits of
 * int and float check that clipping comes before anything can overflow.
 */
#include "screen/raster.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace vantrill::screen {
namespace {

constexpr int width = RasterSize::width;
constexpr int height = RasterSize::height;

using Point = std::pair<int, int>;

// make_unique value-initialises the raster, and the tests count on every pixel starting as colour
// 0. A raster has 640 * 350 = 224000 pixels, which is a lot to put on the stack.
std::unique_ptr<Raster> blankRaster() { return std::make_unique<Raster>(); }

// The pixels that are not colour 0, sorted by x, then y.
std::vector<Point> drawnPixels(const Raster& raster) {
    // With x in the outer loop the points come out in the order of std::pair's less-than, so the
    // list can be compared directly with a sorted one. A pixel drawn in colour 0 cannot be told
    // from an untouched one, which is why the tests that use this list draw in other colours.
    std::vector<Point> points;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (raster.at(x, y) != 0) points.emplace_back(x, y);
        }
    }
    return points;
}

// Moves the offsets to the centre and brings them into the order of drawnPixels. Sorting and
// removing duplicates lets a table list its points in any order, and name one twice. A centre of
// 0, 0 only sorts.
std::vector<Point> shifted(std::vector<Point> offsets, int cx, int cy) {
    for (Point& p : offsets) p = {p.first + cx, p.second + cy};
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    return offsets;
}

// The EGA default palette follows the PC's text attributes: each of blue,
// green and red adds two thirds of full brightness, the intensity bit one
// third to all three, and colour 6 is brown, its green halved.
std::uint32_t attributeColour(int colour) {
    // Colour 14 has the intensity, red and green bits: low is 0x55 and high 0xFF, which gives
    // 0xFFFF55. Colour 6 has red and green without intensity and would give 0xAAAA00, but the
    // exception for brown makes it 0xAA5500. The exception does not extend to colour 14, the
    // bright partner of 6.
    const std::uint32_t low = (colour & 8) ? 0x55 : 0x00;
    const std::uint32_t high = low + 0xAA;
    const std::uint32_t red = (colour & 4) ? high : low;
    const std::uint32_t green = colour == 6 ? 0x55 : ((colour & 2) ? high : low);
    const std::uint32_t blue = (colour & 1) ? high : low;
    return (red << 16) | (green << 8) | blue;
}

TEST(RasterPalette, IsTheEgaDefaultPalette) {
    for (int colour = 0; colour < 16; ++colour) {
        EXPECT_EQ(egaPalette[colour], attributeColour(colour)) << colour;
    }
}

// ---------------------------------------------------------------- setPixel

struct FloatPixelCase {
    const char* name;
    float x;
    float y;
    std::optional<Point> expected;  // none: nothing is drawn
};

// The range check has to follow the rounding: -0.5 becomes 0 and is drawn, while 639.5 becomes 640
// and is not. A value of 65546 would come back as column 10 if it were cut to 16 bits, and
// infinities and NaN have no integer value, so they must be turned away before any conversion.
TEST(RasterSetPixel, RoundsFloatCoordinatesHalfToEvenAndClips) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const FloatPixelCase cases[] = {
        {"halves go to the even neighbour", 20.5f, 17.5f, Point{20, 18}},
        {"whole values", 3.0f, 4.0f, Point{3, 4}},
        {"just below a half rounds down", 2.4999998f, 6.5000005f, Point{2, 7}},
        {"half above an odd number", 1.5f, 2.5f, Point{2, 2}},
        {"small negative rounds to the edge", -0.4f, 10.0f, Point{0, 10}},
        {"minus a half rounds to zero", -0.5f, -0.5f, Point{0, 0}},
        {"beyond minus a half is off the raster", -0.6f, 10.0f, std::nullopt},
        {"right of the raster", 700.0f, 10.0f, std::nullopt},
        {"last column", 639.4f, 349.4f, Point{639, 349}},
        {"half past the last column rounds out", 639.5f, 0.0f, std::nullopt},
        {"half past the last line rounds out", 0.0f, 349.5f, std::nullopt},
        {"half below the last line rounds to even", 3.0f, 348.5f, Point{3, 348}},
        {"huge", 1e30f, 5.0f, std::nullopt},
        {"huge negative", 5.0f, -1e30f, std::nullopt},
        {"largest float", std::numeric_limits<float>::max(), 0.0f, std::nullopt},
        {"beyond 16 bits", 65536.0f + 10.0f, 10.0f, std::nullopt},
        {"infinite", inf, 5.0f, std::nullopt},
        {"minus infinite", 5.0f, -inf, std::nullopt},
        {"NaN", std::nanf(""), 5.0f, std::nullopt},
        {"NaN line", 5.0f, std::nanf(""), std::nullopt},
    };
    for (const FloatPixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto raster = blankRaster();
        setPixel(*raster, c.x, c.y, std::uint8_t{14});
        const std::vector<Point> drawn = drawnPixels(*raster);
        if (c.expected) {
            // This check has to stop the test, since front() on an empty vector is undefined.
            ASSERT_EQ(drawn.size(), 1u);
            EXPECT_EQ(drawn.front(), *c.expected);
            EXPECT_EQ(raster->at(c.expected->first, c.expected->second), 14);
        } else {
            EXPECT_TRUE(drawn.empty());
        }
    }
}

// The limits of int require the range check to come before the pixel index is worked out, because
// the highest int times the width no longer fits in an int.
TEST(RasterSetPixel, ClipsIntegerCoordinates) {
    constexpr int lowest = std::numeric_limits<int>::lowest();
    constexpr int highest = std::numeric_limits<int>::max();
    const std::pair<Point, bool> cases[] = {
        {{0, 0}, true},         {{639, 349}, true},    {{-1, 0}, false},
        {{0, -1}, false},       {{640, 0}, false},     {{0, 350}, false},
        {{lowest, 0}, false},   {{0, highest}, false}, {{highest, lowest}, false},
    };
    for (const auto& [point, drawnExpected] : cases) {
        SCOPED_TRACE(std::to_string(point.first) + "," + std::to_string(point.second));
        auto raster = blankRaster();
        setPixel(*raster, point.first, point.second, std::uint8_t{9});
        const std::vector<Point> drawn = drawnPixels(*raster);
        if (drawnExpected) {
            EXPECT_EQ(drawn, std::vector<Point>{point});
        } else {
            EXPECT_TRUE(drawn.empty());
        }
    }
}

// -------------------------------------------------------------- drawCircle

struct CircleCase {
    // The radius is given as passed to drawCircle, before rounding; the offsets already include
    // the vertical scaling.
    const char* name;
    float radius;
    std::vector<Point> offsets;  // the whole outline, relative to the centre
};

// For radius 2 the midpoint steps give (2, 0), (2, 1), (1, 2) and (0, 2) in one quadrant. Scaling
// only the vertical part turns them into (2, 0), (2, 1), (1, 1) and (0, 1), and mirroring these
// gives the 12 points of radius2. The radius is rounded half to even first, so 1.5 and 2.5 share
// that outline.
TEST(RasterCircle, SmallRadiiGiveTheMidpointOutline) {
    // Worked out by hand from the midpoint steps, with vertical offsets
    // floor((187 v + 128) / 256): v = 0, 1, 2, 3 give 0, 1, 1, 2.
    const std::vector<Point> radius2 = {{2, 0},  {-2, 0},  {0, 1},  {0, -1},
                                        {2, 1},  {2, -1},  {-2, 1}, {-2, -1},
                                        {1, 1},  {1, -1},  {-1, 1}, {-1, -1}};
    const CircleCase cases[] = {
        {"radius 0 is the centre alone", 0.0f, {{0, 0}}},
        {"0.5 rounds to 0", 0.5f, {{0, 0}}},
        {"negative zero", -0.0f, {{0, 0}}},
        {"radius 1", 1.0f, {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}},
        {"1.5 rounds to 2", 1.5f, radius2},
        {"2.5 rounds to 2", 2.5f, radius2},
        {"radius 3",
         3.0f,
         {{3, 0}, {-3, 0}, {0, 2}, {0, -2}, {3, 1}, {3, -1}, {-3, 1}, {-3, -1},
          {1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}}},
    };
    for (const CircleCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto raster = blankRaster();
        drawCircle(*raster, 100, 50, c.radius, std::uint8_t{4});
        EXPECT_EQ(drawnPixels(*raster), shifted(c.offsets, 100, 50));
    }
}

// The sign counts before rounding: -0.25 would round to 0 and draw the centre, yet it must draw
// nothing, unlike negative zero in the test above. 32767.5 is a half and goes to the even 32768,
// one past the largest radius that is drawn.
TEST(RasterCircle, RadiiThatCannotBeDrawnDrawNothing) {
    const std::pair<const char*, float> cases[] = {
        {"negative", -1.0f},
        {"slightly negative", -0.25f},
        {"NaN", std::nanf("")},
        {"rounds above 32767", 32767.5f},
        {"far too large", 40000.0f},
        {"infinite", std::numeric_limits<float>::infinity()},
    };
    for (const auto& [name, radius] : cases) {
        SCOPED_TRACE(name);
        auto raster = blankRaster();
        drawCircle(*raster, 320, 175, radius, std::uint8_t{4});
        EXPECT_TRUE(drawnPixels(*raster).empty());
    }
}

TEST(RasterCircle, FieldCircleReachesItsExtremesWithTheAspect) {
    auto raster = blankRaster();
    drawCircle(*raster, 320, 175, 180.0f, std::uint8_t{8});
    const std::vector<Point> drawn = drawnPixels(*raster);
    ASSERT_FALSE(drawn.empty());
    // The bounds start inside out, so the first pixel replaces all four.
    int left = width, right = -1, top = height, bottom = -1;
    for (const auto& [x, y] : drawn) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // The horizontal radius is not scaled: 320 - 180 = 140 and 320 + 180 = 500. Vertically,
    // floor((187 * 180 + 128) / 256) = 131, so the lines run from 44 to 306.
    EXPECT_EQ(left, 140);
    EXPECT_EQ(right, 500);
    EXPECT_EQ(top, 44);  // 175 - 131: the vertical radius is 187/256 of 180, rounded
    EXPECT_EQ(bottom, 306);
    for (const Point& extreme : {Point{140, 175}, Point{500, 175}, Point{320, 44}, Point{320, 306}}) {
        EXPECT_EQ(raster->at(extreme.first, extreme.second), 8);
    }
}

TEST(RasterCircle, OutlinesAreSymmetricAndUnbroken) {
    for (const float radius : {4.0f, 7.0f, 25.0f, 60.0f, 131.0f, 170.0f}) {
        SCOPED_TRACE(radius);
        auto raster = blankRaster();
        drawCircle(*raster, 320, 175, radius, std::uint8_t{4});
        for (const auto& [x, y] : drawnPixels(*raster)) {
            // Mirroring about the centre (320, 175) takes x to 640 - x and y to 350 - y. Even the
            // largest radius here, 170, stays well inside the raster, so neither the mirrored
            // pixels nor the neighbours read below fall outside it.
            EXPECT_EQ(raster->at(640 - x, y), 4) << x << "," << y;
            EXPECT_EQ(raster->at(x, 350 - y), 4) << x << "," << y;
            // A closed outline: every pixel has two neighbours among its eight.
            int neighbours = 0;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if ((dx != 0 || dy != 0) && raster->at(x + dx, y + dy) == 4) ++neighbours;
                }
            }
            EXPECT_GE(neighbours, 2) << x << "," << y;
        }
    }
}

TEST(RasterCircle, ClipsTheLargestRadiusToItsVisibleArc) {
    // The vertical radius of 32767 is floor((187 * 32767 + 128) / 256) = 23935;
    // centred that far below line 175, the circle's top touches (320, 175).
    auto raster = blankRaster();
    drawCircle(*raster, 320, 175 + 23935, 32767.0f, std::uint8_t{15});
    EXPECT_EQ(raster->at(320, 175), 15);
    for (const auto& [x, y] : drawnPixels(*raster)) {
        EXPECT_GE(y, 175) << x;  // nothing above the top of the circle
    }
    // With the centre at the limits of int, adding an offset of up to 32767 would overflow an int.
    // A sum that wrapped round could land on the raster, so the test expects no pixel at all.
    auto untouched = blankRaster();
    drawCircle(*untouched, std::numeric_limits<int>::max(), std::numeric_limits<int>::lowest(),
               32767.0f, std::uint8_t{15});
    EXPECT_TRUE(drawnPixels(*untouched).empty());
}

// ---------------------------------------------------------------- drawLine

// The textbook incremental form of the midpoint rule, stepping every pixel
// of the whole line and clipping each one.
void referenceLine(Raster& raster, int x1, int y1, int x2, int y2, std::uint8_t colour) {
    // The distance between two ints can be almost twice the largest int, so it is taken in 64
    // bits.
    const long long dx = std::llabs(static_cast<long long>(x2) - x1);
    const long long dy = std::llabs(static_cast<long long>(y2) - y1);
    const int sx = x2 < x1 ? -1 : 1;
    const int sy = y2 < y1 ? -1 : 1;
    // The line advances one pixel at a time along its longer axis, a, and now and then along the
    // shorter one, b. On an exact diagonal x counts as the longer axis.
    const bool xMajor = dx >= dy;
    const long long major = xMajor ? dx : dy;
    const long long minor = xMajor ? dy : dx;
    long long a = xMajor ? x1 : y1;
    long long b = xMajor ? y1 : x1;
    long long decision = 2 * minor - major;
    for (long long i = 0; i <= major; ++i) {
        const long long x = xMajor ? a : b;
        const long long y = xMajor ? b : a;
        // Clipping only skips the write. The stepping goes on outside the raster, so the visible
        // pixels are exactly those of the unclipped line.
        if (x >= 0 && x < width && y >= 0 && y < height) {
            raster.pixels[y * width + x] = colour;
        }
        // Zero means an exact half, and the strict comparison keeps b where it is. This is why a
        // line can differ from the same line drawn back: (0, 0) to (4, 2) passes through (1, 0),
        // the reverse through (1, 1).
        if (decision > 0) {
            b += xMajor ? sy : sx;
            decision -= 2 * major;
        }
        decision += 2 * minor;
        a += xMajor ? sx : sy;
    }
}

// The expected points may be in any order. The far-end cases leave them empty and are compared
// with referenceLine instead.
struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    std::vector<Point> expected;
};

TEST(RasterLine, SetsBothEndsAndTheMidpointPixels) {
    const LineCase cases[] = {
        {"both ends the same point", 320, 175, 320, 175, {{320, 175}}},
        {"horizontal", 10, 5, 13, 5, {{10, 5}, {11, 5}, {12, 5}, {13, 5}}},
        {"vertical upwards", 7, 9, 7, 6, {{7, 6}, {7, 7}, {7, 8}, {7, 9}}},
        {"diagonal", 3, 3, 0, 0, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"shallow", 0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {"exact halves stay on the start's side", 0, 0, 4, 2,
         {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {"the same line drawn back", 4, 2, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {"steep", 0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        {"clipped at the left edge", -3, 1, 2, 1, {{0, 1}, {1, 1}, {2, 1}}},
        {"corner to corner of the raster's end", 639, 349, 641, 351, {{639, 349}}},
        {"wholly off the raster", -10, -10, -1, 400, {}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto raster = blankRaster();
        drawLine(*raster, c.x1, c.y1, c.x2, c.y2, std::uint8_t{15});
        EXPECT_EQ(drawnPixels(*raster), shifted(c.expected, 0, 0));
    }
}

// A line cut off at the raster's edge and started afresh there would round from the wrong place
// and drift by a pixel. drawLine must therefore choose the pixels that the whole line, from its
// real start, would have. The far ends stay within a few million pixels because referenceLine
// walks every one of them.
TEST(RasterLine, ClippedLinesKeepTheWholeLinesPixels) {
    const LineCase farEnds[] = {
        {"far left to the centre", -100000, -50000, 300, 200, {}},
        {"far below to the centre", 321, 9000000, 100, 3, {}},
        {"crossing the raster steeply", 500, -70001, 20, 70000, {}},
        {"crossing the raster shallowly", -90001, 10, 90000, 341, {}},
        {"both ends far off, missing the raster", -50000, 800, 50000, 900, {}},
    };
    for (const LineCase& c : farEnds) {
        SCOPED_TRACE(c.name);
        auto expected = blankRaster();
        referenceLine(*expected, c.x1, c.y1, c.x2, c.y2, 15);
        auto raster = blankRaster();
        drawLine(*raster, c.x1, c.y1, c.x2, c.y2, std::uint8_t{15});
        EXPECT_EQ(drawnPixels(*raster), drawnPixels(*expected));
    }

    // The fixed seed makes the run repeatable with a given standard library. The ranges reach 700
    // pixels beyond the left and right edges and 400 beyond the top and bottom, so lines inside,
    // across and wholly outside the raster can all come up.
    std::mt19937 random(20241);
    std::uniform_int_distribution<int> xs(-700, 1340);
    std::uniform_int_distribution<int> ys(-400, 750);
    for (int trial = 0; trial < 400; ++trial) {
        const int x1 = xs(random), y1 = ys(random), x2 = xs(random), y2 = ys(random);
        // Both ends appear in the failure message, so a failing line can be copied into a case of
        // its own.
        SCOPED_TRACE(std::to_string(x1) + "," + std::to_string(y1) + " to " +
                     std::to_string(x2) + "," + std::to_string(y2));
        auto expected = blankRaster();
        referenceLine(*expected, x1, y1, x2, y2, 15);
        auto raster = blankRaster();
        drawLine(*raster, x1, y1, x2, y2, std::uint8_t{15});
        ASSERT_EQ(drawnPixels(*raster), drawnPixels(*expected));
    }
}

// These lines are billions of pixels long, too many for referenceLine to walk in a test, so the
// expected pixels are worked out directly. The distance between the ends does not fit in an int
// either.
TEST(RasterLine, EndsAtTheLimitsOfIntDrawOnlyTheVisiblePart) {
    constexpr int lowest = std::numeric_limits<int>::lowest();
    constexpr int highest = std::numeric_limits<int>::max();

    auto horizontal = blankRaster();
    drawLine(*horizontal, lowest, 175, 320, 175, std::uint8_t{15});
    std::vector<Point> row;
    for (int x = 0; x <= 320; ++x) row.emplace_back(x, 175);
    EXPECT_EQ(drawnPixels(*horizontal), row);

    auto diagonal = blankRaster();
    drawLine(*diagonal, lowest, lowest, highest, highest, std::uint8_t{15});
    std::vector<Point> steps;
    // The line runs through the points (k, k), and the raster's height ends it at (349, 349).
    for (int k = 0; k < height; ++k) steps.emplace_back(k, k);
    EXPECT_EQ(drawnPixels(*diagonal), steps);

    // A pixel on the raster has x + y of at least 0, so this line can never touch it.
    auto missing = blankRaster();  // every point of it has x + y = -1
    drawLine(*missing, highest, lowest, lowest, highest, std::uint8_t{15});
    EXPECT_TRUE(drawnPixels(*missing).empty());
}

// --------------------------------------------------------------- floodFill

// A plain breadth-first fill, one pixel at a time, to compare with.
void referenceFill(Raster& raster, int seedX, int seedY, std::uint8_t fill, std::uint8_t border) {
    // The seed must lie on the raster, since it is used as an index unchecked. A seed on the
    // border colour fills nothing.
    if (raster.at(seedX, seedY) == border) return;
    // Visited pixels are kept apart from the colours, because a pixel that already has the fill
    // colour must still be passed through. It also lets fill and border be the same colour:
    // painted pixels then look like border, but they have been reached already.
    std::vector<bool> reached(width * height, false);
    std::deque<Point> queue{{seedX, seedY}};
    reached[seedY * width + seedX] = true;
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        raster.pixels[y * width + x] = fill;
        for (const Point& step : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            const int nx = x + step.first, ny = y + step.second;
            if (nx < 0 || nx >= width || ny < 0 || ny >= height) continue;
            if (reached[ny * width + nx] || raster.at(nx, ny) == border) continue;
            // Marking a pixel when it is queued, not when it is painted, keeps it from being
            // queued again by another neighbour.
            reached[ny * width + nx] = true;
            queue.emplace_back(nx, ny);
        }
    }
}

TEST(RasterFloodFill, FillsTheInsideOfTheFieldCircleOnly) {
    auto raster = blankRaster();
    drawCircle(*raster, 320, 175, 180.0f, std::uint8_t{8});
    // Fill and border are both colour 8 here, so after the fill the outline can no longer be told
    // from the inside. The copy keeps it.
    auto outline = std::make_unique<Raster>(*raster);
    floodFill(*raster, 300, 170, 8, 8);
    // The outline is convex, so its inside on each line is the span between
    // its leftmost and rightmost pixels there.
    for (int y = 0; y < height; ++y) {
        // On a line the circle does not touch, left stays 640 and right -1, so no x counts as
        // inside and the whole line must still be colour 0.
        int left = width, right = -1;
        for (int x = 0; x < width; ++x) {
            if (outline->at(x, y) == 8) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        for (int x = 0; x < width; ++x) {
            const bool inside = x >= left && x <= right;
            ASSERT_EQ(raster->at(x, y), inside ? 8 : 0) << x << "," << y;
        }
    }
}

TEST(RasterFloodFill, SeedsThatFillNothing) {
    auto raster = blankRaster();
    drawCircle(*raster, 320, 175, 50.0f, std::uint8_t{8});
    const auto before = std::make_unique<Raster>(*raster);
    // (370, 175) is on the outline itself, at 320 + 50. The others are just off the raster on
    // three sides, or at the limits of int.
    const Point seeds[] = {{370, 175}, {-1, 0}, {640, 10}, {5, 350},
                           {std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max()}};
    for (const auto& [x, y] : seeds) {
        floodFill(*raster, x, y, 3, 8);
        EXPECT_EQ(raster->pixels, before->pixels) << x << "," << y;
    }
}

TEST(RasterFloodFill, LeaksThroughAGapButNotThroughADiagonalStep) {
    // A box with a one-pixel gap in its right side: the fill escapes and
    // covers the whole raster but the box's own pixels.
    auto leaky = blankRaster();
    drawLine(*leaky, 100, 100, 200, 100, std::uint8_t{8});
    drawLine(*leaky, 100, 200, 200, 200, std::uint8_t{8});
    drawLine(*leaky, 100, 100, 100, 200, std::uint8_t{8});
    drawLine(*leaky, 200, 100, 200, 149, std::uint8_t{8});
    drawLine(*leaky, 200, 151, 200, 200, std::uint8_t{8});
    // Counted from the raster because the sides share their corners: 101 + 101 for top and bottom,
    // 99 for the left side and 98 for the right one with its gap at (200, 150) make 399. That
    // leaves 223601 pixels to fill.
    const std::size_t boxPixels = drawnPixels(*leaky).size();
    floodFill(*leaky, 150, 150, 2, 8);
    EXPECT_EQ(std::count(leaky->pixels.begin(), leaky->pixels.end(), 2),
              static_cast<long>(width * height - boxPixels));
    EXPECT_EQ(leaky->at(0, 0), 2);

    // A diamond of diagonal lines touches only at corners, which a fill
    // stepping left, right, up and down cannot pass.
    auto diamond = blankRaster();
    drawLine(*diamond, 320, 100, 400, 180, std::uint8_t{8});
    drawLine(*diamond, 400, 180, 320, 260, std::uint8_t{8});
    drawLine(*diamond, 320, 260, 240, 180, std::uint8_t{8});
    drawLine(*diamond, 240, 180, 320, 100, std::uint8_t{8});
    floodFill(*diamond, 320, 180, 2, 8);
    EXPECT_EQ(diamond->at(320, 180), 2);
    // This pixel and the next one lie just beyond the top and right corners of the diamond, where
    // a leak would show first.
    EXPECT_EQ(diamond->at(320, 99), 0);
    EXPECT_EQ(diamond->at(401, 180), 0);
    EXPECT_EQ(diamond->at(0, 0), 0);
}

TEST(RasterFloodFill, FillsTheWholeRasterAndPassesOverTheFillColour) {
    auto full = blankRaster();
    // The seed is the raster's last pixel, so the fill has to work its way from there to the left
    // and upwards.
    floodFill(*full, 639, 349, 3, 8);
    EXPECT_EQ(std::count(full->pixels.begin(), full->pixels.end(), 3), width * height);

    // A wall already in the fill colour is no border: the fill goes on
    // through it into the box's other half, and stops at the box.
    auto walled = blankRaster();
    drawLine(*walled, 10, 10, 60, 10, std::uint8_t{4});
    drawLine(*walled, 10, 40, 60, 40, std::uint8_t{4});
    drawLine(*walled, 10, 10, 10, 40, std::uint8_t{4});
    drawLine(*walled, 60, 10, 60, 40, std::uint8_t{4});
    drawLine(*walled, 35, 11, 35, 39, std::uint8_t{2});
    floodFill(*walled, 20, 20, 2, 4);
    // The first point lies beyond the wall; the next two are inner corners of the box, one in each
    // half.
    EXPECT_EQ(walled->at(50, 20), 2);
    EXPECT_EQ(walled->at(11, 39), 2);
    EXPECT_EQ(walled->at(59, 11), 2);
    EXPECT_EQ(walled->at(61, 20), 0);
    EXPECT_EQ(walled->at(10, 10), 4);
}

TEST(RasterFloodFill, AgreesWithAPixelByPixelFill) {
    // A serpentine corridor (long narrow runs, many turns) and random
    // scatterings of border pixels, each filled from several seeds.
    auto serpentine = std::make_unique<Raster>();
    for (int x = 4; x < width; x += 4) {
        const bool fromTop = (x / 4) % 2 == 1;
        drawLine(*serpentine, x, fromTop ? 0 : 2, x, fromTop ? height - 3 : height - 1,
                 std::uint8_t{8});
    }
    std::vector<std::unique_ptr<Raster>> rasters;
    rasters.push_back(std::move(serpentine));
    std::mt19937 random(7);
    for (const double density : {0.2, 0.4, 0.55}) {
        auto scattered = std::make_unique<Raster>();
        std::bernoulli_distribution isBorder(density);
        std::uniform_int_distribution<int> colour(0, 15);
        for (std::uint8_t& pixel : scattered->pixels) {
            const auto other = static_cast<std::uint8_t>(colour(random));
            // Colour 8 comes only from the border draw, so the density stays as set; an 8 from the
            // colour draw becomes 0. The other pixels keep mixed colours, among them the fill
            // colours 1 and 14, which the fill must pass over.
            pixel = isBorder(random) ? 8 : (other == 8 ? 0 : other);
        }
        rasters.push_back(std::move(scattered));
    }
    std::uniform_int_distribution<int> xs(0, width - 1);
    std::uniform_int_distribution<int> ys(0, height - 1);
    for (std::size_t r = 0; r < rasters.size(); ++r) {
        for (int trial = 0; trial < 4; ++trial) {
            const int x = xs(random), y = ys(random);
            // Colour 8 is also the border, which covers filling with the border's own colour.
            for (const std::uint8_t fill : {std::uint8_t{8}, std::uint8_t{1}, std::uint8_t{14}}) {
                SCOPED_TRACE("raster " + std::to_string(r) + " seed " + std::to_string(x) + "," +
                             std::to_string(y) + " fill " + std::to_string(fill));
                // Both fills start from a new copy, so no trial sees the result of an earlier one.
                // The seed may fall on a border pixel, and then both copies must stay unchanged.
                auto expected = std::make_unique<Raster>(*rasters[r]);
                referenceFill(*expected, x, y, fill, 8);
                auto actual = std::make_unique<Raster>(*rasters[r]);
                floodFill(*actual, x, y, fill, 8);
                ASSERT_EQ(actual->pixels, expected->pixels);
            }
        }
    }
}

}  // namespace
}  // namespace vantrill::screen
