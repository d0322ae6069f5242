// How far the model's figures lie from the reference positions: the error
// of each figure at every reference moment, and their summary.
#pragma once

#include <string>
#include <vector>

#include "reference_sky.hpp"

namespace vantrill::table::testing {

enum class Figure {
    phobosPlace,           // arcseconds on the sky, relative to Mars' centre
    deimosPlace,
    phobosPositionAngle,   // degrees
    deimosPositionAngle,
    centralMeridian,       // degrees, the sub-Earth longitude
    subEarthLatitude,      // degrees
    polePositionAngle,     // degrees
};

inline constexpr Figure allFigures[] = {
    Figure::phobosPlace,       Figure::deimosPlace,      Figure::phobosPositionAngle,
    Figure::deimosPositionAngle, Figure::centralMeridian, Figure::subEarthLatitude,
    Figure::polePositionAngle,
};

struct FigureErrors {
    Figure figure;
    std::vector<double> errors;  // magnitudes, one per reference moment, in the figure's unit
};

struct ErrorSummary {
    double median = 0;
    double percentile95 = 0;  // nearest rank: the value below which 95 in 100 lie
    double maximum = 0;
};

// The difference of two angles in degrees, brought into -180..180.
double angleDifference(double a, double b);

// The distance on the sky between two places given by position angle
// (degrees) and separation (arcseconds) from one centre.
double placeDistance(double positionAngleA, double separationA, double positionAngleB,
                     double separationB);

// The model's unrounded figures at each reference moment against the
// reference's, computed as vantrill-table computes them.
std::vector<FigureErrors> compareWithReference(const std::vector<ReferenceMoment>& reference);

ErrorSummary summarise(std::vector<double> errors);

}  // namespace vantrill::table::testing
