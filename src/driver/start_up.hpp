// What runs when the program starts, once: the usage agreement, the defaults
// from the clock, the graphics mode and the first entries;
// then the main cycle, which ends only through the console (Q or a closed
// display), by screen::ProgramEnd.
#pragma once

#include "driver/program_state.hpp"
#include "screen/console.hpp"

namespace vantrill::driver {

struct TextColours {
    static constexpr int foreground = 6;  // every text of the program
    static constexpr int background = 0;
};

[[noreturn]] void runProgram(screen::Console& console, ProgramState& state);

// Runs the program on a console over the display until it ends through that
// console (screen::ProgramEnd), then finishes the display. state is read and
// written by the program and left as the program ended with it.
void runOnDisplay(screen::Display& display, ProgramState& state);

}  // namespace vantrill::driver
