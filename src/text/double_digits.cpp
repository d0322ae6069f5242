#include "text/double_digits.hpp"

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <system_error>

namespace vantrill::text {
namespace {

std::optional<std::string_view> writeDigits(std::span<char> out, double value, int places, bool scientific) {
#if defined(__cpp_lib_to_chars)
    const auto result = std::to_chars(out.data(), out.data() + out.size(), value,
                                      scientific ? std::chars_format::scientific : std::chars_format::fixed,
                                      places);
    if (result.ec != std::errc{}) {
        return std::nullopt;
    }
    return std::string_view(out.data(), static_cast<std::size_t>(result.ptr - out.data()));
#else
    const int length = std::snprintf(out.data(), out.size(), scientific ? "%.*e" : "%.*f", places, value);
    if (length < 0 || static_cast<std::size_t>(length) >= out.size()) {
        return std::nullopt;
    }
    return std::string_view(out.data(), static_cast<std::size_t>(length));
#endif
}

}  // namespace

std::optional<std::string_view> fixedDigits(std::span<char> out, double value, int places) {
    return writeDigits(out, value, places, false);
}

std::optional<std::string_view> scientificDigits(std::span<char> out, double value, int places) {
    return writeDigits(out, value, places, true);
}

}  // namespace vantrill::text
