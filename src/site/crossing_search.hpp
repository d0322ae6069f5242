// Finding the moments when a smooth function of the site's sky changes its
// sign: sampled on a step fitted to the function, every sign change between
// two samples and every turn of the function towards 0 between them
// (a grazing rise or set) refined to the second.
#pragma once

#include <functional>
#include <vector>

#include "site/sky_samples.hpp"

namespace vantrill::site {

struct Crossing {
    double utSeconds;  // when the function passes 0, within half a second
    bool rising;       // from negative to positive
};

// A function of the sky searched for its sign changes. stepSeconds is
// fitted to it: short enough that the function turns (has a minimum or a
// maximum) at most once in two steps, so that every turn shows in the
// samples. Functions with the same step share their samples.
struct SkyFunction {
    std::function<double(const SiteSky&)> value;
    double stepSeconds;
};

struct CrossingSearch {
    static constexpr double toleranceSeconds = 1;  // the last bracket of a crossing
};

// Every sign change of f over [from, to] (seconds of UT), in time order.
// f is sampled at from, at every whole multiple of f.stepSeconds (from
// 1970) between, and at to: searches with one step share their instants. A sign change
// between two samples is refined by false position (Illinois) to a bracket
// of a second. Where three samples of one sign turn towards 0 and the
// middle one lies within the neighbours' difference of 0, the turn is
// found to the second (Brent's search); when it passes 0 the function
// crosses twice, and both crossings are refined. A value of exactly 0
// counts as positive. The sky of each instant comes from samples.
std::vector<Crossing> findCrossings(SkySamples& samples, const SkyFunction& f, double from,
                                    double to);

// The greatest value of f over [from, to] and when: the greatest sample,
// refined to the second by Brent's search between its neighbours.
struct Extreme {
    double utSeconds;
    double value;
};
Extreme highest(SkySamples& samples, const SkyFunction& f, double from, double to);

// The spans of [from, to] where f is 0 or more, from its crossings.
struct Span {
    double from;  // seconds of UT
    double to;
};
std::vector<Span> positiveSpans(SkySamples& samples, const SkyFunction& f, double from,
                                double to);

// The spans that lie in both a and b (each in time order, not
// overlapping), in time order; spans that only touch give none.
std::vector<Span> intersection(const std::vector<Span>& a, const std::vector<Span>& b);

}  // namespace vantrill::site
