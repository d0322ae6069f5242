// The rounded digits against the value's exact decimal expansion, written
// out in full by the standard library and rounded half up here digit by
// digit: on millions of random singles and doubles, on exact ties and on
// the values next to them.
#include "text/decimal_rounding.hpp"

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

namespace vantrill::text {

// How a failed check shows a value.
void PrintTo(const Decimal& decimal, std::ostream* out) {
    *out << "0." << decimal.digits << "e" << decimal.exponent;
}

namespace {

// Every significant digit of the exact expansion (no double has more than
// 767), without trailing zeros, and the exponent of 0.ddd x 10^exponent.
struct Expansion {
    std::string digits;
    int exponent = 0;
};

// Significant digits enough for the whole expansion: one decimal place for
// each binary place after the point (doubling the value until it is whole
// counts them, exactly), and the digits before the point.
int digitsOfExpansion(double magnitude) {
    int places = 0;
    for (double x = magnitude; x != std::floor(x); x *= 2) {
        ++places;
    }
    const int whole = magnitude >= 1 ? static_cast<int>(std::log10(magnitude)) + 2 : 0;
    return std::min(places + whole + 2, 800);
}

Expansion expansionOf(double magnitude) {
    std::array<char, 1100> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                   std::chars_format::scientific, digitsOfExpansion(magnitude))
                         .ptr;
    const std::string_view written(text.data(), static_cast<std::size_t>(end - text.data()));
    const std::size_t e = written.find('e');
    Expansion expansion;
    expansion.digits = std::string(1, written[0]) + std::string(written.substr(2, e - 2));
    expansion.exponent = std::stoi(std::string(written.substr(e + 1))) + 1;
    expansion.digits.erase(expansion.digits.find_last_not_of('0') + 1);
    return expansion;
}

// The first `kept` digits, plus one in the last of them when the next digit
// is 5 or more; the result without leading or trailing zeros.
Decimal halfUp(const Expansion& expansion, int kept) {
    if (expansion.digits.empty() || kept < 0) {
        return {};
    }
    if (kept >= static_cast<int>(expansion.digits.size())) {
        return Decimal{expansion.digits, expansion.exponent};
    }
    std::vector<int> digits;
    for (int i = 0; i < kept; ++i) {
        digits.push_back(expansion.digits[static_cast<std::size_t>(i)] - '0');
    }
    int exponent = expansion.exponent;
    if (expansion.digits[static_cast<std::size_t>(kept)] >= '5') {
        int carry = 1;
        for (auto digit = digits.rbegin(); digit != digits.rend() && carry != 0; ++digit) {
            *digit += carry;
            carry = *digit / 10;
            *digit %= 10;
        }
        if (carry != 0) {
            digits.insert(digits.begin(), 1);
            ++exponent;
        }
    }
    while (!digits.empty() && digits.back() == 0) {
        digits.pop_back();
    }
    if (digits.empty()) {
        return {};
    }
    Decimal decimal;
    decimal.exponent = exponent;
    for (const int digit : digits) {
        decimal.digits.push_back(static_cast<char>('0' + digit));
    }
    return decimal;
}

Decimal exactSignificant(double magnitude, int significant) {
    return halfUp(expansionOf(magnitude), significant);
}

Decimal exactDecimals(double magnitude, int decimals) {
    const Expansion expansion = expansionOf(magnitude);
    return halfUp(expansion, expansion.exponent + decimals);
}

// The checks of one value, with the figures that the panel and the free
// format use: 7 and 16 significant digits, 0 to 3 places.
void expectExact(double magnitude) {
    for (const int significant : {7, 16}) {
        ASSERT_EQ(roundedToSignificant(magnitude, significant), exactSignificant(magnitude, significant))
            << magnitude << " to " << significant << " digits";
    }
    for (const int decimals : {0, 1, 2, 3}) {
        ASSERT_EQ(roundedToDecimals(magnitude, decimals), exactDecimals(magnitude, decimals))
            << magnitude << " to " << decimals << " places";
    }
}

// A value and the doubles on either side of it.
void expectExactAround(double magnitude) {
    expectExact(magnitude);
    expectExact(std::nextafter(magnitude, 0.0));
    expectExact(std::nextafter(magnitude, std::numeric_limits<double>::infinity()));
}

TEST(DecimalRounding, MatchesTheExactExpansionOnRandomSingles) {
    std::mt19937 random(20260101);
    for (int i = 0; i < 1'000'000; ++i) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()) & 0x7FFFFFFFu);
        if (std::isfinite(value)) {
            expectExact(value);
        }
    }
}

