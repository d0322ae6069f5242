// Setting the moment: the defaults from the clock, the introduction with the
// five date and time entries and the eyepiece question, and the entry of the
// animation increment.
#pragma once

#include "driver/driver_mode.hpp"
#include "screen/console.hpp"
#include "time/observation.hpp"
#include "view/view_settings.hpp"

namespace vantrill::driver {

// Fills every field from one reading of the console's clock, which keeps
// Universal Time: the date and the time to the minute, as the clock's texts
// show them (the seconds rounded first, so that 12:40:59.7 reads 12:41).
void observationFromClock(screen::Console& console, timekeeping::Observation& observation);

// The introduction screen, the five entries offering the moment in force,
// the eyepiece question and the start-up scale rule; ends on a cleared screen
// with a full redraw due. acceptField decides which eyepiece fields are taken
// (after an empty entry or 0 has become 40); a refused one is asked again.
void runEntrySequence(screen::Console& console, timekeeping::Observation& observation,
                      view::ViewSettings& settings, const screen::EntryAcceptance& acceptField);

// The increment screen: hours and minutes added at each animation step,
// into the mode; the settings get a full redraw.
void enterTimeIncrement(screen::Console& console, DriverMode& mode, view::ViewSettings& settings);

}  // namespace vantrill::driver
