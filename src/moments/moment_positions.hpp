// One full computation of a moment, exactly as the interactive view makes it.
#pragma once

#include "ephemeris/sky.hpp"
#include "moments/ut_moment.hpp"
#include "time/observation.hpp"

namespace vantrill::moments {

enum class Moon { phobos, deimos };

// The records of the computation for one moment of UT.
struct MomentPositions {
    UtMoment moment;
    timekeeping::Observation observation;  // as the five entries would hold it
    ephemeris::Sky sky;

    const ephemeris::MoonPosition& moon(Moon which) const {
        return which == Moon::phobos ? sky.phobos : sky.deimos;
    }
};

// Builds the Observation of the moment (observationOf) and runs the view's
// full computation on it (computeSky), rewriting every record.
void computeMomentPositions(UtMoment moment, MomentPositions& positions);

}  // namespace vantrill::moments
