/*
 * Answers for the Earth's state at an instant by summing a series fitted to that instant's UT day.
 * The first request for a day samples the full model at its nodes, turns the samples into
 * coefficients and keeps them in the map; later requests for the day only do the sum. As a request
 * may add to the map, calls on one object from several threads need a lock around them.
 */
#include "site/earth_track.hpp"

#include <cmath>

namespace vantrill::site {

namespace {

constexpr double secondsPerDay = 86400;
constexpr double pi = 3.14159265358979323846;

// The state's fields as one list of numbers, and back.
std::array<double, 15> componentsOf(const EarthState& e) {
    // This order must match stateOf, which reads by index. beyondItsYears is no number to fit, so
    // at() carries it separately.
    return {e.heliocentricPosition[0], e.heliocentricPosition[1], e.heliocentricPosition[2],
            e.heliocentricVelocity[0], e.heliocentricVelocity[1], e.heliocentricVelocity[2],
            e.barycentricPosition[0],  e.barycentricPosition[1],  e.barycentricPosition[2],
            e.barycentricVelocity[0],  e.barycentricVelocity[1],  e.barycentricVelocity[2],
            e.x, e.y, e.s};
}

EarthState stateOf(const std::array<double, 15>& c) {
    EarthState e{};
    for (int k = 0; k < 3; ++k) {
        e.heliocentricPosition[k] = c[k];
        e.heliocentricVelocity[k] = c[3 + k];
        e.barycentricPosition[k] = c[6 + k];
        e.barycentricVelocity[k] = c[9 + k];
    }
    e.x = c[12];
    e.y = c[13];
    e.s = c[14];
    return e;
}

}  // namespace

EarthState EarthTrack::at(double utSeconds) {
    constexpr int n = nodesPerDay;
    // floor, not a plain cast, puts instants before 1970 in the right day: -1 s belongs to day -1.
    const auto day = static_cast<std::int64_t>(std::floor(utSeconds / secondsPerDay));
    const double start = double(day) * secondsPerDay;
    auto found = days_.find(day);
    if (found == days_.end()) {
        // The coefficients of the Chebyshev series through the values at
        // the n Chebyshev nodes of the day.
        std::array<std::array<double, 15>, n> values{};
        Day fitted{};
        for (int j = 0; j < n; ++j) {
            // The nodes run from late to early and stay inside the day: j = 0 gives x = 0.98769,
            // some 85868 s after its start.
            const double x = std::cos(pi * (j + 0.5) / n);
            const EarthState node = earthStateAt(start + (x + 1) / 2 * secondsPerDay);
            values[std::size_t(j)] = componentsOf(node);
            // One warning at any node marks the whole day.
            fitted.beyondItsYears = fitted.beyondItsYears || node.beyondItsYears;
        }
        Series& series = fitted.series;
        for (int c = 0; c < components; ++c) {
            for (int k = 0; k < n; ++k) {
                double sum = 0;
                for (int j = 0; j < n; ++j) {
                    // This sum works only with samples taken at exactly the nodes above, in the
                    // same order of j.
                    sum += values[std::size_t(j)][std::size_t(c)] * std::cos(pi * k * (j + 0.5) / n);
                }
                series[std::size_t(c)][std::size_t(k)] = 2.0 / n * sum;
            }
        }
        found = days_.emplace(day, fitted).first;
    }
    // Clenshaw's sum at x in -1..1.
    const double x = 2 * (utSeconds - start) / secondsPerDay - 1;
    std::array<double, 15> result{};
    for (int c = 0; c < components; ++c) {
        const auto& a = found->second.series[std::size_t(c)];
        double b1 = 0;
        double b2 = 0;
        for (int k = n - 1; k >= 1; --k) {
            // Runs from the highest term down, each step using the two before it, so no cosine is
            // needed here.
            const double b0 = 2 * x * b1 - b2 + a[std::size_t(k)];
            b2 = b1;
            b1 = b0;
        }
        // The fit scales all terms by 2 / n, which makes the constant term twice its size; hence
        // the half.
        result[std::size_t(c)] = x * b1 - b2 + a[0] / 2;
    }
    EarthState state = stateOf(result);
    state.beyondItsYears = found->second.beyondItsYears;
    return state;
}

}  // namespace vantrill::site
