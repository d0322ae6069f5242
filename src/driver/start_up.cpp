/*
 * Runs the program from the agreement screen through the first entries into the main cycle, and
 * turns the exception that ends it into a normal return.
 */
#include "driver/start_up.hpp"

#include <memory>

#include "driver/main_cycle.hpp"
#include "driver/date_time_entry.hpp"
#include "driver/usage_agreement.hpp"

namespace vantrill::driver {

void runProgram(screen::Console& console, ProgramState& state) {
    console.clearScreen();
    showUsageAgreement(console);
    observationFromClock(console, state.observation);
    // The start-up scale rule multiplies the scale it finds, so the scale must be 1 before the
    // entry sequence.
    state.settings.imageScale = 1;
    console.setGraphicsMode();
    console.setTextColor(TextColours::foreground, TextColours::background);
    console.clearScreen();
    runEntrySequence(console, state);
    runMainCycle(console, state);
}

void runOnDisplay(screen::Display& display, ProgramState& state) {
    // The console is large (the screen holds its raster): keep it off the stack.
    auto console = std::make_unique<screen::Console>(display);
    // runProgram has no normal return; ProgramEnd unwinds to here, with the console still alive
    // when the display is finished.
    try {
        runProgram(*console, state);
    } catch (const screen::ProgramEnd&) {
    }
    display.finish();
}

}  // namespace vantrill::driver
