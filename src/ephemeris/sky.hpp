// The sky of one moment: every record of one full computation, everything
// the picture and the panel show.
#pragma once

#include "ephemeris/mars_ephemeris.hpp"
#include "ephemeris/mars_orientation.hpp"
#include "ephemeris/moon_position.hpp"
#include "ephemeris/sun_position.hpp"
#include "time/observation.hpp"
#include "time/time_arguments.hpp"

namespace vantrill::ephemeris {

struct Sky {
    timekeeping::TimeArguments arguments;
    SunPosition sun;
    MarsEphemeris mars;
    MarsOrientation orientation;
    MoonPosition phobos;
    MoonPosition deimos;
};

// The sky at the observation's moment (UT), every field written.
// In this order: the time arguments, the Sun, Mars' orbit, geocentric Mars
// and the moons' magnitudes, the pole's precession and the meridian angle,
// the globe's orientation, Phobos, then Deimos. Returns for every input,
// finite or not.
Sky computeSky(const timekeeping::Observation& observation);

}  // namespace vantrill::ephemeris
