// The fixed-point digits against the C library's "%.*f", which writes the
// exact value correctly rounded, ties to even: on random doubles of every
// size the table writes, on exact ties and on the doubles next to them.
#include "text/double_digits.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace vantrill::text {
namespace {

std::string libraryFixed(double value, int places) {
    std::array<char, 400> text;
    std::snprintf(text.data(), text.size(), "%.*f", places, value);
    return text.data();
}

std::string fixedText(double value, int places) {
    std::array<char, 400> text;
    const auto written = fixedDigits(text, value, places);
    return written ? std::string(*written) : "(too small)";
}

void expectLibraryDigits(double value) {
    for (int places = 0; places <= 9; ++places) {
        ASSERT_EQ(fixedText(value, places), libraryFixed(value, places))
            << value << " to " << places << " places";
    }
}

void expectLibraryDigitsAround(double value) {
    expectLibraryDigits(value);
    expectLibraryDigits(std::nextafter(value, 0.0));
    expectLibraryDigits(std::nextafter(value, std::numeric_limits<double>::infinity()));
}

TEST(FixedDigits, MatchesTheLibraryOnRandomDoublesOfEverySize) {
    std::mt19937_64 random(20260113);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 17);
    for (int i = 0; i < 100000; ++i) {
        expectLibraryDigits(mantissa(random) * std::pow(10.0, exponent(random)));
    }
}

TEST(FixedDigits, ExactTiesGoToEvenAndTheirNeighboursToTheNearer) {
    // Halves of a unit of the last place that doubles hold exactly.
    for (const double tie : {0.5, 1.5, 2.5, 1234567.5, 0.125, 0.375, 0.625, 0.875, 1.0625, 2.4375,
                             0.03125, 359.96875, 4503599627370495.5, 450359962737049.25}) {
        expectLibraryDigitsAround(tie);
    }
    // Whole numbers and their neighbours next to 2^52 and 2^53, where the
    // scaled product leaves the exact range.
    for (const double whole : {4503599627370496.0, 4503599627370497.0, 9007199254740992.0,
                               450359962737049.6, 45035996273704.96}) {
        expectLibraryDigitsAround(whole);
    }
    EXPECT_EQ(fixedText(0.125, 2), "0.12");
    EXPECT_EQ(fixedText(0.375, 2), "0.38");
    EXPECT_EQ(fixedText(2.5, 0), "2");
}

TEST(FixedDigits, ZeroTinyAndHugeValues) {
    for (const double value : {0.0, 5e-324, 1e-300, 4.9e-7, 5.1e-7, 1e22, 1.7976931348623157e308}) {
        expectLibraryDigits(value);
    }
    EXPECT_EQ(fixedText(0.0, 0), "0");
    EXPECT_EQ(fixedText(0.0, 3), "0.000");
    EXPECT_EQ(fixedText(0.0001, 6), "0.000100");
}

TEST(FixedDigits, TooSmallABufferGivesNothing) {
    std::array<char, 4> text;
    EXPECT_FALSE(fixedDigits(text, 12.5, 2));  // "12.50" needs 5
    EXPECT_EQ(fixedDigits(text, 2.25, 2).value_or("none"), "2.25");
    EXPECT_FALSE(fixedDigits(text, 1e300, 0));
}

}  // namespace
}  // namespace vantrill::text
