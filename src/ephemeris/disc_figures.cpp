/*
 * Derives the size, phase and brightness of Mars' disc from the three sides of the Sun-Earth-Mars
 * triangle, which the sky record must already hold.
 */
#include "ephemeris/disc_figures.hpp"

#include <algorithm>
#include <cmath>

#include "ephemeris/body_constants.hpp"

namespace vantrill::ephemeris {

namespace {

struct MallamaHilton {
    static constexpr double absoluteMagnitude = -1.601;
    static constexpr double linear = 0.02267;     // per degree
    static constexpr double quadratic = -0.0001302;  // per degree squared
};

constexpr double degreesPerRadian = 57.29577951308232;

}  // namespace

DiscFigures computeDiscFigures(const Sky& sky) {
    const double r = sky.mars.radiusVector;
    const double delta = sky.mars.distance;
    const double earthSun = sky.sun.radiusVector;
    // Rounding can push the quotient just past 1 when the three bodies are nearly in line, and
    // acos would then give NaN. With r = 1.5, delta = 0.5 and the Sun at 1, the cosine is 1.5 /
    // 1.5 = 1: phase 0, fully lit, diameter 18.618, magnitude about -2.23.
    const double cosPhase =
        std::clamp((r * r + delta * delta - earthSun * earthSun) / (2 * r * delta), -1.0, 1.0);
    const double phase = std::acos(cosPhase) * degreesPerRadian;
    using M = MallamaHilton;
    DiscFigures figures{};
    figures.apparentDiameter = double(bodyConstants.marsDiameterAt1Au) / delta;
    figures.phaseAngle = phase;
    figures.illuminatedFraction = (1 + cosPhase) / 2;
    figures.magnitude = 5 * std::log10(r * delta) + M::absoluteMagnitude + M::linear * phase +
                        M::quadratic * phase * phase;
    return figures;
}

}  // namespace vantrill::ephemeris
