#include "text/double_digits.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace vantrill::text {
namespace {

// "IIII.FFFF" of units x 10^-places (places below 23), a 0 before the point
// at least.
std::optional<std::string_view> unitsText(std::span<char> out, std::uint64_t units, int places) {
    const auto after = static_cast<std::size_t>(places);
    std::array<char, 40> digits;
    const auto count =
        static_cast<std::size_t>(std::to_chars(digits.data(), digits.data() + digits.size(), units).ptr -
                                 digits.data());
    const std::size_t width = std::max(count, after + 1);
    std::memmove(digits.data() + (width - count), digits.data(), count);
    std::memset(digits.data(), '0', width - count);
    const std::size_t before = width - after;
    const std::size_t length = width + (after > 0 ? 1 : 0);
    if (length > out.size()) {
        return std::nullopt;
    }
    std::memcpy(out.data(), digits.data(), before);
    if (after > 0) {
        out[before] = '.';
        std::memcpy(out.data() + before + 1, digits.data() + before, after);
    }
    return std::string_view(out.data(), length);
}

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

// Powers of ten that are exact doubles.
constexpr std::array<double, 23> exactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Below 2^52 a double's whole part and fraction are exact, and the error of
// its product with a power of ten stays within a quarter.
constexpr double exactWholeLimit = 4503599627370496.0;  // 2^52

}  // namespace

std::optional<ScaledValue> scaledByPowerOfTen(double value, int places) {
    if (places >= static_cast<int>(exactPowersOfTen.size())) {
        return std::nullopt;
    }
    const double scale = exactPowersOfTen[static_cast<std::size_t>(places)];
    const double product = value * scale;
    if (!(product < exactWholeLimit)) {
        return std::nullopt;
    }
    // The rounded product q and its exact error (from the fused
    // multiply-add) make the exact product q + error, whose fraction beyond
    // the whole part of q is compared with a half.
    const double error = std::fma(value, scale, -product);
    const double whole = std::floor(product);
    const double fraction = product - whole;  // exact, in [0, 1)
    // With |error| <= 1/4, a fraction below 1/4 cannot reach a half; from
    // 1/4 on, fraction - 1/2 is exact, and the sign of its rounded sum with
    // the error is that of the exact sum.
    const double aboveHalf = fraction < 0.25 ? -1.0 : fraction - 0.5 + error;
    return ScaledValue{static_cast<std::uint64_t>(whole), aboveHalf < 0 ? -1 : aboveHalf > 0 ? 1 : 0};
}

std::optional<std::string_view> fixedDigits(std::span<char> out, double value, int places) {
    if (const std::optional<ScaledValue> scaled = scaledByPowerOfTen(value, places)) {
        const bool up = scaled->half > 0 || (scaled->half == 0 && scaled->whole % 2 == 1);
        return unitsText(out, scaled->whole + (up ? 1 : 0), places);
    }
    return writeDigits(out, value, places, false);
}

std::optional<std::string_view> scientificDigits(std::span<char> out, double value, int places) {
    return writeDigits(out, value, places, true);
}

}  // namespace vantrill::text
