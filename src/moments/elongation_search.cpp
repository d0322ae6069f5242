#include "moments/elongation_search.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "ephemeris/body_constants.hpp"
#include "ephemeris/moon_position.hpp"
#include "moments/elongation_kind.hpp"
#include "numeric/integer_division.hpp"
#include "numeric/rounding.hpp"

namespace vantrill::moments {

namespace {

using numeric::floorDivide;

struct SearchConstants {
    static constexpr std::int64_t coarseStep = 10;  // minutes between first-pass samples
    static constexpr double minutesPerDay = 1440;
    static constexpr double degreesPerTurn = 360;
};

// How far around a leading sample the minutes are scanned. The scan grows
// by `margin` minutes while the best minute lies within `margin` of one of
// its ends: the margin outlasts the mean longitude's longest step (about 7
// minutes for either moon by 2100) and the drift of the separation with
// Mars' distance meanwhile.
struct ScanReach {
    std::int64_t initial;  // minutes on either side of the sample
    std::int64_t margin;   // minutes
};

ScanReach scanReach(Moon moon) {
    return moon == Moon::phobos ? ScanReach{24, 15} : ScanReach{40, 30};
}

UtMoment momentOfMinute(std::int64_t minute) {
    return UtMoment{minute * timekeeping::CivilLimits::secondsPerMinute};
}

struct Sample {
    std::int64_t minute = 0;
    double measure = 0;  // arcseconds
};

// The last 2h + 1 first-pass samples of one moon, h samples spanning its
// window; decides whether the middle one leads them all.
class SampleWindow {
public:
    explicit SampleWindow(std::int64_t halfWidth)
        : samples_(static_cast<std::size_t>(2 * halfWidth + 1)) {}

    void push(const Sample& sample) {
        samples_[next_] = sample;
        next_ = (next_ + 1) % samples_.size();
        count_ = std::min(count_ + 1, samples_.size());
    }

    bool full() const { return count_ == samples_.size(); }

    const Sample& middle() const { return at(samples_.size() / 2); }

    // Greater than every earlier sample and not smaller than every later one.
    bool middleLeads() const {
        const std::size_t half = samples_.size() / 2;
        const double lead = middle().measure;
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            const double other = at(i).measure;
            if ((i < half && other >= lead) || (i > half && other > lead)) {
                return false;
            }
        }
        return true;
    }

private:
    // The i-th oldest sample.
    const Sample& at(std::size_t i) const { return samples_[(next_ + i) % samples_.size()]; }

    std::vector<Sample> samples_;
    std::size_t next_ = 0;
    std::size_t count_ = 0;
};

class ElongationSearch {
public:
    ElongationSearch(const ephemeris::SkyModel& model, std::int64_t firstMinute,
                     std::int64_t lastMinute, ElongationKind kind,
                     const std::function<void(const Elongation&)>& report,
                     const std::function<void(UtMoment)>& reached)
        : model_(model),
          firstMinute_(firstMinute),
          lastMinute_(lastMinute),
          kind_(kind),
          report_(report),
          reached_(reached),
          moons_{MoonState{Moon::phobos}, MoonState{Moon::deimos}} {}

    void run() {
        const std::int64_t lead = 2 * elongationWindowMinutes(Moon::deimos) +
                                  SearchConstants::coarseStep;
        const std::int64_t start =
            floorDivide(firstMinute_ - lead, SearchConstants::coarseStep) * SearchConstants::coarseStep;
        for (std::int64_t minute = start; minute <= lastMinute_ + lead;
             minute += SearchConstants::coarseStep) {
            computeMomentPositions(model_, momentOfMinute(minute), sample_);
            for (MoonState& state : moons_) {
                takeSample(state, Sample{minute, measureOf(sample_, state.moon)});
            }
            emitSettled(minute);
            if (reached_) {
                reached_(momentOfMinute(minute));
            }
        }
        for (const Elongation& elongation : pending_) {
            report_(elongation);
        }
    }

private:
    struct MoonState {
        explicit MoonState(Moon which)
            : moon(which),
              window(elongationWindowMinutes(which)),
              samples((window + SearchConstants::coarseStep - 1) / SearchConstants::coarseStep) {}
        Moon moon;
        std::int64_t window;
        SampleWindow samples;
        std::int64_t lastFound = std::numeric_limits<std::int64_t>::min();
    };

    void takeSample(MoonState& state, const Sample& sample) {
        state.samples.push(sample);
        if (!state.samples.full()) {
            return;
        }
        const Sample& middle = state.samples.middle();
        const bool nearRange = middle.minute >= firstMinute_ - state.window &&
                               middle.minute <= lastMinute_ + state.window;
        if (nearRange && state.samples.middleLeads()) {
            scanAround(state, middle.minute);
        }
    }

