// One full computation of a moment, exactly as the interactive view makes it.
#pragma once

#include "ephemeris/body_constants.hpp"
#include "ephemeris/moon_position.hpp"
#include "ephemeris/sky.hpp"
#include "ephemeris/sky_model.hpp"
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
    const ephemeris::SkyModel* model = &ephemeris::classicSkyModel();  // the model that computed sky

    const ephemeris::MoonPosition& moon(Moon which) const {
        return which == Moon::phobos ? sky.phobos : sky.deimos;
    }
};

// Builds the Observation of the moment (observationOf) and runs the model's
// full computation on it (SkyModel::computeSky), rewriting every record;
// with the classic model exactly the view's computation.
void computeMomentPositions(const ephemeris::SkyModel& model, UtMoment moment,
                            MomentPositions& positions);

// Both moons' states at the moment, from the model that computed it.
inline ephemeris::MoonStates moonStatesOf(const MomentPositions& positions) {
    return positions.model->computeMoonStates(positions.sky);
}

}  // namespace vantrill::moments
