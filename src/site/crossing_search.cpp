#include "site/crossing_search.hpp"

#include <algorithm>
#include <optional>

namespace vantrill::site {

namespace {

double refined(const std::function<double(double)>& f, double before, double after,
               bool rising) {
    while (after - before > CrossingSearch::toleranceSeconds) {
        const double middle = (before + after) / 2;
        if ((f(middle) >= 0) == rising) {
            after = middle;
        } else {
            before = middle;
        }
    }
    return (before + after) / 2;
}

}  // namespace

std::vector<Crossing> findCrossings(const std::function<double(double)>& f, double from,
                                    double to) {
    std::vector<Crossing> crossings;
    double t = from;
    bool positive = f(t) >= 0;
    while (t < to) {
        const double next = std::min(t + CrossingSearch::sampleSeconds, to);
        const bool nextPositive = f(next) >= 0;
        if (nextPositive != positive) {
            crossings.push_back(Crossing{refined(f, t, next, nextPositive), nextPositive});
        }
        t = next;
        positive = nextPositive;
    }
    return crossings;
}

std::vector<Span> positiveSpans(const std::function<double(double)>& f, double from, double to) {
    std::vector<Span> spans;
    std::optional<double> start;
    if (f(from) >= 0) {
        start = from;
    }
    for (const Crossing& crossing : findCrossings(f, from, to)) {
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

}  // namespace vantrill::site