    // Finds the first minute of the greatest separation around a leading
    // sample and keeps it when it lies in the range.
    void scanAround(MoonState& state, std::int64_t sampleMinute) {
        const ScanReach reach = scanReach(state.moon);
        std::int64_t low = sampleMinute - reach.initial;
        std::int64_t high = sampleMinute + reach.initial;
        std::int64_t best = low;
        double bestMeasure = -1;
        scanMinutes(state.moon, low, high, best, bestMeasure);
        while (best - low < reach.margin && sampleMinute - low < state.window) {
            scanMinutes(state.moon, low - reach.margin, low - 1, best, bestMeasure);
            low -= reach.margin;
        }
        while (high - best < reach.margin && high - sampleMinute < state.window) {
            scanMinutes(state.moon, high + 1, high + reach.margin, best, bestMeasure);
            high += reach.margin;
        }
        if (best < firstMinute_ || best > lastMinute_ || best <= state.lastFound) {
            return;
        }
        state.lastFound = best;
        Elongation elongation;
        elongation.moon = state.moon;
        computeMomentPositions(model_, momentOfMinute(best), elongation.positions);
        elongation.side = sideOf(elongation.positions.moon(state.moon));
        pending_.insert(std::upper_bound(pending_.begin(), pending_.end(), elongation, earlier),
                        elongation);
    }

    // Scans the minutes from low to high; a minute takes the lead only with
    // a greater measure, or with an equal one before the present leader.
    void scanMinutes(Moon moon, std::int64_t low, std::int64_t high, std::int64_t& best,
                     double& bestMeasure) {
        for (std::int64_t minute = low; minute <= high; ++minute) {
            computeMomentPositions(model_, momentOfMinute(minute), scan_);
            const double measure = measureOf(scan_, moon);
            if (measure > bestMeasure || (measure == bestMeasure && minute < best)) {
                best = minute;
                bestMeasure = measure;
            }
        }
    }

    double measureOf(const MomentPositions& positions, Moon moon) const {
        return elongationMeasure(positions.moon(moon), kind_);
    }

    // Reports the elongations that no later sample can precede: a moon's
    // next leading sample lies about a window before the sample that tests
    // it, and its scan reaches at most a window further back.
    void emitSettled(std::int64_t sampleMinute) {
        std::int64_t settled = sampleMinute;
        for (const MoonState& state : moons_) {
            settled = std::min(settled, sampleMinute - 3 * state.window);
        }
        while (!pending_.empty() && pending_.front().positions.moment.seconds <
                                        momentOfMinute(settled).seconds) {
            report_(pending_.front());
            pending_.erase(pending_.begin());
        }
    }

    static bool earlier(const Elongation& a, const Elongation& b) {
        if (a.positions.moment != b.positions.moment) {
            return a.positions.moment < b.positions.moment;
        }
        return a.moon == Moon::phobos && b.moon == Moon::deimos;
    }

    const ephemeris::SkyModel& model_;
    std::int64_t firstMinute_;
    std::int64_t lastMinute_;
    ElongationKind kind_;
    const std::function<void(const Elongation&)>& report_;
    const std::function<void(UtMoment)>& reached_;
    std::array<MoonState, 2> moons_;
    std::vector<Elongation> pending_;  // a few at a time, in time order
    MomentPositions sample_;
    MomentPositions scan_;
};

}  // namespace

std::int64_t elongationWindowMinutes(Moon moon) {
    const double periodMinutes = SearchConstants::degreesPerTurn / elementsOf(moon).meanMotion *
                                 SearchConstants::minutesPerDay;
    return numeric::saturatingCast<std::int64_t>(numeric::floorOf(periodMinutes / 4));
}

Side sideOf(const ephemeris::MoonPosition& moon) {
    return moon.positionAngle < ephemeris::bodyConstants.pi ? Side::east : Side::west;
}

void findElongations(const ephemeris::SkyModel& model, UtMoment from, UtMoment to,
                     ElongationKind kind,
                     const std::function<void(const Elongation&)>& report,
                     const std::function<void(UtMoment)>& reached) {
    const std::int64_t firstMinute =
        -floorDivide(-from.seconds, timekeeping::CivilLimits::secondsPerMinute);
    const std::int64_t lastMinute =
        floorDivide(to.seconds, timekeeping::CivilLimits::secondsPerMinute);
    if (firstMinute > lastMinute) {
        return;
    }
    ElongationSearch(model, firstMinute, lastMinute, kind, report, reached).run();
}

}  // namespace vantrill::moments
