// How far the model's figures lie from the reference positions: the error
// of each figure at every reference moment, and their summary.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ephemeris/sky_model.hpp"

#include "reference_sky.hpp"

namespace vantrill::table::testing {

enum class Figure {
    marsPlace,             // arcseconds on the sky: Mars' own apparent place
    phobosPlace,           // arcseconds on the sky, relative to Mars' centre
    deimosPlace,
    phobosPositionAngle,   // degrees
    deimosPositionAngle,
    centralMeridian,       // degrees, the sub-Earth longitude
    subEarthLatitude,      // degrees
    polePositionAngle,     // degrees
    phobosMagnitude,       // magnitudes
    deimosMagnitude,
};

inline constexpr Figure allFigures[] = {
    Figure::marsPlace,         Figure::phobosPlace,       Figure::deimosPlace,      Figure::phobosPositionAngle,
    Figure::deimosPositionAngle, Figure::centralMeridian, Figure::subEarthLatitude,
    Figure::polePositionAngle, Figure::phobosMagnitude,  Figure::deimosMagnitude,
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

// The sky that a model gives for a reference moment.
using SkyOfMoment = std::function<ephemeris::Sky(const ReferenceMoment&)>;

// The model's sky as vantrill-table computes it (computeMomentPositions).
SkyOfMoment skyOfModel(const ephemeris::SkyModel& model);

// The precise model's sky at the reference's own TT (its Delta T), which
// leaves out the difference of the two Delta T conventions: up to 6 s in
// 2026, where the reference's polynomial runs ahead of the leap seconds.
SkyOfMoment preciseSkyAtReferenceTime();

// The sky's unrounded figures at each reference moment against the
// reference's; the classic model's as vantrill-table computes them unless
// another sky is given.
std::vector<FigureErrors> compareWithReference(const std::vector<ReferenceMoment>& reference,
                                               const SkyOfMoment& skyOf = skyOfModel(
                                                   ephemeris::classicSkyModel()));

ErrorSummary summarise(std::vector<double> errors);

}  // namespace vantrill::table::testing
