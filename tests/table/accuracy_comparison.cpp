#include "accuracy_comparison.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "ephemeris/body_constants.hpp"
#include "moments/moment_positions.hpp"

namespace vantrill::table::testing {

namespace {

struct Turn {
    static constexpr double degrees = 360;
    static constexpr double half = 180;
};

double radians(double degrees) { return degrees * std::numbers::pi / Turn::half; }

}  // namespace

double angleDifference(double a, double b) {
    double difference = std::fmod(a - b, Turn::degrees);
    if (difference > Turn::half) {
        difference -= Turn::degrees;
    } else if (difference < -Turn::half) {
        difference += Turn::degrees;
    }
    return difference;
}

double placeDistance(double positionAngleA, double separationA, double positionAngleB,
                     double separationB) {
    const double eastA = separationA * std::sin(radians(positionAngleA));
    const double northA = separationA * std::cos(radians(positionAngleA));
    const double eastB = separationB * std::sin(radians(positionAngleB));
    const double northB = separationB * std::cos(radians(positionAngleB));
    return std::hypot(eastA - eastB, northA - northB);
}

std::vector<FigureErrors> compareWithReference(const std::vector<ReferenceMoment>& reference) {
    std::vector<FigureErrors> table;
    for (const Figure figure : allFigures) {
        table.push_back(FigureErrors{figure, {}});
    }
    const auto add = [&table](Figure figure, double error) {
        table[static_cast<std::size_t>(figure)].errors.push_back(std::fabs(error));
    };
    moments::MomentPositions model;
    for (const ReferenceMoment& sky : reference) {
        moments::computeMomentPositions(ephemeris::classicSkyModel(), sky.moment, model);
        const auto degrees = [](float angle) {
            return angle / ephemeris::bodyConstants.degreesToRadians;
        };
        const double phobosAngle = degrees(model.sky.phobos.positionAngle);
        const double deimosAngle = degrees(model.sky.deimos.positionAngle);
        add(Figure::phobosPlace, placeDistance(phobosAngle, model.sky.phobos.separation,
                                               sky.phobos.positionAngle, sky.phobos.separation));
        add(Figure::deimosPlace, placeDistance(deimosAngle, model.sky.deimos.separation,
                                               sky.deimos.positionAngle, sky.deimos.separation));
        add(Figure::phobosPositionAngle, angleDifference(phobosAngle, sky.phobos.positionAngle));
        add(Figure::deimosPositionAngle, angleDifference(deimosAngle, sky.deimos.positionAngle));
        add(Figure::centralMeridian,
            angleDifference(model.sky.orientation.subEarthLongitude, sky.subEarthLongitude));
        add(Figure::subEarthLatitude,
            degrees(model.sky.orientation.subEarthLatitude) - sky.subEarthLatitude);
        add(Figure::polePositionAngle,
            angleDifference(model.sky.orientation.polePositionAngle, sky.polePositionAngle));
    }
    return table;
}

ErrorSummary summarise(std::vector<double> errors) {
    assert(!errors.empty());
    std::sort(errors.begin(), errors.end());
    const std::size_t n = errors.size();
    ErrorSummary summary;
    summary.median = n % 2 == 1 ? errors[n / 2] : (errors[n / 2 - 1] + errors[n / 2]) / 2;
    const auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(n)));
    summary.percentile95 = errors[std::max<std::size_t>(rank, 1) - 1];
    summary.maximum = errors.back();
    return summary;
}

}  // namespace vantrill::table::testing
