#include "text/number_format.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vantrill::text {
namespace {

struct FreeFormat {
    static constexpr int singleDigits = 7;    // significant digits of a single value
    static constexpr int doubleDigits = 16;   // significant digits of a double value
    static constexpr char singleExponent = 'E';
    static constexpr char doubleExponent = 'D';
};

// Significant digits of a double's exact expansion, with room to spare: no
// double has more than 767 of them.
constexpr int exactDigits = 780;

// A non-negative decimal value 0.d1d2...dn x 10^exponent, without trailing
// zeros; no digits at all stands for zero.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The exact decimal expansion of a finite magnitude.
Decimal exactDecimal(double magnitude) {
    assert(std::isfinite(magnitude) && magnitude >= 0);
    Decimal decimal;
    if (magnitude == 0) {
        return decimal;
    }
    std::array<char, exactDigits + 16> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                      std::chars_format::scientific, exactDigits - 1);
    assert(result.ec == std::errc{});
    const std::string_view written(text.data(), static_cast<std::size_t>(result.ptr - text.data()));
    const std::size_t exponentAt = written.find('e');
    decimal.digits.push_back(written[0]);
    decimal.digits.append(written.substr(2, exponentAt - 2));
    int scientificExponent = 0;
    std::from_chars(written.data() + exponentAt + 1 + (written[exponentAt + 1] == '+'),
                    written.data() + written.size(), scientificExponent);
    decimal.exponent = scientificExponent + 1;
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    return decimal;
}

// Keeps the first `kept` digits, rounding half up on the first dropped digit,
// and removes the trailing zeros of the result.
Decimal roundHalfUp(Decimal decimal, int kept) {
    if (kept >= static_cast<int>(decimal.digits.size())) {
        return decimal;
    }
    if (kept < 0) {
        return {};
    }
    const bool up = decimal.digits[static_cast<std::size_t>(kept)] >= '5';
    decimal.digits.resize(static_cast<std::size_t>(kept));
    if (up) {
        int at = kept - 1;
        while (at >= 0 && decimal.digits[static_cast<std::size_t>(at)] == '9') {
            decimal.digits[static_cast<std::size_t>(at)] = '0';
            --at;
        }
        if (at >= 0) {
            ++decimal.digits[static_cast<std::size_t>(at)];
        } else {
            decimal.digits.insert(decimal.digits.begin(), '1');
            ++decimal.exponent;
        }
    }
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    if (decimal.digits.empty()) {
        return {};
    }
    return decimal;
}

// Text for a value that has no digits: an infinity or NaN.
std::string nonFiniteText(double value) { return std::isnan(value) ? "NAN" : "INF"; }

std::string exponentText(int exponent) {
    std::string text(1, exponent < 0 ? '-' : '+');
    const std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) {
        text.push_back('0');
    }
    return text + digits;
}

std::string freeDigits(const Decimal& decimal, int precision, char exponentLetter) {
    if (decimal.digits.empty()) {
        return "0";
    }
    const int n = static_cast<int>(decimal.digits.size());
    const int e = decimal.exponent;
    if (e <= precision && n - e <= precision) {
        if (e >= 1) {
            std::string text = decimal.digits.substr(0, static_cast<std::size_t>(std::min(e, n)));
            text.append(static_cast<std::size_t>(std::max(e - n, 0)), '0');
            if (n > e) {
                text += '.' + decimal.digits.substr(static_cast<std::size_t>(e));
            }
            return text;
        }
        return '.' + std::string(static_cast<std::size_t>(-e), '0') + decimal.digits;
    }
    std::string text(1, decimal.digits[0]);
    if (n > 1) {
        text += '.' + decimal.digits.substr(1);
    }
    return text + exponentLetter + exponentText(e - 1);
}

std::string formatFree(double value, int precision, char exponentLetter) {
    std::string text(1, value < 0 ? '-' : ' ');
    if (!std::isfinite(value)) {
        return text += nonFiniteText(value);
    }
    const Decimal rounded = roundHalfUp(exactDecimal(std::fabs(value)), precision);
    return text += freeDigits(rounded, precision, exponentLetter);
}

// The shape of a picture: B characters before the point, D "#" after it.
struct PictureShape {
    bool plusSign = false;
    int before = 0;
    int after = 0;
};

PictureShape pictureShape(std::string_view picture) {
    PictureShape shape;
    shape.plusSign = !picture.empty() && picture.front() == '+';
    const std::size_t point = picture.find('.');
    assert(point != std::string_view::npos && point > (shape.plusSign ? 1u : 0u));
    assert(picture.find_first_not_of('#', shape.plusSign ? 1 : 0) == point);
    assert(point + 1 < picture.size() && picture.find_first_not_of('#', point + 1) == std::string_view::npos);
    shape.before = static_cast<int>(point);
    shape.after = static_cast<int>(picture.size() - point - 1);
    return shape;
}

}  // namespace

std::string formatFreeNumber(float value) {
    return formatFree(value, FreeFormat::singleDigits, FreeFormat::singleExponent);
}

std::string formatFreeNumber(double value) {
    return formatFree(value, FreeFormat::doubleDigits, FreeFormat::doubleExponent);
}

std::string formatPicture(std::string_view picture, double value) {
    const PictureShape shape = pictureShape(picture);
    const std::string sign = value < 0 ? "-" : shape.plusSign ? "+" : "";
    if (!std::isfinite(value)) {
        return '%' + sign + nonFiniteText(value);
    }
    Decimal rounded = exactDecimal(std::fabs(value));
    rounded = roundHalfUp(rounded, rounded.exponent + shape.after);
    const int whole = rounded.digits.empty() ? 0 : std::max(rounded.exponent, 0);

    // The digits before the point and the D digits after it, zeros filling in.
    std::string wholeDigits;
    std::string fraction;
    const int n = static_cast<int>(rounded.digits.size());
    for (int place = 0; place < whole + shape.after; ++place) {
        const int index = place + (rounded.exponent - whole);
        const char digit = index >= 0 && index < n ? rounded.digits[static_cast<std::size_t>(index)] : '0';
        (place < whole ? wholeDigits : fraction).push_back(digit);
    }

    const int needed = whole + static_cast<int>(sign.size());
    // A field that needs more positions than the picture has grows to hold
    // all the digits, behind a "%" marker, however many more it needs.
    if (needed > shape.before) {
        return '%' + sign + wholeDigits + '.' + fraction;
    }
    const bool leadingZero = whole == 0 && needed < shape.before;
    const int blanks = shape.before - needed - (leadingZero ? 1 : 0);
    return std::string(static_cast<std::size_t>(blanks), ' ') + sign + (leadingZero ? "0" : "") +
           wholeDigits + '.' + fraction;
}

}  // namespace vantrill::text
