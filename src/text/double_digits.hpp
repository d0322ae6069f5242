// A double written in fixed or scientific notation with a given number of
// digits after the point, correctly rounded from its exact value (ties to
// even), the same with every standard library: std::to_chars where the
// library has it for floating point, else the C library's snprintf, which is
// exact too (the browser build's library has no floating-point to_chars).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vantrill::text {

// The exact product of a value and 10^places split at its whole part: half
// tells whether the rest lies below a half (-1), is one exactly (0) or lies
// above (+1).
struct ScaledValue {
    std::uint64_t whole;
    int half;
};

// Reads: value, finite and not negative. Returns: the product split, when
// places is below 23 and the rounded product below 2^52 (nothing
// otherwise), found from the rounded product and its exact error (a fused
// multiply-add) without writing any digits.
std::optional<ScaledValue> scaledByPowerOfTen(double value, int places);

// "IIII.FFFF" with `places` digits after the point (none and no point for 0).
// A value that scaledByPowerOfTen splits is rounded from that split,
// without the library's digit generation.
// Reads: value, finite and not negative. Writes: out.
// Returns: the text written into out, or nothing when out is too small.
std::optional<std::string_view> fixedDigits(std::span<char> out, double value, int places);

// "d.ddde+XX" with `places` digits after the point.
// Reads: value, finite and not negative. Writes: out.
// Returns: the text written into out, or nothing when out is too small.
std::optional<std::string_view> scientificDigits(std::span<char> out, double value, int places);

}  // namespace vantrill::text
