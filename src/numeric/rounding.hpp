// The rounding modes the program relies on, one named helper each.
//
// Every stored single-precision value goes through toSingle, every cut of a
// fraction through truncate or floorOf, and every pixel coordinate through
// roundHalfEven / toInt16. No other casts between floating and integer types
// are made, so no value, however large or non-finite, reaches undefined
// behaviour.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__FAST_MATH__)
#error "Vantrill's figures depend on exact IEEE arithmetic: build without -ffast-math."
#endif

namespace vantrill::numeric {

// Rounds a double to the nearest single-precision value (ties to even), as an
// IEEE store to a float does. Values beyond the single range become an
// infinity of their sign; NaN stays NaN. Written out so that the conversion
// is defined for every input, not only for those within the float range.
inline float toSingle(double value) {
    // The smallest magnitude that rounds to infinity: FLT_MAX plus half an ulp.
    constexpr double overflowThreshold = 0x1.ffffffp127;
    if (std::isfinite(value) && std::fabs(value) >= overflowThreshold) {
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// Cuts toward zero, keeping the result a floating value.
inline double truncate(double value) { return std::trunc(value); }

// Rounds toward minus infinity, keeping the result a floating value.
inline double floorOf(double value) { return std::floor(value); }

// Rounds to the nearest integer, a half going to the even neighbour, keeping
// the result a floating value. Needs the default rounding mode.
inline double roundHalfEven(double value) { return std::nearbyint(value); }

// A floating value as an integer of type Int, saturated at the type's limits;
// NaN gives 0. The value should already be whole (see the helpers above).
template <typename Int>
Int saturatingCast(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::lowest());
    constexpr double highest = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= lowest) {
        return std::numeric_limits<Int>::lowest();
    }
    if (value >= highest) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(value);
}

// Whether a value rounds (halves to even) into the 16-bit signed range.
inline bool fitsInt16(double value) {
    const double rounded = roundHalfEven(value);
    return rounded >= std::numeric_limits<std::int16_t>::lowest() &&
           rounded <= std::numeric_limits<std::int16_t>::max();
}

// Rounds halves to even and saturates to 16 bits, the pixel coordinate type.
inline std::int16_t toInt16(double value) {
    return saturatingCast<std::int16_t>(roundHalfEven(value));
}

}  // namespace vantrill::numeric
