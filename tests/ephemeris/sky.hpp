// The body constants and every record of one full computation, for the
// ephemeris tests.
#pragma once

#include "ephemeris/compute_positions.hpp"

namespace vantrill::ephemeris {

// The body constants as the start-up sets them.
inline BodyConstants constants() {
    BodyConstants c;
    initBodyConstants(c);
    return c;
}

struct Sky {
    BodyConstants constants;
    timekeeping::TimeArguments arguments;
    SunPosition sun;
    MarsEphemeris mars;
    MarsOrientation orientation;
    MoonPosition phobos;
    MoonPosition deimos;

    static Sky at(const timekeeping::Observation& observation) {
        Sky sky;
        initBodyConstants(sky.constants);
        computePositions(observation, sky.constants, sky.arguments, sky.sun, sky.mars,
                         sky.orientation, sky.phobos, sky.deimos);
        return sky;
    }
};

}  // namespace vantrill::ephemeris
