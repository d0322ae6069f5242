// A double written in fixed or scientific notation with a given number of
// digits after the point, correctly rounded from its exact value (ties to
// even), the same with every standard library: std::to_chars where the
// library has it for floating point, else the C library's snprintf, which is
// exact too (the browser build's library has no floating-point to_chars).
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vantrill::text {

// "IIII.FFFF" with `places` digits after the point (none and no point for 0).
// A value whose product with 10^places lies below 2^52 is rounded from that
// product and its exact error, without the library's digit generation.
// Reads: value, finite and not negative. Writes: out.
// Returns: the text written into out, or nothing when out is too small.
std::optional<std::string_view> fixedDigits(std::span<char> out, double value, int places);

// "d.ddde+XX" with `places` digits after the point.
// Reads: value, finite and not negative. Writes: out.
// Returns: the text written into out, or nothing when out is too small.
std::optional<std::string_view> scientificDigits(std::span<char> out, double value, int places);

}  // namespace vantrill::text
