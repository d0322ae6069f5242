#include "driver/start_up.hpp"

#include "driver/main_cycle.hpp"
#include "driver/date_time_entry.hpp"
#include "driver/usage_agreement.hpp"

namespace vantrill::driver {

void runProgram(screen::Console& console, ProgramState& state) {
    console.clearScreen();
    showUsageAgreement(console);
    observationFromClock(console, state.observation);
    state.settings.imageScale = 1;
    console.setGraphicsMode();
    console.setTextColor(TextColours::foreground, TextColours::background);
    console.clearScreen();
    runEntrySequence(console, state);
    runMainCycle(console, state);
}

}  // namespace vantrill::driver
