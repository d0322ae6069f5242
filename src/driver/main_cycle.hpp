// The main cycle: compute, draw, then passes over the keyboard and the clock
// until a command or a time step calls for the next computation or drawing.
#pragma once

#include "driver/program_state.hpp"
#include "screen/console.hpp"

namespace vantrill::driver {

// The entry sequence, taking only eyepiece fields that leave a picture and
// a panel that can be shown.
void runEntrySequence(screen::Console& console, ProgramState& state);

// One full computation of the moment, then the drawing step.
void computeAndDraw(screen::Console& console, ProgramState& state);

// The picture and the panel for the positions last computed; then the
// clock's minute is recorded and the full-redraw flag cleared.
void drawingStep(screen::Console& console, ProgramState& state);

// One pass over the keyboard and the clock. Q ends the program (through
// the console, which throws screen::ProgramEnd).
void pollCommands(screen::Console& console, ProgramState& state);

// Animation: asks for the increment when it has not been asked since
// animation began, adds it, rolls the calendar over and recomputes.
void advanceAnimation(screen::Console& console, ProgramState& state);

// Clock following: two minutes on once the wall clock's minute, counted
// within the hour, has moved on by two or more since the last drawing.
void followClock(screen::Console& console, ProgramState& state);

// Starts with computeAndDraw and repeats pollCommands until Q.
[[noreturn]] void runMainCycle(screen::Console& console, ProgramState& state);

}  // namespace vantrill::driver
