/*
 * Turns the moons' and eyepiece's raw quantities into the panel's figures, rounding to whole units
 * or tenths where the panel does and passing the others on unrounded.
 */
#include "figures/panel_figures.hpp"

#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"

namespace vantrill::figures {

using numeric::toSingle;
using numeric::truncate;

namespace {

struct PanelFigureConstants {
    static constexpr double half = 0.5;            // rounds up a truncation
    static constexpr double tenthsPerDegree = 600; // arcminute tenths per degree
    static constexpr double tenths = 10;
};

}  // namespace

double positionAngleWholeDegrees(float positionAngle) {
    // Nothing wraps the result: 359.6 degrees becomes 360, not 0.
    return truncate(positionAngle / ephemeris::bodyConstants.degreesToRadians +
                    PanelFigureConstants::half);
}

float separationWholeArcseconds(float separation) {
    return toSingle(truncate(separation + PanelFigureConstants::half));
}

float limbDistanceInDiameters(float separation, float distance) {
    const double diameter = ephemeris::bodyConstants.marsDiameterAt1Au;
    // The apparent diameter is diameter / distance, so a moon three apparent radii from the centre
    // gives 1. The distance must not be zero.
    return toSingle(((separation - 0.5 * diameter / distance) * distance) / diameter);
}

double subEarthLatitudeDegrees(float subEarthLatitude) {
    return subEarthLatitude / ephemeris::bodyConstants.degreesToRadians;
}

float trueFieldArcminutes(float eyepieceField, float magnification) {
    // No half is added, so tenths are cut off: 45 degrees at 175x gives 154.28, then 154, then
    // 15.4.
    return toSingle(truncate(eyepieceField * PanelFigureConstants::tenthsPerDegree /
                             static_cast<double>(magnification)) /
                    PanelFigureConstants::tenths);
}

float magnificationShown(float magnification) {
    return toSingle(truncate(magnification + PanelFigureConstants::half));
}

}  // namespace vantrill::figures
