// The Earth's state over the days a night's searches look at, as
// Chebyshev series fitted once a day, so that an instant's sky costs a
// sum of a few terms instead of ERFA's full series.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "site/site_sky.hpp"

namespace vantrill::site {

class EarthTrack {
public:
    // The Earth's state at utSeconds: the day's series (UT days from
    // 1970), fitted the first time the day is asked for to
    // earthStateAt at the day's nodes. Within 1 m of earthStateAt's
    // positions, 1e-9 au/day of its velocities and 1e-12 rad of X, Y and s
    // (the fit's remainder, checked by the tests); beyondItsYears when
    // eraEpv00 warned at any of the day's nodes.
    EarthState at(double utSeconds);

    // The number of Chebyshev nodes a day, and so of earthStateAt calls.
    static constexpr int nodesPerDay = 10;

private:
    static constexpr int components = 15;
    using Series = std::array<std::array<double, nodesPerDay>, components>;
    struct Day {
        Series series;
        bool beyondItsYears = false;  // eraEpv00 warned at one of its nodes
    };
    std::map<std::int64_t, Day> days_;
};

}  // namespace vantrill::site
