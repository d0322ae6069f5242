/*
 * Measures in minutes how far a sky model's events fall from those in a dense, time-ordered
 * reference. For elongations, compareElongationTiming collects the model's events through a
 * callback, takes the reference's from referenceElongations and pairs them by nearest time into
 * signed differences. For disc passages, referencePassages and modelPassages each build a list
 * over the same span and leave the pairing to the caller. summariseTiming reduces a list of
 * minutes to its mean, spread and extremes. The functions share no state, and times go through
 * minuteOf so that both sides count from the same origin.
 */
#include "elongation_timing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "moments/elongation_search.hpp"

namespace vantrill::table::testing {

namespace {

constexpr double secondsPerMinute = 60;

// The east-west offset is the separation times the sine of the position angle, since that angle
// runs from north through east. The absolute value turns a western extreme into a maximum too: 20
// arcseconds at 210 degrees gives 10, not -10.
double measureOf(const ReferenceMoon& moon, moments::ElongationKind kind) {
    return kind == moments::ElongationKind::separation
               ? moon.separation
               : std::abs(moon.separation * std::sin(moon.positionAngle * std::numbers::pi / 180));
}

const ReferenceMoon& moonOf(const ReferenceMoment& moment, moments::Moon moon) {
    return moon == moments::Moon::phobos ? moment.phobos : moment.deimos;
}

// Converts before dividing, so part minutes survive: 90 seconds gives 1.5.
double minuteOf(moments::UtMoment moment) { return static_cast<double>(moment.seconds) / secondsPerMinute; }

}  // namespace

std::vector<ReferenceElongation> referenceElongations(const std::vector<ReferenceMoment>& dense,
                                                      moments::ElongationKind kind) {
    std::vector<ReferenceElongation> found;
    for (const moments::Moon moon : {moments::Moon::phobos, moments::Moon::deimos}) {
        // Both neighbours must exist, so the first and last samples cannot be elongations. Adding
        // to i, instead of subtracting from the unsigned size, keeps an empty list from wrapping
        // round.
        for (std::size_t i = 1; i + 1 < dense.size(); ++i) {
            const double before = measureOf(moonOf(dense[i - 1], moon), kind);
            const double here = measureOf(moonOf(dense[i], moon), kind);
            const double after = measureOf(moonOf(dense[i + 1], moon), kind);
            // Strict on one side only, so that a maximum shared by two samples counts once: in 1,
            // 3, 3, 1 the first 3 passes and the second fails.
            if (!(here > before && here >= after)) {
                continue;
            }
            const double spacing = minuteOf(dense[i + 1].moment) - minuteOf(dense[i].moment);
            const double curvature = before - 2 * here + after;
            // The vertex's offset in sample spacings. Samples 1, 3, 2 have curvature -3 and give
            // 0.5 * (1 - 2) / -3, a sixth of a spacing after the middle one. Given the test above,
            // the offset stays within half a spacing either way; the guard prevents division by
            // zero.
            const double shift = curvature < 0 ? 0.5 * (before - after) / curvature : 0;
            found.push_back({moon, minuteOf(dense[i].moment) + shift * spacing});
        }
    }
    return found;
}

std::vector<TimingErrors> compareElongationTiming(const std::vector<ReferenceMoment>& dense,
                                                  const ephemeris::SkyModel& model) {
    std::vector<TimingErrors> all;
    // Fewer than three samples have no interior one, and front() and back() below need a list that
    // is not empty. The result then has no entries at all, not entries without errors.
    if (dense.size() < 3) {
        return all;
    }
    for (const moments::ElongationKind kind : {moments::ElongationKind::separation, moments::ElongationKind::eastWest}) {
        std::vector<moments::Elongation> found;
        moments::findElongations(model, dense.front().moment, dense.back().moment, kind,
                                 [&found](const moments::Elongation& e) { found.push_back(e); });
        const std::vector<ReferenceElongation> reference = referenceElongations(dense, kind);
        for (const moments::Moon moon : {moments::Moon::phobos, moments::Moon::deimos}) {
            TimingErrors errors{moon, kind, {}};
            const double reach = static_cast<double>(moments::elongationWindowMinutes(moon));
            for (const ReferenceElongation& r : reference) {
                if (r.moon != moon) {
                    continue;
                }
                // Starting at the limit makes it exclusive, because the comparison below is
                // strict. The sign is kept while sizes are compared: with a reach of 100,
                // differences of 120, -30 and 20 leave 20. On a tie the first one found stays.
                double nearest = reach;
                bool matched = false;
                for (const moments::Elongation& e : found) {
                    const double difference = minuteOf(e.positions.moment) - r.minute;
                    if (e.moon == moon && std::abs(difference) < std::abs(nearest)) {
                        nearest = difference;
                        matched = true;
                    }
                }
                // A reference elongation with no model event in reach adds nothing, so the list
                // can be shorter than the reference's.
                if (matched) {
                    errors.minutes.push_back(nearest);
                }
            }
            // Pushed even when nothing matched, so a caller gets an entry for each kind and moon,
            // with the kinds in the outer order.
            all.push_back(std::move(errors));
        }
    }
    return all;
}

namespace {

// The root in [x1, x2] of the parabola through (x0, y0), (x1, y1) and
// (x2, y2), where y1 and y2 differ in sign.
double parabolaRoot(double x0, double y0, double x1, double y1, double x2, double y2) {
    // y = y1 + b (x - x1) + c (x - x1)(x - x2), Newton's divided differences.
    const double b = (y2 - y1) / (x2 - x1);
    // The second divided difference. For (0, -4), (1, -3) and (3, 5), b is 4 and c is (1 - 4) / (0
    // - 3) = 1, which is the parabola x * x - 4. The chord's root is 1.75 and the first Newton
    // step moves it to about 2.018, close to the root 2.
    const double c = ((y0 - y1) / (x0 - x1) - b) / (x0 - x2);
    double x = x1 - y1 / b;  // the chord's root, then Newton's steps on the parabola
    for (int i = 0; i < 20; ++i) {
        const double y = y1 + b * (x - x1) + c * (x - x1) * (x - x2);
        const double slope = b + c * ((x - x1) + (x - x2));
        x -= y / slope;
    }
    return x;
}

}  // namespace

std::vector<DiscPassage> referencePassages(const std::vector<ReferenceMoment>& dense) {
    constexpr double marsEquatorialRadius = 3396.19;  // km
    constexpr double kmPerAu = 149597870.7;
    constexpr double arcsecondsPerRadian = 180 * 3600 / std::numbers::pi;
    std::vector<DiscPassage> passages;
    for (const moments::Moon moon : {moments::Moon::phobos, moments::Moon::deimos}) {
        // The squared separation less the squared radius, arcseconds squared:
        // negative on the disc, and quadratic in time while the moon crosses
        // it in a straight line, as it nearly does.
        const auto outside = [&dense, moon](std::size_t i) {
            // The small-angle size of the disc, taken at each sample's own distance: about 4.68
            // arcseconds at 1 AU.
            const double radius =
                marsEquatorialRadius / (dense[i].distance * kmPerAu) * arcsecondsPerRadian;
            const double separation = moonOf(dense[i], moon).separation;
            return separation * separation - radius * radius;
        };
        double begins = -1;  // none yet: a passage under way at the start is not counted
        // A crossing lies between samples i - 1 and i, and its third sample may be i - 2 or i + 1.
        // The bounds keep both inside the list, so crossings in the first and last intervals are
        // not looked for.
        for (std::size_t i = 2; i + 1 < dense.size(); ++i) {
            const double a = outside(i - 1);
            const double b = outside(i);
            if ((a < 0) == (b < 0)) {
                continue;
            }
            // The third sample on the disc's side of the crossing.
            const std::size_t third = b < 0 ? i + 1 : i - 2;
            const double minute = parabolaRoot(minuteOf(dense[third].moment), outside(third),
                                               minuteOf(dense[i - 1].moment), a,
                                               minuteOf(dense[i].moment), b);
            // Only a departure with a recorded arrival makes a passage. One still open when the
            // samples run out is dropped.
            if (b < 0) {
                begins = minute;
            } else if (begins >= 0) {
                passages.push_back({moon, begins, minute});
                begins = -1;
            }
        }
    }
    return passages;
}

std::vector<DiscPassage> modelPassages(const std::vector<ReferenceMoment>& dense,
                                       const ephemeris::SkyModel& model) {
    std::vector<DiscPassage> passages;
    // The list must not be empty here. The cast drops part minutes, so the model is sampled on
    // whole minutes.
    const auto first = static_cast<std::int64_t>(minuteOf(dense.front().moment));
    const auto last = static_cast<std::int64_t>(minuteOf(dense.back().moment));
    // A passage under way at the start is not counted: it has no beginning.
    std::array<double, 2> begins{-1, -1};
    // Starting as if on the disc stops a moon that is there at the first minute from recording a
    // beginning. If it is off, the unset beginning keeps the departure branch from pushing a
    // passage.
    std::array<bool, 2> wasOn{true, true};
    moments::MomentPositions positions;
    for (std::int64_t minute = first; minute <= last; ++minute) {
        moments::computeMomentPositions(model, moments::UtMoment{minute * 60}, positions);
        const ephemeris::MoonStates states = moments::moonStatesOf(positions);
        for (const moments::Moon moon : {moments::Moon::phobos, moments::Moon::deimos}) {
            // The enumerator indexes both arrays, so the two moons' values must be 0 and 1.
            const auto i = static_cast<std::size_t>(moon);
            const ephemeris::MoonState& s = moon == moments::Moon::phobos ? states.phobos : states.deimos;
            const bool on = s.transit || s.occultation;
            if (on && !wasOn[i]) {
                begins[i] = static_cast<double>(minute);
            } else if (!on && wasOn[i] && begins[i] >= 0) {
                passages.push_back({moon, begins[i], static_cast<double>(minute)});
                begins[i] = -1;
            }
            wasOn[i] = on;
        }
    }
    return passages;
}

TimingSummary summariseTiming(const std::vector<double>& minutes) {
    // An empty list returns the summary's default zeros, which also keeps the division and the
    // dereferences below away from it.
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
    // Divides by one less than the count, the sample form: 1, 2 and 6 have mean 3, squares summing
    // to 14 and a scatter of sqrt(7), about 2.65. A single value gets 0 instead of 0 / 0.
    summary.scatter =
        minutes.size() > 1 ? std::sqrt(squares / static_cast<double>(minutes.size() - 1)) : 0;
    const auto [earliest, latest] = std::minmax_element(minutes.begin(), minutes.end());
    summary.earliest = *earliest;
    summary.latest = *latest;
    return summary;
}

}  // namespace vantrill::table::testing
