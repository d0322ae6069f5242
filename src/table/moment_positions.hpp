// One full computation of a moment, exactly as the interactive view makes it.
#pragma once

#include "ephemeris/body_constants.hpp"
#include "ephemeris/mars_ephemeris.hpp"
#include "ephemeris/mars_orientation.hpp"
#include "ephemeris/moon_position.hpp"
#include "ephemeris/sun_position.hpp"
#include "table/ut_moment.hpp"
#include "time/observation.hpp"
#include "time/time_arguments.hpp"

namespace vantrill::table {

enum class Moon { phobos, deimos };

// The records of the computation for one moment of UT.
struct MomentPositions {
    UtMoment moment;
    timekeeping::Observation observation;  // as the five entries would hold it
    timekeeping::TimeArguments arguments;
    ephemeris::SunPosition sun;
    ephemeris::MarsEphemeris mars;
    ephemeris::MarsOrientation orientation;
    ephemeris::MoonPosition phobos;
    ephemeris::MoonPosition deimos;

    const ephemeris::MoonPosition& moon(Moon which) const {
        return which == Moon::phobos ? phobos : deimos;
    }
};

// Builds the Observation of the moment (observationOf) and runs the view's
// full computation on it (computePositions), rewriting every record.
void computeMomentPositions(UtMoment moment, const ephemeris::BodyConstants& constants,
                            MomentPositions& positions);

}  // namespace vantrill::table
