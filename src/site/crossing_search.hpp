// Finding the moments when a smooth function of time changes its sign.
#pragma once

#include <functional>
#include <vector>

namespace vantrill::site {

struct Crossing {
    double utSeconds;  // when the function passes 0, to about a second
    bool rising;       // from negative to positive
};

struct CrossingSearch {
    static constexpr double sampleSeconds = 300;    // between the samples
    static constexpr double toleranceSeconds = 0.5; // of each refined crossing
};

// Every sign change of f over [from, to] (seconds of UT), in time order:
// f is sampled every CrossingSearch::sampleSeconds (and at to), and each
// change between two samples is refined by bisection. A change that comes
// and goes between two samples is missed: f must not return to its sign
// within 5 minutes (true of the altitudes here except a grazing pass).
// A sample of exactly 0 counts as positive.
std::vector<Crossing> findCrossings(const std::function<double(double)>& f, double from,
                                    double to);

// The spans of [from, to] where f is 0 or more, from its crossings.
struct Span {
    double from;  // seconds of UT
    double to;
};
std::vector<Span> positiveSpans(const std::function<double(double)>& f, double from, double to);

}  // namespace vantrill::site
