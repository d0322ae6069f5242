#include "elongation_timing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "moments/elongation_search.hpp"

namespace vantrill::table::testing {

namespace {

constexpr double secondsPerMinute = 60;

double measureOf(const ReferenceMoon& moon, moments::ElongationKind kind) {
    return kind == moments::ElongationKind::separation
               ? moon.separation
               : std::abs(moon.separation * std::sin(moon.positionAngle * std::numbers::pi / 180));
}

const ReferenceMoon& moonOf(const ReferenceMoment& moment, moments::Moon moon) {
    return moon == moments::Moon::phobos ? moment.phobos : moment.deimos;
}

double minuteOf(moments::UtMoment moment) { return static_cast<double>(moment.seconds) / secondsPerMinute; }

}  // namespace

std::vector<ReferenceElongation> referenceElongations(const std::vector<ReferenceMoment>& dense,
                                                      moments::ElongationKind kind) {
    std::vector<ReferenceElongation> found;
    for (const moments::Moon moon : {moments::Moon::phobos, moments::Moon::deimos}) {
        for (std::size_t i = 1; i + 1 < dense.size(); ++i) {
            const double before = measureOf(moonOf(dense[i - 1], moon), kind);
            const double here = measureOf(moonOf(dense[i], moon), kind);
            const double after = measureOf(moonOf(dense[i + 1], moon), kind);
            if (!(here > before && here >= after)) {
                continue;
            }
            const double spacing = minuteOf(dense[i + 1].moment) - minuteOf(dense[i].moment);
            const double curvature = before - 2 * here + after;
            const double shift = curvature < 0 ? 0.5 * (before - after) / curvature : 0;
            found.push_back({moon, minuteOf(dense[i].moment) + shift * spacing});
        }
    }
    return found;
}

std::vector<TimingErrors> compareElongationTiming(const std::vector<ReferenceMoment>& dense) {
    std::vector<TimingErrors> all;
    if (dense.size() < 3) {
        return all;
    }
    for (const moments::ElongationKind kind : {moments::ElongationKind::separation, moments::ElongationKind::eastWest}) {
        std::vector<moments::Elongation> model;
        moments::findElongations(ephemeris::classicSkyModel(), dense.front().moment, dense.back().moment, kind,
                        [&model](const moments::Elongation& e) { model.push_back(e); });
        const std::vector<ReferenceElongation> reference = referenceElongations(dense, kind);
        for (const moments::Moon moon : {moments::Moon::phobos, moments::Moon::deimos}) {
            TimingErrors errors{moon, kind, {}};
            const double reach = static_cast<double>(moments::elongationWindowMinutes(moon));
            for (const ReferenceElongation& r : reference) {
                if (r.moon != moon) {
                    continue;
                }
                double nearest = reach;
                bool matched = false;
                for (const moments::Elongation& e : model) {
                    const double difference = minuteOf(e.positions.moment) - r.minute;
                    if (e.moon == moon && std::abs(difference) < std::abs(nearest)) {
                        nearest = difference;
                        matched = true;
                    }
                }
                if (matched) {
                    errors.minutes.push_back(nearest);
                }
            }
            all.push_back(std::move(errors));
        }
    }
    return all;
}

TimingSummary summariseTiming(const std::vector<double>& minutes) {
    TimingSummary summary;
    if (minutes.empty()) {
        return summary;
    }
    double sum = 0;
    for (const double m : minutes) {
        sum += m;
    }
    summary.mean = sum / static_cast<double>(minutes.size());
    double squares = 0;
    for (const double m : minutes) {
        squares += (m - summary.mean) * (m - summary.mean);
    }
    summary.scatter =
        minutes.size() > 1 ? std::sqrt(squares / static_cast<double>(minutes.size() - 1)) : 0;
    const auto [earliest, latest] = std::minmax_element(minutes.begin(), minutes.end());
    summary.earliest = *earliest;
    summary.latest = *latest;
    return summary;
}

}  // namespace vantrill::table::testing
