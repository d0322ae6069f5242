// Decimal digits of a binary value, rounded half up: the digits that the
// free format and the numeric pictures print.
//
// The rounding is that of the value's exact decimal expansion (every double
// has a finite one, of up to 767 significant digits): a first dropped digit
// of 5 or more rounds the magnitude up, so an exact tie such as 2.5 or
// 1234567.5 always goes up, never to even. The digits are found from a few
// correctly rounded guard digits; only a value whose guard digits read
// exactly 5 followed by zeros, which lies within a guard unit of a tie, is
// written out in full to decide.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vantrill::text {

// A non-negative decimal value 0.d1d2...dn x 10^exponent, without trailing
// zeros; no digits at all (and exponent 0) stands for zero. Every value has
// exactly one such form, so two equal values compare equal field by field.
struct Decimal {
    std::string digits;
    int exponent = 0;

    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// A finite, non-negative magnitude rounded half up to `significant` (1 or
// more) significant digits.
Decimal roundedToSignificant(double magnitude, int significant);

// A finite, non-negative magnitude rounded half up to `decimals` (0 or more)
// places after the decimal point; a magnitude below half a unit of the last
// place gives zero.
Decimal roundedToDecimals(double magnitude, int decimals);

// The same as a whole number of units of the last place, when the product
// of the magnitude and 10^decimals lies below 2^52 (nothing otherwise): from
// scaledByPowerOfTen, without writing any digits.
std::optional<std::uint64_t> roundedUnits(double magnitude, int decimals);

}  // namespace vantrill::text
