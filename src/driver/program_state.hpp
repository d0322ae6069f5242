// Every record the program keeps: created at start, alive for the whole run,
// read and written in place by each step of the main cycle.
#pragma once

#include "driver/driver_mode.hpp"
#include "ephemeris/sky.hpp"
#include "ephemeris/sky_model.hpp"
#include "time/observation.hpp"
#include "view/draw_view.hpp"
#include "view/view_geometry.hpp"
#include "view/view_settings.hpp"

namespace vantrill::driver {

struct ProgramState {
    const ephemeris::SkyModel* model = &ephemeris::classicSkyModel();  // fixed for the run
    timekeeping::Observation observation;
    view::ViewSettings settings;
    DriverMode mode;
    ephemeris::Sky sky;
    view::ViewGeometry geometry;
    view::ViewMemory memory;
};

}  // namespace vantrill::driver