TEST(DecimalRounding, MatchesTheExactExpansionOnSinglesOfThePanelsRange) {
    // Angles, arcseconds, magnitudes and distances: the values the panel and
    // the tables round all day.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> figure(0.0f, 400.0f);
    for (int i = 0; i < 1'000'000; ++i) {
        expectExact(figure(random));
    }
}

TEST(DecimalRounding, MatchesTheExactExpansionOnRandomDoubles) {
    std::mt19937_64 random(17);
    for (int i = 0; i < 300'000; ++i) {
        const double value = std::bit_cast<double>(random() & 0x7FFFFFFFFFFFFFFFull);
        if (std::isfinite(value)) {
            expectExact(value);
        }
    }
    std::uniform_real_distribution<double> moderate(0.0, 1e4);
    for (int i = 0; i < 300'000; ++i) {
        expectExact(moderate(random));
    }
}

TEST(DecimalRounding, ExactTiesRoundUpAndTheirNeighboursRoundToTheNearer) {
    std::mt19937_64 random(3);
    // Ties at the 0th to 3rd place: n + odd / 2^(places + 1) ends in a 5
    // just after the kept places.
    std::uniform_int_distribution<std::int64_t> whole(0, 1'000'000);
    for (int i = 0; i < 20'000; ++i) {
        const double n = static_cast<double>(whole(random));
        for (int places = 0; places <= 3; ++places) {
            const double denominator = std::ldexp(1.0, places + 1);
            for (double odd = 1; odd < denominator; odd += 2) {
                expectExactAround(n + odd / denominator);
            }
        }
    }
    // Ties at the 7th significant digit of singles: n.5 with seven digits
    // before the point, and eight-digit integers ending in 5.
    std::uniform_int_distribution<std::int64_t> sevenDigits(1'000'000, 8'388'607);
    std::uniform_int_distribution<std::int64_t> eightDigits(1'000'000, 1'677'721);
    for (int i = 0; i < 20'000; ++i) {
        expectExactAround(static_cast<double>(static_cast<float>(sevenDigits(random)) + 0.5f));
        expectExactAround(static_cast<double>(eightDigits(random) * 10 + 5));
    }
    // Ties at the 16th significant digit of doubles: n.5 with 16 digits.
    std::uniform_int_distribution<std::int64_t> sixteenDigits(1'000'000'000'000'000,
                                                              4'503'599'627'370'495);
    for (int i = 0; i < 20'000; ++i) {
        expectExactAround(static_cast<double>(sixteenDigits(random)) + 0.5);
    }
}

struct RoundingCase {
    double magnitude;
    int decimals;
    Decimal expected;
};

TEST(DecimalRounding, KnownRoundings) {
    const std::vector<RoundingCase> cases = {
        {2.5, 0, {"3", 1}},           // a tie goes up, not to even
        {0.125, 2, {"13", 0}},        // a tie goes up
        {2.675, 2, {"267", 1}},       // the double lies just below the tie
        {0.05, 1, {"1", 0}},          // the double lies just above the tie
        {0.04, 1, {}},                // below half a unit: zero
        {0.0049, 2, {}},
        {9.96, 1, {"1", 2}},          // the carry makes a new digit: 10.0
        {0, 3, {}},
        {1e22, 1, {"1", 23}},         // the largest exact power of ten
        {std::numeric_limits<double>::max(), 2,
         {"17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
          "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
          "45490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
          "168738177180919299881250404026184124858368",
          309}},
    };
    for (const RoundingCase& c : cases) {
        EXPECT_EQ(roundedToDecimals(c.magnitude, c.decimals), c.expected)
            << c.magnitude << " to " << c.decimals << " places";
    }
    EXPECT_EQ(roundedToSignificant(1234567.5, 7), (Decimal{"1234568", 7}));
    EXPECT_EQ(roundedToSignificant(1234568.5, 7), (Decimal{"1234569", 7}));
    EXPECT_EQ(roundedToSignificant(9999999.5, 7), (Decimal{"1", 8}));
    EXPECT_EQ(roundedToSignificant(std::numeric_limits<double>::denorm_min(), 7),
              (Decimal{"4940656", -323}));
}

}  // namespace
}  // namespace vantrill::text
