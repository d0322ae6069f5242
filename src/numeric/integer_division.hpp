// Integer division rounded toward minus infinity, for counts that run
// before their epoch (days before 1970, minutes before a table's start,
// pixels left of a scaled picture).
#pragma once

#include <cstdint>

namespace vantrill::numeric {

// floor(value / divisor) for any signs; divisor must not be 0. Exact for
// every pair whose quotient fits (all but lowest / -1).
constexpr std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace vantrill::numeric
