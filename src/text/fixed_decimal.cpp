#include "text/fixed_decimal.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <span>

#include "text/double_digits.hpp"

namespace vantrill::text {

std::string fixedDecimal(double value, int decimals) {
    // The digits go in after the place of the sign.
    std::array<char, 400> room;
    if (std::isfinite(value)) {
        if (const auto digits = fixedDigits(std::span(room).subspan(1), std::fabs(value), decimals)) {
            const std::size_t sign = std::signbit(value) ? 1 : 0;
            room[0] = '-';
            return std::string(room.data() + 1 - sign, digits->size() + sign);
        }
    }
    // Beyond the room: the library writes it, into a string of its length
    // (whose terminating character the library's own terminator overwrites).
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", decimals, value)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
    return text;
}

}  // namespace vantrill::text
