// Every record the program keeps: created at start, alive for the whole run,
// read and written in place by each step of the main cycle.
#pragma once

#include "ephemeris/body_constants.hpp"
#include "ephemeris/mars_ephemeris.hpp"
#include "ephemeris/mars_orientation.hpp"
#include "ephemeris/moon_position.hpp"
#include "ephemeris/sun_position.hpp"
#include "time/observation.hpp"
#include "time/time_arguments.hpp"
#include "view/draw_view.hpp"
#include "view/view_geometry.hpp"
#include "view/view_settings.hpp"

namespace vantrill::driver {

struct ProgramState {
    timekeeping::Observation observation;
    timekeeping::TimeArguments arguments;
    view::ViewSettings settings;
    ephemeris::BodyConstants constants;
    ephemeris::SunPosition sun;
    ephemeris::MarsEphemeris mars;
    ephemeris::MarsOrientation orientation;
    ephemeris::MoonPosition phobos;
    ephemeris::MoonPosition deimos;
    view::ViewGeometry geometry;
    view::ViewMemory memory;
};

}  // namespace vantrill::driver
