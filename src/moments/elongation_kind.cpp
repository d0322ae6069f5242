/*
 * Computes the east-west offset of a moon and picks the quantity that an elongation search
 * compares.
 */
#include "moments/elongation_kind.hpp"

#include <cmath>

namespace vantrill::moments {

double eastOffsetArcseconds(const ephemeris::MoonPosition& moon) {
    return static_cast<double>(moon.separation) * std::sin(static_cast<double>(moon.positionAngle));
}

double elongationMeasure(const ephemeris::MoonPosition& moon, ElongationKind kind) {
    // Dropping the sign lets western extremes count as maxima too.
    return kind == ElongationKind::separation ? static_cast<double>(moon.separation)
                                              : std::fabs(eastOffsetArcseconds(moon));
}

}  // namespace vantrill::moments
