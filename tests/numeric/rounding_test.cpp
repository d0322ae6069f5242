/*
 * Pins how doubles become singles, whole numbers and limited integers, at the values where the
 * rounding direction or the range changes. Each table pairs an input with its exact result, and
 * the loop below it compares the two. Results that are NaN or a negative zero are checked apart
 * with isnan and signbit, because NaN equals nothing and -0.0 compares equal to 0.0.
 */
#include "numeric/rounding.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace vantrill::numeric {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr float floatInf = std::numeric_limits<float>::infinity();

// FLT_MAX plus half its ulp (2^104): the midpoint between FLT_MAX and 2^128.
constexpr double halfUlpAboveFltMax = 0x1.ffffffp127;

struct SingleCase {
    std::string name;
    double value;
    float expected;
};

TEST(ToSingle, RoundsToNearestTiesToEvenAndOverflowsToInfinity) {
    // A single's step just above 1 is 2^-23, so 1 + 2^-24 lies midway between 1 and the next
    // single. Of two neighbours the one with an even last bit wins: 1 + 3 x 2^-24 goes up to 1 +
    // 2^-22, not down to 1 + 2^-23.
    const SingleCase cases[] = {
        {"exact", 1.5, 1.5f},
        {"a half ulp above 1 goes down to the even 1", 1 + 0x1p-24, 1.0f},
        {"a half ulp above 1 + ulp goes up to the even neighbour", 1 + 3 * 0x1p-24, 1 + 0x1p-22f},
        {"just above a half ulp goes up", 1 + 0x1p-24 + 0x1p-52, 1 + 0x1p-23f},
        {"the single nearest 0.1", 0.1, 0.1f},
        {"FLT_MAX", double(FLT_MAX), FLT_MAX},
        {"FLT_MAX plus half an ulp rounds to infinity", halfUlpAboveFltMax, floatInf},
        {"just below that stays FLT_MAX", std::nextafter(halfUlpAboveFltMax, 0.0), FLT_MAX},
        {"minus FLT_MAX minus half an ulp", -halfUlpAboveFltMax, -floatInf},
        {"just above that stays minus FLT_MAX", std::nextafter(-halfUlpAboveFltMax, 0.0),
         -FLT_MAX},
        {"far beyond the range", 1e300, floatInf},
        {"far beyond the range, negative", -1e300, -floatInf},
        {"infinity", inf, floatInf},
        {"minus infinity", -inf, -floatInf},
        {"half the smallest subnormal goes to the even zero", 0x1p-150, 0.0f},
        {"three halves of the smallest subnormal go to the even 2^-148", 3 * 0x1p-150, 0x1p-148f},
    };
    for (const SingleCase& c : cases) {
        EXPECT_EQ(toSingle(c.value), c.expected) << c.name;
    }
    EXPECT_TRUE(std::isnan(toSingle(nan)));
    EXPECT_TRUE(std::signbit(toSingle(-0.0)));
}

struct WholeCase {
    double value;
    double truncated;
    double floored;
    double halfEven;
};

TEST(WholeNumbers, TruncateFloorAndHalvesToEven) {
    // 0.49999999999999994 is the largest double below a half. Adding 0.5 and taking the floor
    // would give 1, because the sum itself rounds up, so the row catches that shortcut.
    const WholeCase cases[] = {
        {0.5, 0, 0, 0},
        {1.5, 1, 1, 2},
        {2.5, 2, 2, 2},
        {12.5, 12, 12, 12},
        {13.5, 13, 13, 14},
        {-0.5, -0.0, -1, -0.0},
        {-1.5, -1, -2, -2},
        {-2.5, -2, -3, -2},
        {0.49999999999999994, 0, 0, 0},
        {2.999, 2, 2, 3},
        {-2, -2, -2, -2},
        {1e300, 1e300, 1e300, 1e300},
        {-inf, -inf, -inf, -inf},
    };
    for (const WholeCase& c : cases) {
        // Equality ignores the sign of a zero, so the rows with -0.0 pass for either zero; the
        // signbit checks after the loop settle it.
        EXPECT_EQ(truncate(c.value), c.truncated) << c.value;
        EXPECT_EQ(floorOf(c.value), c.floored) << c.value;
        EXPECT_EQ(roundHalfEven(c.value), c.halfEven) << c.value;
    }
    // A negative value cut to zero keeps its sign, as the figures' formats see it.
    EXPECT_TRUE(std::signbit(truncate(-0.7)));
    EXPECT_TRUE(std::signbit(roundHalfEven(-0.5)));
    EXPECT_TRUE(std::isnan(truncate(nan)));
    EXPECT_TRUE(std::isnan(floorOf(nan)));
    EXPECT_TRUE(std::isnan(roundHalfEven(nan)));
}

// Both functions are held to the same input, since the converted value alone cannot tell a
// saturated 32767 from a true one, or NaN's 0 from a real zero.
struct SixteenBitCase {
    double value;
    std::int16_t converted;  // toInt16
    bool fits;               // fitsInt16
};

TEST(SixteenBits, HalvesToEvenThenSaturatesAndNaNGivesZero) {
    // Whether a value fits is judged after rounding: 32767.49 becomes 32767 and fits, though it is
    // above the type's limit as it stands.
    const SixteenBitCase cases[] = {
        {2.5, 2, true},
        {-2.5, -2, true},
        {32766.5, 32766, true},
        {32767, 32767, true},
        {32767.49, 32767, true},
        {32767.5, 32767, false},  // rounds to 32768: saturated, and does not fit
        {32768, 32767, false},
        {-32768, -32768, true},
        {-32768.5, -32768, true},  // the even neighbour is -32768 itself
        {-32769, -32768, false},
        {1e30, 32767, false},
        {-1e30, -32768, false},
        {inf, 32767, false},
        {-inf, -32768, false},
        {nan, 0, false},
    };
    for (const SixteenBitCase& c : cases) {
        EXPECT_EQ(toInt16(c.value), c.converted) << c.value;
        EXPECT_EQ(fitsInt16(c.value), c.fits) << c.value;
    }
}

TEST(SaturatingCast, ClampsAtTheLimitsOfTheType) {
    using Limits64 = std::numeric_limits<std::int64_t>;
    // The limit 2^63 - 1 has no exact double and rounds to 2^63. A check for values greater than
    // the converted limit would let this input through to a cast whose result is undefined.
    EXPECT_EQ(saturatingCast<std::int64_t>(0x1p63), Limits64::max());  // one above the limit
    EXPECT_EQ(saturatingCast<std::int64_t>(0x1p62), std::int64_t{1} << 62);
    // The lower limit is a power of two and exact as a double, so this value is in range.
    EXPECT_EQ(saturatingCast<std::int64_t>(-0x1p63), Limits64::lowest());
    EXPECT_EQ(saturatingCast<std::int64_t>(-1e300), Limits64::lowest());
    EXPECT_EQ(saturatingCast<std::int64_t>(nan), 0);
    EXPECT_EQ(saturatingCast<std::int64_t>(-12), -12);
    EXPECT_EQ(saturatingCast<std::int16_t>(-0.0), 0);
    EXPECT_EQ(saturatingCast<std::uint8_t>(-1), 0);
    EXPECT_EQ(saturatingCast<std::uint8_t>(255), 255);
    EXPECT_EQ(saturatingCast<std::uint8_t>(256), 255);
}

}  // namespace
}  // namespace vantrill::numeric
