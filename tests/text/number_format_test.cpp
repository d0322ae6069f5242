/*
 * Checks how numbers become text in two ways: a free format that picks its own length, and
 * pictures that fix the places before and after the point. The free format keeps up to seven
 * digits of a float and sixteen of a double, and the argument's type alone decides which. Tables
 * pair a value with its exact text, blanks included, because the place before the digits belongs
 * to the result. The last test covers infinities and NaN in both ways.
 */
#include "text/number_format.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace vantrill::text {
namespace {

// The value must stay a float, or the double form would be tested instead: 5.4f gives 5.4 here,
// but 5.400000095367432 once promoted, as the table of doubles shows.
struct SingleCase {
    const char* name;
    float value;
    const char* expected;
};

// Seven digits are the limit on both sides of the point. 9999999 stays plain while 1E+07 would
// need eight digits, and 1.2E-07 would need eight places as .00000012. Rounding works on the exact
// value of the single: 1e-8f lies just below its decimal, so its nines carry up to a clean 1. An
// exact tie goes up, so 1234568.5 gives 1234569 where ties to even would give 1234568. A negative
// zero loses its sign.
TEST(NumberFormat, FreeFormatOfSingleValues) {
    const std::vector<SingleCase> cases = {
        {"whole", 5.0f, " 5"},
        {"negative fraction", -1.5f, "-1.5"},
        {"zero", 0.0f, " 0"},
        {"negative zero", -0.0f, " 0"},
        {"no zero before the point", 0.05f, " .05"},
        {"half", 0.5f, " .5"},
        {"one million in seven digits", 1e6f, " 1000000"},
        {"ten million in exponent form", 1e7f, " 1E+07"},
        {"eight digits rounded to seven", 12345678.0f, " 1.234568E+07"},
        {"2^24", 16777216.0f, " 1.677722E+07"},
        {"negative exponent form", -1e10f, "-1E+10"},
        {"one ten-millionth plain", 1e-7f, " .0000001"},
        {"eight places after the point", 1.2e-7f, " 1.2E-07"},
        {"nearest single to 5.4", 5.4f, " 5.4"},
        {"nearest single to 11.6", 11.6f, " 11.6"},
        {"nearest single to 0.1", 0.1f, " .1"},
        {"seven digits kept", 1234567.0f, " 1234567"},
        {"seven digits after the point", 0.1234567f, " .1234567"},
        {"negative seven digits", -123.4567f, "-123.4567"},
        {"exact tie rounds up, not to even", 1234568.5f, " 1234569"},
        {"exact tie rounds up", 1234567.5f, " 1234568"},
        {"run of nines carries into a new digit", 1e-8f, " 1E-08"},
        {"run of nines carries, exponent form", 1e38f, " 1E+38"},
        {"run of nines carries far down", 1e-20f, " 1E-20"},
        {"largest single", std::numeric_limits<float>::max(), " 3.402823E+38"},
        {"subnormal", 1e-40f, " 9.999946E-41"},
        {"smallest subnormal", std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
        {"integer below exponent form", 9999999.0f, " 9999999"},
    };
    for (const SingleCase& c : cases) {
        EXPECT_EQ(formatFreeNumber(c.value), c.expected) << c.name;
    }
}

struct DoubleCase {
    const char* name;
    double value;
    const char* expected;
};

// The same rules hold with sixteen digits and a D for the exponent. The sum 0.1 + 0.2 is
// 0.30000000000000004, whose 4 is the seventeenth digit; it is dropped, and the zeros before it go
// as well. The double nearest 0.3 lies below it as 0.29999999999999998..., so there the nines
// carry. Exponents have at least two digits and take a third when needed.
TEST(NumberFormat, FreeFormatOfDoubleValues) {
    const std::vector<DoubleCase> cases = {
        {"whole", 123.0, " 123"},
        {"full turn", 360.0, " 360"},
        {"zero", 0.0, " 0"},
        {"one tenth", 0.1, " .1"},
        {"a third", 1.0 / 3.0, " .3333333333333333"},
        {"two thirds: the dropped digit is 2", 2.0 / 3.0, " .6666666666666666"},
        {"sum with error beyond 16 digits", 0.1 + 0.2, " .3"},
        {"run of nines carries at the 17th digit", 0.3, " .3"},
        {"sixteen digits plain", 1e15, " 1000000000000000"},
        {"seventeen digits in D form", 1e16, " 1D+16"},
        {"many digits rounded", 123456789012345678.0, " 1.234567890123457D+17"},
        {"exact tie rounds up, not to even", 1234567890123456.5, " 1234567890123457"},
        {"three-digit exponent", 1e100, " 1D+100"},
        {"three-digit negative exponent", -1e-300, "-1D-300"},
        {"negative", -2.5, "-2.5"},
        {"sixteen places after the point", 1e-16, " .0000000000000001"},
        {"beyond sixteen places", 1.5e-16, " 1.5D-16"},
        {"nearest double to pi", 3.141592653589793, " 3.141592653589793"},
        {"eight-digit pi", 3.1415927, " 3.1415927"},
        {"single promoted keeps its expansion", double(5.4f), " 5.400000095367432"},
        {"largest even whole below the D form", 9999999999999998.0, " 9999999999999998"},
        {"negative whole", -120.0, "-120"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(formatFreeNumber(c.value), c.expected) << c.name;
    }
}

// Pictures are tested with doubles only, so the cases meant for singles promote them by hand and
// carry the single's error into the rounding.
struct PictureCase {
    const char* picture;
    double value;
    const char* expected;
};

// The value is rounded to the picture's decimals first and measured against its places afterwards:
// 9.96 becomes 10.0 and fits ##.#, while 99.96 becomes 100.0 and does not. A text that is too long
// is written in full after a percent sign, never cut. Without a plus in the picture, a minus uses
// up one of the # places, so -12.3 overflows ##.# but fits +##.#.
TEST(NumberFormat, NumericPictures) {
    const std::vector<PictureCase> cases = {
        {"##.#", 1.5, " 1.5"},
        {"##.#", 12.3, "12.3"},
        {"##.#", 0.5, " 0.5"},
        {"##.#", -0.5, "-0.5"},
        {"##.#", 0.0, " 0.0"},
        {"##.#", 1.25, " 1.3"},         // exact tie rounds up
        {"##.#", 0.25, " 0.3"},         // exact tie rounds up
        {"##.#", 0.35, " 0.3"},         // the double is below the tie
        {"##.#", 0.05, " 0.1"},         // the double is above the tie
        {"##.#", 9.96, "10.0"},         // carry into a new digit
        {"##.#", -0.04, "-0.0"},        // rounds to zero and keeps its sign
        {"##.#", -1.25, "-1.3"},        // ties round the magnitude up
        {"##.#", -9.5, "-9.5"},
        {"##.#", -12.3, "%-12.3"},      // the sign needs a third position
        {"##.#", 123.4, "%123.4"},
        {"##.#", 99.96, "%100.0"},      // rounding makes the field grow
        {"##.#", 123456.7, "%123456.7"},  // more than four positions beyond: same form
        {"##.#", 1e20, "%100000000000000000000.0"},
        {"##.#", 10.0, "10.0"},          // the units end in zeros
        {"###.#", 100.0, "100.0"},
        {"##.#", 450359962737049.5, "%450359962737049.5"},  // tenths just below 2^52
        {"##.#", 450359962737049.7, "%450359962737049.7"},  // and above it
        {"##.#", double(11.6f), "11.6"},
        {"##.#", double(-0.5f), "-0.5"},
        {"###.#", 5.2, "  5.2"},
        {"###.#", 359.96, "360.0"},
        {"###.#", 359.94, "359.9"},
        {"###.#", -5.2, " -5.2"},
        {"###.#", 0.04, "  0.0"},
        {"###.#", -123.4, "%-123.4"},
        {"###.#", 1234.5, "%1234.5"},
        {"+##.#", 1.2, " +1.2"},
        {"+##.#", 0.0, " +0.0"},
        {"+##.#", -5.25, " -5.3"},
        {"+##.#", 12.3, "+12.3"},
        {"+##.#", -12.3, "-12.3"},
        {"+##.#", -0.04, " -0.0"},
        {"+##.#", 123.0, "%+123.0"},
        {"#.##", 2.675, "2.67"},        // the double is below the tie
        {"#.##", 0.125, "0.13"},
        {"#.##", 0.005, "0.01"},
        {"#.##", 0.004, "0.00"},
        {"#.##", -0.5, "-.50"},         // the sign takes the place of the zero
    };
    // These cases have no name, so the picture and the value identify a failing one.
    for (const PictureCase& c : cases) {
        EXPECT_EQ(formatPicture(c.picture, c.value), c.expected)
            << c.picture << " with " << c.value;
    }
}

// The free format keeps its sign place, blank or minus. A picture marks these values as it marks
// an overflow, with a percent sign and no padding, and its plus is not shown for NaN or needed for
// the minus.
TEST(NumberFormat, ValuesWithoutDigitsHaveAMarkedText) {
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(formatFreeNumber(std::numeric_limits<float>::infinity()), " INF");
    EXPECT_EQ(formatFreeNumber(-infinity), "-INF");
    EXPECT_EQ(formatFreeNumber(nan), " NAN");
    EXPECT_EQ(formatPicture("##.#", infinity), "%INF");
    EXPECT_EQ(formatPicture("+##.#", -infinity), "%-INF");
    EXPECT_EQ(formatPicture("###.#", nan), "%NAN");
}

}  // namespace
}  // namespace vantrill::text
