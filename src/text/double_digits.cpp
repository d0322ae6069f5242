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

// Powers of ten that are exact doubles.
constexpr std::array<double, 23> exactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Below 2^52 a double's whole part and fraction are exact, and the error of
// its product with a power of ten stays within a quarter.
constexpr double exactWholeLimit = 4503599627370496.0;  // 2^52

// The value times 10^places rounded to the nearest whole number, an exact
// tie to even, when the product lies below 2^52: the rounded product q and
// its exact error (from the fused multiply-add) make the exact product
// q + error, whose fraction beyond the whole part of q is compared with a
// half exactly.
std::optional<std::uint64_t> nearestUnits(double value, int places) {
    if (places >= static_cast<int>(exactPowersOfTen.size())) {
        return std::nullopt;
    }
    const double scale = exactPowersOfTen[static_cast<std::size_t>(places)];
    const double product = value * scale;
    if (!(product < exactWholeLimit)) {
        return std::nullopt;
    }
    const double error = std::fma(value, scale, -product);
    const double whole = std::floor(product);
    const double fraction = product - whole;  // exact, in [0, 1)
    const auto units = static_cast<std::uint64_t>(whole);
    // With |error| <= 1/4, a fraction below 1/4 cannot reach a half; from
    // 1/4 on, fraction - 1/2 is exact.
    if (fraction < 0.25) {
        return units;
    }
    const double aboveHalf = fraction - 0.5 + error;  // its sign is exact
    const bool up = aboveHalf > 0 || (aboveHalf == 0 && units % 2 == 1);
    return units + (up ? 1 : 0);
}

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

}  // namespace

std::optional<std::string_view> fixedDigits(std::span<char> out, double value, int places) {
    if (const std::optional<std::uint64_t> units = nearestUnits(value, places)) {
        return unitsText(out, *units, places);
    }
    return writeDigits(out, value, places, false);
}

std::optional<std::string_view> scientificDigits(std::span<char> out, double value, int places) {
    return writeDigits(out, value, places, true);
}

}  // namespace vantrill::text
