/*
 * Adds distance and phase terms to an absolute magnitude: doubling either distance adds 1.505 mag,
 * 30 degrees of phase 0.99.
 */
#include "precise/moon_photometry.hpp"

#include <cmath>

namespace vantrill::precise {

double moonMagnitude(const MoonPhotometry& photometry, double sunDistance, double earthDistance,
                     double phaseAngle) {
    return photometry.absoluteMagnitude + 5 * std::log10(sunDistance * earthDistance) +
           photometry.phaseCoefficient * phaseAngle;
}

}  // namespace vantrill::precise
