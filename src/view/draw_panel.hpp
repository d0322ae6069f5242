// The data panel: the figures around the telescope picture.
#pragma once

#include "ephemeris/body_constants.hpp"
#include "ephemeris/mars_ephemeris.hpp"
#include "ephemeris/mars_orientation.hpp"
#include "ephemeris/moon_position.hpp"
#include "screen/console.hpp"
#include "time/observation.hpp"
#include "view/view_settings.hpp"

namespace vantrill::view {

// Writes the moment, the moons' and Mars' figures on every drawing, and the
// static texts (field of view, magnification, eyepiece, command line) when
// settings.fullRedraw is set. Clears nothing.
void drawPanel(const timekeeping::Observation& observation, const ViewSettings& settings,
               const ephemeris::BodyConstants& constants,
               const ephemeris::MarsEphemeris& mars,
               const ephemeris::MarsOrientation& orientation,
               const ephemeris::MoonPosition& phobos, const ephemeris::MoonPosition& deimos,
               screen::Console& console);

}  // namespace vantrill::view
