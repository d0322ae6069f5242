/*
 * Checks the reading of a number from the start of a text that may go on with something else.
 * readNumber reports the value, whether a digit was seen and where reading stopped, and
 * parseNumber must give the same value alone. Values beyond the range of a double become infinite
 * or zero.
 */
#include "text/parse_number.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vantrill::text {
namespace {

// A value of 0 does not tell whether a number was there; anyDigit does. The end may be past 0 even
// without a digit, as a lone sign is taken.
struct ReadingCase {
    const char* name;
    std::string text;
    double value;
    bool anyDigit;
    std::size_t end;  // first character not taken
};

// Blanks count as taken wherever they stand, so the end can lie beyond the last digit. An exponent
// letter and its sign are taken even if no digits follow: 1e+ reads as 1 and ends at 3.
TEST(ParseNumber, ReadsTheNumberAtTheStart) {
    const std::vector<ReadingCase> cases = {
        {"year", "1988", 1988, true, 4},
        {"stops at a colon", " 12:", 12, true, 3},
        {"letters are no number", "abc", 0, false, 0},
        {"empty text", "", 0, false, 0},
        {"exponent", "1e3", 1000, true, 3},
        {"blank between digits", "0 5", 5, true, 3},
        {"blanks wherever they stand", "1 9 8 8", 1988, true, 7},
        {"trailing blanks are taken", "12  ", 12, true, 4},
        {"tabs and line ends are skipped", "\t7\r\n", 7, true, 4},
        {"negative", "-1.5", -1.5, true, 4},
        {"plus sign", "+2", 2, true, 2},
        {"D exponent", "1d2", 100, true, 3},
        {"negative exponent", "1E-2", 0.01, true, 4},
        {"point first", ".5", 0.5, true, 2},
        {"point last", "5.", 5, true, 2},
        {"second point stops", "1.2.3", 1.2, true, 3},
        {"second sign stops", "--5", 0, false, 1},
        {"comma stops", "12,5", 12, true, 2},
        {"sign alone", "-", 0, false, 1},
        {"exponent needs a digit before it", "e5", 0, false, 0},
        {"exponent without digits", "1e", 1, true, 2},
        {"exponent sign without digits", "1e+", 1, true, 3},
        {"blanks inside every part", "  -  3 . 2 5 e 1", -32.5, true, 16},
        {"letter after the number", "1.5abc", 1.5, true, 3},
        {"letter before the number", "x12", 0, false, 0},
        {"minus after the number stops", "5-3", 5, true, 1},
        {"one tenth is the nearest double", "0.1", 0.1, true, 3},
        {"long mantissa rounded once", "123456789012345678901234567890", 1.2345678901234568e29, true, 30},
        {"halfway between doubles goes to even", "9007199254740993", 9007199254740992.0, true, 16},
        {"many fraction digits", "0.000000000000000000000000000001", 1e-30, true, 32},
        {"underflow gives zero", "1e-400", 0, true, 6},
        {"leading zeros do not overflow", "0000000000000000000000001e-5", 1e-5, true, 28},
    };
    // The values are compared exactly, so a result one bit off the nearest double fails.
    for (const ReadingCase& c : cases) {
        const NumberReading reading = readNumber(c.text);
        EXPECT_EQ(reading.value, c.value) << c.name;
        EXPECT_EQ(reading.anyDigit, c.anyDigit) << c.name;
        EXPECT_EQ(reading.end, c.end) << c.name;
        EXPECT_EQ(parseNumber(c.text), c.value) << c.name;
    }
}

// The exponent of twenty digits is too large for a 64-bit integer, so a reader that let its count
// wrap would give a wrong finite value.
TEST(ParseNumber, OutOfRangeValuesBecomeInfinite) {
    EXPECT_EQ(parseNumber("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseNumber("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseNumber("1e99999999999999999999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseNumber("1e-99999999999999999999"), 0.0);
    // A mantissa of 400 digits with a negative exponent still overflows.
    EXPECT_EQ(parseNumber("1" + std::string(399, '0') + "e-10"), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace vantrill::text
