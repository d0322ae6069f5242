/*
 * Measures how far a computed sky lies from the reference and condenses the errors into a median,
 * a 95th percentile and a maximum. A SkyOfMoment hides where the sky comes from;
 * compareWithReference calls it once for each reference moment and appends one error to every
 * figure's list. Two orders must hold: a figure's list stands at the index of its enum value, and
 * entry i of each list belongs to reference moment i. summarise then works on a copy of one list.
 */
#include "accuracy_comparison.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "ephemeris/body_constants.hpp"
#include "moments/moment_positions.hpp"
#include "precise/precise_sky_model.hpp"
#include "time/julian_date.hpp"

namespace vantrill::table::testing {

namespace {

struct Turn {
    static constexpr double degrees = 360;
    static constexpr double half = 180;
};

double radians(double degrees) { return degrees * std::numbers::pi / Turn::half; }

// The angle between two places on the sky, radians in, arcseconds out.
double arcDistance(double a1, double d1, double a2, double d2) {
    // The components of the chord between the two unit vectors. The angle follows from half the
    // chord, which keeps its digits for tiny angles; a cosine would not, as at one arcsecond it
    // differs from 1 by only about 1.2e-11.
    const double x = std::cos(d1) * std::cos(a1) - std::cos(d2) * std::cos(a2);
    const double y = std::cos(d1) * std::sin(a1) - std::cos(d2) * std::sin(a2);
    const double z = std::sin(d1) - std::sin(d2);
    constexpr double arcsecondsPerRadian = 180 * 3600 / std::numbers::pi;
    return 2 * std::asin(std::sqrt(x * x + y * y + z * z) / 2) * arcsecondsPerRadian;
}

}  // namespace

double angleDifference(double a, double b) {
    // fmod keeps the sign of a - b and leaves less than a full turn, so one correction is enough:
    // 359 against 1 gives 358, then -2. Exactly 180 or -180 stays as it is.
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
    // Position angles run from north through east, so the sine gives the east part and the cosine
    // the north part. The sky is treated as flat, which suits separations of arcseconds.
    const double eastA = separationA * std::sin(radians(positionAngleA));
    const double northA = separationA * std::cos(radians(positionAngleA));
    const double eastB = separationB * std::sin(radians(positionAngleB));
    const double northB = separationB * std::cos(radians(positionAngleB));
    return std::hypot(eastA - eastB, northA - northB);
}

SkyOfMoment skyOfModel(const ephemeris::SkyModel& model) {
    // The model is captured by reference and must outlive the returned function.
    return [&model](const ReferenceMoment& moment) {
        moments::MomentPositions positions;
        moments::computeMomentPositions(model, moment.moment, positions);
        return positions.sky;
    };
}

SkyOfMoment preciseSkyAtReferenceTime() {
    return [](const ReferenceMoment& moment) {
        timekeeping::TimeArguments arguments;
        timekeeping::computeTimeArguments(moments::observationOf(moment.moment), arguments);
        // The geometry takes the reference moment's own deltaT, not one from the computed
        // arguments.
        return precise::skyOf(precise::computePreciseGeometry(arguments.julianDate, moment.deltaT),
                              arguments);
    };
}

std::vector<FigureErrors> compareWithReference(const std::vector<ReferenceMoment>& reference,
                                               const SkyOfMoment& skyOf) {
    std::vector<FigureErrors> table;
    // allFigures must list the figures in enum order, because add finds a list by the figure's
    // enum value.
    for (const Figure figure : allFigures) {
        table.push_back(FigureErrors{figure, {}});
    }
    const auto add = [&table](Figure figure, double error) {
        table[static_cast<std::size_t>(figure)].errors.push_back(std::fabs(error));
    };
    for (const ReferenceMoment& sky : reference) {
        const ephemeris::Sky computed = skyOf(sky);
        // For the angles the model gives in radians. The sub-Earth longitude and the pole's
        // position angle are compared without it, as degrees.
        const auto degrees = [](float angle) {
            return angle / ephemeris::bodyConstants.degreesToRadians;
        };
        add(Figure::marsPlace, arcDistance(computed.mars.rightAscension, computed.mars.declination,
                                           radians(sky.rightAscension), radians(sky.declination)));
        const double phobosAngle = degrees(computed.phobos.positionAngle);
        const double deimosAngle = degrees(computed.deimos.positionAngle);
        add(Figure::phobosPlace, placeDistance(phobosAngle, computed.phobos.separation,
                                               sky.phobos.positionAngle, sky.phobos.separation));
        add(Figure::deimosPlace, placeDistance(deimosAngle, computed.deimos.separation,
                                               sky.deimos.positionAngle, sky.deimos.separation));
        add(Figure::phobosPositionAngle, angleDifference(phobosAngle, sky.phobos.positionAngle));
        add(Figure::deimosPositionAngle, angleDifference(deimosAngle, sky.deimos.positionAngle));
        add(Figure::centralMeridian,
            angleDifference(computed.orientation.subEarthLongitude, sky.subEarthLongitude));
        add(Figure::subEarthLatitude,
            degrees(computed.orientation.subEarthLatitude) - sky.subEarthLatitude);
        add(Figure::polePositionAngle,
            angleDifference(computed.orientation.polePositionAngle, sky.polePositionAngle));
        add(Figure::phobosMagnitude, computed.phobos.magnitude - sky.phobos.magnitude);
        add(Figure::deimosMagnitude, computed.deimos.magnitude - sky.deimos.magnitude);
    }
    return table;
}

ErrorSummary summarise(std::vector<double> errors) {
    // An empty list has no median or last element, so callers must pass at least one error.
    assert(!errors.empty());
    // Sorts the function's own copy; the caller's list stays in step with the reference moments.
    std::sort(errors.begin(), errors.end());
    const std::size_t n = errors.size();
    ErrorSummary summary;
    summary.median = n % 2 == 1 ? errors[n / 2] : (errors[n / 2 - 1] + errors[n / 2]) / 2;
    // Nearest rank, counted from 1: 30 errors give 28.5, rounded up to 29, so index 28.
    const auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(n)));
    summary.percentile95 = errors[std::max<std::size_t>(rank, 1) - 1];
    summary.maximum = errors.back();
    return summary;
}

}  // namespace vantrill::table::testing
