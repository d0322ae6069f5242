// Floating-point numbers to and from text as std::to_chars and
// std::from_chars write and read them, also with a standard library that
// lacks their floating-point forms (the browser build's): there the C
// library's snprintf and strtod, in the "C" locale the program never leaves,
// stand in for them.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vantrill::numeric {

// The number that the whole of text writes in fixed notation, as
// std::from_chars reads it with chars_format::fixed (an optional '-',
// digits with an optional point; no '+', no exponent), correctly rounded;
// nothing when text is not such a number or it is out of a double's range.
inline std::optional<double> fixedNumber(std::string_view text) {
    double value = 0;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
#else
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    const std::size_t point = digits.find('.');
    const auto allDigits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (digits.empty() || digits == "." || !allDigits(digits.substr(0, point)) ||
        (point != digits.npos && !allDigits(digits.substr(point + 1)))) {
        return std::nullopt;
    }
    const std::string copy(text);
    value = std::strtod(copy.c_str(), nullptr);
    if (value == HUGE_VAL || value == -HUGE_VAL) return std::nullopt;
#endif
    return value;
}

// value with `places` digits after the point, as std::to_chars writes it
// with chars_format::fixed.
inline std::string fixedText(double value, int places) {
    std::array<char, 352> text;  // a double's largest fixed text with 17 places
#if defined(__cpp_lib_to_chars)
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, places);
    return std::string(text.data(), result.ptr);
#else
    const int length = std::snprintf(text.data(), text.size(), "%.*f", places, value);
    return std::string(text.data(), static_cast<std::size_t>(length));
#endif
}

// The shortest text that reads back as value, as std::to_chars writes it
// without a format; without floating-point to_chars, the shortest of
// snprintf's "%.*g" texts that reads back.
template <typename Value>
std::string shortestText(Value value) {
    std::array<char, 32> text;
#if defined(__cpp_lib_to_chars)
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
#else
    constexpr int mostDigits = sizeof(Value) == sizeof(float) ? 9 : 17;
    int length = 0;
    for (int digits = 1; digits <= mostDigits; ++digits) {
        length = std::snprintf(text.data(), text.size(), "%.*g", digits, static_cast<double>(value));
        if (static_cast<Value>(std::strtod(text.data(), nullptr)) == value) break;
    }
    return std::string(text.data(), static_cast<std::size_t>(length));
#endif
}

}  // namespace vantrill::numeric
