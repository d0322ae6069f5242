// The one fixed-decimal writer against the C library's "%.*f": the signs,
// the negative zero, ties, the values without digits and a value too long
// for the fast room.
#include "text/fixed_decimal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace vantrill::text {
namespace {

std::string libraryFixed(double value, int decimals) {
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

TEST(FixedDecimal, WritesAsTheLibraryWrites) {
    struct Case {
        const char* name;
        double value;
        int decimals;
        std::string expected;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases{
        {"positive", 12.34567, 3, "12.346"},
        {"negative", -12.34567, 1, "-12.3"},
        {"negative zero keeps its sign", -0.0, 1, "-0.0"},
        {"a negative value rounding to zero keeps its sign", -0.04, 1, "-0.0"},
        {"no decimals, no point", 2.5, 0, "2"},
        {"an exact tie goes to even", 0.125, 2, "0.12"},
        {"an odd tie goes up", 0.375, 2, "0.38"},
        {"a value with six decimals", -33.8712345, 6, "-33.871234"},
        {"infinity", infinity, 3, "inf"},
        {"negative infinity", -infinity, 3, "-inf"},
        {"a huge value", 1e300, 2, libraryFixed(1e300, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fixedDecimal(c.value, c.decimals), c.expected) << c.name;
        EXPECT_EQ(fixedDecimal(c.value, c.decimals), libraryFixed(c.value, c.decimals)) << c.name;
    }
    EXPECT_EQ(fixedDecimal(std::nan(""), 2), libraryFixed(std::nan(""), 2));
}

TEST(FixedDecimal, WritesDecimalsBeyondTheFastRoomAsTheLibrary) {
    // 1e-300 to 320 places needs more than the fast room's characters.
    EXPECT_EQ(fixedDecimal(1e-300, 320), libraryFixed(1e-300, 320));
    EXPECT_EQ(fixedDecimal(-1.5e-310, 330), libraryFixed(-1.5e-310, 330));
}

}  // namespace
}  // namespace vantrill::text
