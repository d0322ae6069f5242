#include "text/number_format.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "text/decimal_rounding.hpp"

namespace vantrill::text {
namespace {

struct FreeFormat {
    int digits;          // significant digits
    double wholeLimit;   // 10^digits: whole numbers below it are written as they are
    char exponent;       // the letter of the exponent
};

constexpr FreeFormat singleFormat{7, 1e7, 'E'};
constexpr FreeFormat doubleFormat{16, 1e16, 'D'};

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

std::string formatFree(double value, const FreeFormat& format) {
    std::string text(1, value < 0 ? '-' : ' ');
    if (!std::isfinite(value)) {
        return text += nonFiniteText(value);
    }
    const double magnitude = std::fabs(value);
    // A whole number of no more digits than the format keeps: its digits.
    if (magnitude < format.wholeLimit && magnitude == std::floor(magnitude)) {
        std::array<char, 24> digits;
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                        static_cast<std::uint64_t>(magnitude))
                              .ptr;
        return text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }
    const Decimal rounded = roundedToSignificant(magnitude, format.digits);
    return text += freeDigits(rounded, format.digits, format.exponent);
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

// The picture's text of the value 0.digits x 10^exponent with its sign;
// digits past the end of those given are zeros, no digits is zero.
std::string pictureText(const PictureShape& shape, std::string_view sign, std::string_view digits,
                        int exponent) {
    const int whole = digits.empty() ? 0 : std::max(exponent, 0);
    const int needed = whole + static_cast<int>(sign.size());
    // A field that needs more positions than the picture has grows to hold
    // all the digits, behind a "%" marker, however many more it needs.
    const bool overflow = needed > shape.before;
    const bool leadingZero = whole == 0 && needed < shape.before;
    const int blanks = overflow ? 0 : shape.before - needed - (leadingZero ? 1 : 0);

    // Blanks, "%", the sign, "0", then the digits before the point and the
    // D digits after it, zeros filling in: the text is sized once.
    const int marks = (overflow ? 1 : 0) + static_cast<int>(sign.size()) + (leadingZero ? 1 : 0);
    std::string text(static_cast<std::size_t>(blanks + marks + whole + 1 + shape.after), ' ');
    char* at = text.data() + blanks;
    if (overflow) {
        *at++ = '%';
    }
    at = std::copy(sign.begin(), sign.end(), at);
    if (leadingZero) {
        *at++ = '0';
    }
    const int n = static_cast<int>(digits.size());
    for (int place = 0; place < whole + shape.after; ++place) {
        if (place == whole) {
            *at++ = '.';
        }
        const int index = place + (exponent - whole);
        *at++ = index >= 0 && index < n ? digits[static_cast<std::size_t>(index)] : '0';
    }
    return text;
}

}  // namespace

std::string formatFreeNumber(float value) { return formatFree(value, singleFormat); }

std::string formatFreeNumber(double value) { return formatFree(value, doubleFormat); }

std::string formatPicture(std::string_view picture, double value) {
    const PictureShape shape = pictureShape(picture);
    const std::string_view sign = value < 0 ? "-" : shape.plusSign ? "+" : "";
    if (!std::isfinite(value)) {
        return '%' + std::string(sign) + nonFiniteText(value);
    }
    const double magnitude = std::fabs(value);
    // Most values round from their product with 10^D, digits written at once.
    if (const std::optional<std::uint64_t> units = roundedUnits(magnitude, shape.after)) {
        std::array<char, 24> text;
        const std::size_t length =
            *units == 0 ? 0
                        : static_cast<std::size_t>(
                              std::to_chars(text.data(), text.data() + text.size(), *units).ptr -
                              text.data());
        return pictureText(shape, sign, std::string_view(text.data(), length),
                           static_cast<int>(length) - shape.after);
    }
    const Decimal rounded = roundedToDecimals(magnitude, shape.after);
    return pictureText(shape, sign, rounded.digits, rounded.exponent);
}

}  // namespace vantrill::text
