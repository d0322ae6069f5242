// A double as a fixed decimal: the one writer of the tables' and the night
// plan's fixed figures.
#pragma once

#include <string>

namespace vantrill::text {

// The value with `decimals` digits after the point, exactly as printf's
// "%.*f" writes it: correctly rounded from the exact binary value (ties to
// even), the sign of a negative zero kept, "inf", "-inf" and "nan" for the
// values without digits. Made by fixedDigits, without printf's cost, where
// the digits fit its room (every finite value with up to 300 decimals).
std::string fixedDecimal(double value, int decimals);

}  // namespace vantrill::text
