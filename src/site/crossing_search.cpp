#include "site/crossing_search.hpp"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <optional>

namespace vantrill::site {

namespace {

constexpr double tolerance = CrossingSearch::toleranceSeconds;

bool isPositive(double value) { return value >= 0; }

struct Sample {
    double t;
    double value;
};

// The crossing in [before, after], whose values have opposite signs, by
// false position with the Illinois halving of the end that stays, each
// step at least half the tolerance inside the bracket, until the bracket
// is one tolerance wide.
double refined(SkySamples& samples, const SkyFunction& f, Sample before, Sample after) {
    const bool risingAtAfter = isPositive(after.value);
    int keptSide = 0;  // -1 when `before` stayed the last time, +1 for `after`
    while (after.t - before.t > tolerance) {
        double t = after.t - after.value * (after.t - before.t) / (after.value - before.value);
        if (!std::isfinite(t)) {
            t = (before.t + after.t) / 2;
        }
        t = std::clamp(t, before.t + tolerance / 2, after.t - tolerance / 2);
        const Sample middle{t, f.value(samples.at(t))};
        if (isPositive(middle.value) == risingAtAfter) {
            after = middle;
            before.value = keptSide == -1 ? before.value / 2 : before.value;
            keptSide = -1;
        } else {
            before = middle;
            after.value = keptSide == 1 ? after.value / 2 : after.value;
            keptSide = 1;
        }
    }
    return (before.t + after.t) / 2;
}

// Brent's search for the least value of g in [a, b], started at the
// sample `start` of it and stopped early at the first negative value when
// stopBelowZero: the least found, to the tolerance.
Sample brentMinimum(const std::function<double(double)>& g, double a, double b, Sample start,
                    bool stopBelowZero) {
    constexpr double golden = 0.3819660112501051;
    constexpr int maximumSteps = 100;
    double x = start.t, w = x, v = x;
    double fx = start.value, fw = fx, fv = fx;
    double d = 0, e = 0;
    for (int step = 0; step < maximumSteps && !(stopBelowZero && !isPositive(fx)); ++step) {
        const double m = (a + b) / 2;
        if (std::fabs(x - m) <= 2 * tolerance - (b - a) / 2) {
            break;
        }
        bool goldenStep = true;
        if (std::fabs(e) > tolerance) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            p = q > 0 ? -p : p;
            q = std::fabs(q);
            const double previous = e;
            e = d;
            if (std::fabs(p) < std::fabs(q * previous / 2) && p > q * (a - x) && p < q * (b - x)) {
                d = p / q;
                goldenStep = false;
                if (x + d - a < 2 * tolerance || b - x - d < 2 * tolerance) {
                    d = std::copysign(tolerance, m - x);
                }
            }
        }
        if (goldenStep) {
            e = x >= m ? a - x : b - x;
            d = golden * e;
        }
        const double u = std::fabs(d) >= tolerance ? x + d : x + std::copysign(tolerance, d);
        const double fu = g(u);
        if (fu <= fx) {
            (u >= x ? a : b) = x;
            v = w, fv = fw, w = x, fw = fx, x = u, fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw, w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return Sample{x, fx};
}

// The turn of f in [a, b] towards 0 from the sign of `middle` (a minimum
// of a positive f, a maximum of a negative one), or an instant past 0.
Sample turn(SkySamples& samples, const SkyFunction& f, double a, double b, Sample middle) {
    const double sign = isPositive(middle.value) ? 1 : -1;
    const auto g = [&](double t) { return sign * f.value(samples.at(t)); };
    const Sample found = brentMinimum(g, a, b, Sample{middle.t, sign * middle.value}, true);
    return Sample{found.t, sign * found.value};
}

// The samples of f over [from, to]: at from, at every whole multiple of
// the step between, and at to.
std::vector<Sample> samplesOf(SkySamples& samples, const SkyFunction& f, double from, double to) {
    std::vector<Sample> grid{Sample{from, f.value(samples.at(from))}};
    for (double k = std::floor(from / f.stepSeconds) + 1;; ++k) {
        const double at = std::min(k * f.stepSeconds, to);
        grid.push_back(Sample{at, f.value(samples.at(at))});
        if (at >= to) {
            break;
        }
    }
    return grid;
}

// Whether the middle of three samples of one sign is where f turns
// towards 0 and may reach it: |f| falls to it and does not fall after it,
// and it lies within the larger difference to its neighbours of 0 (a
// parabola through the three does not fall below the middle by more).
bool mayReachZero(const Sample& before, const Sample& middle, const Sample& after) {
    const double a = std::fabs(before.value);
    const double m = std::fabs(middle.value);
    const double b = std::fabs(after.value);
    return a > m && m <= b && m <= std::max(a - m, b - m);
}

}  // namespace

std::vector<Crossing> findCrossings(SkySamples& samples, const SkyFunction& f, double from,
                                    double to) {
    // The samples lie on whole multiples of the step (and at from and to),
    // the same instants for every search with that step over any span.
    const std::vector<Sample> grid = samplesOf(samples, f, from, to);
    std::vector<Crossing> crossings;
    for (std::size_t k = 1; k < grid.size(); ++k) {
        const Sample& before = grid[k - 1];
        const Sample& middle = grid[k];
        if (isPositive(before.value) != isPositive(middle.value)) {
            crossings.push_back(Crossing{refined(samples, f, before, middle), isPositive(middle.value)});
            continue;
        }
        if (k + 1 == grid.size()) {
            continue;
        }
        const Sample& after = grid[k + 1];
        if (isPositive(after.value) != isPositive(middle.value) ||
            !mayReachZero(before, middle, after)) {
            continue;
        }
        const Sample lowest = turn(samples, f, before.t, after.t, middle);
        if (isPositive(lowest.value) != isPositive(middle.value)) {
            // Into the other sign and back.
            const bool firstRising = !isPositive(middle.value);
            crossings.push_back(Crossing{refined(samples, f, before, lowest), firstRising});
            crossings.push_back(Crossing{refined(samples, f, lowest, after), !firstRising});
        }
    }
    return crossings;
}

Extreme highest(SkySamples& samples, const SkyFunction& f, double from, double to) {
    const std::vector<Sample> grid = samplesOf(samples, f, from, to);
    const auto top = std::max_element(grid.begin(), grid.end(),
                                      [](const Sample& a, const Sample& b) { return a.value < b.value; });
    const double a = top == grid.begin() ? top->t : std::prev(top)->t;
    const double b = std::next(top) == grid.end() ? top->t : std::next(top)->t;
    const auto g = [&](double t) { return -f.value(samples.at(t)); };
    const Sample found = brentMinimum(g, a, b, Sample{top->t, -top->value}, false);
    return Extreme{found.t, -found.value};
}

std::vector<Span> positiveSpans(SkySamples& samples, const SkyFunction& f, double from,
                                double to) {
    std::vector<Span> spans;
    std::optional<double> start;
    if (isPositive(f.value(samples.at(from)))) {
        start = from;
    }
    for (const Crossing& crossing : findCrossings(samples, f, from, to)) {
        if (crossing.rising) {
            start = crossing.utSeconds;
        } else if (start) {
            spans.push_back(Span{*start, crossing.utSeconds});
            start.reset();
        }
    }
    if (start) {
        spans.push_back(Span{*start, to});
    }
    return spans;
}

std::vector<Span> intersection(const std::vector<Span>& a, const std::vector<Span>& b) {
    std::vector<Span> both;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const double from = std::max(a[i].from, b[j].from);
        const double to = std::min(a[i].to, b[j].to);
        if (from < to) {
            both.push_back(Span{from, to});
        }
        (a[i].to < b[j].to ? i : j) += 1;
    }
    return both;
}

}  // namespace vantrill::site
