// One full computation of a moment, exactly as the interactive view makes it.
#pragma once

#include "ephemeris/body_constants.hpp"
#include "ephemeris/moon_position.hpp"
#include "ephemeris/sky.hpp"
#include "moments/ut_moment.hpp"
#include "time/observation.hpp"

namespace vantrill::moments {

enum class Moon { phobos, deimos };

// The model's orbit elements of the moon.
inline const ephemeris::MoonElements& elementsOf(Moon moon) {
    return moon == Moon::phobos ? ephemeris::phobosElements : ephemeris::deimosElements;
}

// The radius of the moon's orbit seen from 1 AU, arcseconds (single).
inline float orbitRadiusAt1AuOf(Moon moon) {
    return moon == Moon::phobos ? ephemeris::bodyConstants.phobosDistanceAt1Au
                                : ephemeris::bodyConstants.deimosDistanceAt1Au;
}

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
