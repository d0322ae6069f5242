// The figures of Mars' disc seen from the Earth, from the model's geometry.
#pragma once

#include "ephemeris/sky.hpp"

namespace vantrill::ephemeris {

struct DiscFigures {
    double apparentDiameter;     // arcseconds: the model's diameter at 1 AU / distance
    double phaseAngle;           // degrees, Sun-Mars-Earth
    double illuminatedFraction;  // of the disc's area, (1 + cos phase angle) / 2
    double magnitude;            // visual
};

// From the model's Earth-Mars distance, Mars' radius vector and the Sun's
// radius vector (the triangle Sun-Earth-Mars, by the law of cosines). The
// magnitude is Mallama and Hilton's (Computing apparent planetary
// magnitudes for The Astronomical Almanac, 2018) for phase angles up to 50
// degrees, V = 5 log10(r Delta) - 1.601 + 0.02267 i - 0.0001302 i^2, without
// their terms for the season and the central meridian (about 0.1 mag);
// Mars seen from the Earth never reaches 48 degrees. Double precision.
DiscFigures computeDiscFigures(const Sky& sky);

}  // namespace vantrill::ephemeris
