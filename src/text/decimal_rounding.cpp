#include "text/decimal_rounding.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "text/double_digits.hpp"

namespace vantrill::text {
namespace {

// Correctly rounded digits beyond the kept ones. When the exact tail after
// the kept digits is t units of the last kept digit (0 <= t < 1), the guard
// digits g hold t to within half a unit of their last place: g above 500
// means t is above a half, g below 500 means t is below it, and only g equal
// to 500 leaves the side of the tie open.
constexpr int guardDigits = 3;
constexpr std::string_view openGuard = "500";

// Room for the exact fixed-point text of any double: at most 309 digits
// before the point and 1074 after it.
constexpr std::size_t exactTextSize = 1400;

// Room for a fixed-point text of any double with a few places.
constexpr std::size_t fixedTextSize = 400;

// 0.digits x 10^exponent, plus one unit of the last digit when up is set,
// in the one form without leading or trailing zeros.
Decimal canonical(std::string digits, int exponent, bool up) {
    if (up) {
        std::size_t at = digits.size();
        while (at > 0 && digits[at - 1] == '9') {
            digits[--at] = '0';
        }
        if (at > 0) {
            ++digits[at - 1];
        } else {
            digits.insert(digits.begin(), '1');
            ++exponent;
        }
    }
    const std::size_t leading = digits.find_first_not_of('0');
    if (leading == std::string::npos) {
        return {};
    }
    digits.erase(0, leading);
    exponent -= static_cast<int>(leading);
    digits.erase(digits.find_last_not_of('0') + 1);
    return Decimal{std::move(digits), exponent};
}

// The number of places after the decimal point in the exact expansion of a
// finite magnitude: one for each power of two below the units down to its
// lowest set bit.
int exactPlaces(double magnitude) {
    constexpr int mantissaBits = 52;
    constexpr int exponentBias = 1075;  // 1023 and the 52 bits of the fraction
    constexpr std::uint64_t fractionMask = (std::uint64_t{1} << mantissaBits) - 1;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const auto biased = static_cast<int>(bits >> mantissaBits);
    const std::uint64_t mantissa =
        (bits & fractionMask) | (biased != 0 ? std::uint64_t{1} << mantissaBits : 0);
    const int lowestBit = std::max(biased, 1) - exponentBias + std::countr_zero(mantissa);
    return std::max(-lowestBit, 0);
}

// The exact decimal expansion of a finite, non-zero magnitude, written with
// just as many places as it has.
Decimal exactDecimal(double magnitude) {
    std::array<char, exactTextSize> text;
    const int places = exactPlaces(magnitude);
    const std::optional<std::string_view> fixed = fixedDigits(text, magnitude, places);
    assert(fixed);
    const std::string_view written = *fixed;
    const std::size_t point = std::min(written.find('.'), written.size());
    std::string digits(written.substr(0, point));
    if (point < written.size()) {
        digits.append(written.substr(point + 1));
    }
    return canonical(std::move(digits), static_cast<int>(point), false);
}

// Keeps the first `kept` digits of an exact expansion, rounding half up on
// the first dropped digit.
Decimal roundHalfUp(Decimal decimal, int kept) {
    if (kept >= static_cast<int>(decimal.digits.size())) {
        return decimal;
    }
    if (kept < 0) {
        return {};
    }
    const bool up = decimal.digits[static_cast<std::size_t>(kept)] >= '5';
    decimal.digits.resize(static_cast<std::size_t>(kept));
    return canonical(std::move(decimal.digits), decimal.exponent, up);
}

Decimal exactToSignificant(double magnitude, int significant) {
    return roundHalfUp(exactDecimal(magnitude), significant);
}

Decimal exactToDecimals(double magnitude, int decimals) {
    Decimal exact = exactDecimal(magnitude);
    const int kept = exact.exponent + decimals;
    return roundHalfUp(std::move(exact), kept);
}

// Below 2^52 a double's units are exact.
constexpr double exactWholeLimit = 4503599627370496.0;  // 2^52

// Powers of ten that are exact doubles.
constexpr std::array<double, 23> exactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The digits of a whole number `units` x 10^-places, its trailing zeros
// dropped before they are written.
Decimal decimalOfWhole(std::uint64_t units, int places) {
    if (units == 0) {
        return {};
    }
    for (; units % 10 == 0; units /= 10) {
        --places;
    }
    std::array<char, 24> text;
    const auto end = std::to_chars(text.data(), text.data() + text.size(), units).ptr;
    const auto length = static_cast<int>(end - text.data());
    return Decimal{std::string(text.data(), end), length - places};
}

}  // namespace

std::optional<std::uint64_t> roundedUnits(double magnitude, int decimals) {
    assert(std::isfinite(magnitude) && magnitude >= 0 && decimals >= 0);
    const std::optional<ScaledValue> scaled = scaledByPowerOfTen(magnitude, decimals);
    if (!scaled) {
        return std::nullopt;
    }
    return scaled->whole + (scaled->half >= 0 ? 1 : 0);
}

Decimal roundedToSignificant(double magnitude, int significant) {
    assert(std::isfinite(magnitude) && magnitude >= 0 && significant >= 1);
    if (magnitude == 0) {
        return {};
    }
    // A whole number of at most `significant` digits is its own rounding.
    if (magnitude < exactWholeLimit && magnitude == std::floor(magnitude) &&
        (significant >= static_cast<int>(exactPowersOfTen.size()) ||
         magnitude < exactPowersOfTen[static_cast<std::size_t>(significant)])) {
        return decimalOfWhole(static_cast<std::uint64_t>(magnitude), 0);
    }
    // d.ddd...e+XX with the kept digits and the guard digits.
    std::array<char, 64> text;
    const std::optional<std::string_view> scientific =
        scientificDigits(text, magnitude, significant - 1 + guardDigits);
    if (!scientific) {
        return exactToSignificant(magnitude, significant);
    }
    const std::string_view written = *scientific;
    const std::size_t exponentAt = written.find('e');
    std::string digits(1, written[0]);
    digits.append(written.substr(2, exponentAt - 2));
    const std::string_view guard =
        std::string_view(digits).substr(static_cast<std::size_t>(significant));
    if (guard == openGuard) {
        return exactToSignificant(magnitude, significant);
    }
    const bool up = guard.front() >= '5';
    int scientificExponent = 0;
    std::from_chars(written.data() + exponentAt + 1 + (written[exponentAt + 1] == '+'),
                    written.data() + written.size(), scientificExponent);
    digits.resize(static_cast<std::size_t>(significant));
    return canonical(std::move(digits), scientificExponent + 1, up);
}

Decimal roundedToDecimals(double magnitude, int decimals) {
    assert(std::isfinite(magnitude) && magnitude >= 0 && decimals >= 0);
    if (const std::optional<std::uint64_t> units = roundedUnits(magnitude, decimals)) {
        return decimalOfWhole(*units, decimals);
    }
    // IIII.FFFF with the kept places and the guard digits.
    std::array<char, fixedTextSize> text;
    const std::optional<std::string_view> fixed = fixedDigits(text, magnitude, decimals + guardDigits);
    if (!fixed) {
        return exactToDecimals(magnitude, decimals);
    }
    const std::string_view written = *fixed;
    const std::size_t point = written.find('.');
    const std::string_view guard = written.substr(written.size() - guardDigits);
    if (guard == openGuard) {
        return exactToDecimals(magnitude, decimals);
    }
    std::string digits(written.substr(0, point));
    digits.append(written.substr(point + 1, static_cast<std::size_t>(decimals)));
    return canonical(std::move(digits), static_cast<int>(point), guard.front() >= '5');
}

}  // namespace vantrill::text
