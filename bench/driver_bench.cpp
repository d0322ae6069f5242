// One cycle of the program as the main cycle runs it: the incremental
// drawing that follows a clock or animation step, and the full redraw of d.
#include <benchmark/benchmark.h>

#include "driver/main_cycle.hpp"
#include "driver/program_state.hpp"
#include "time/calendar_rollover.hpp"
#include "quiet_display.hpp"

namespace {

using namespace vantrill;
using bench::QuietDisplay;

// Draws the first full picture and hands back its state. Both benchmarks call it before their
// timed loop, so entering graphics mode and the first drawing are not counted.
driver::ProgramState openingState(screen::Console& console) {
    driver::ProgramState state;
    state.observation = {2003, 8, 27, 10, 0};
    state.settings.eyepieceField = 40;
    state.settings.imageScale = 4;
    state.settings.magnification = 1760;
    state.settings.fullRedraw = true;
    console.setGraphicsMode();
    console.setTextColor(6, 0);
    driver::computeAndDraw(console, state);
    return state;
}

void incrementalCycle(benchmark::State& bench) {
    QuietDisplay display;
    screen::Console console(display);
    driver::ProgramState state = openingState(console);
    for (auto _ : bench) {
        // The state carries over, so each cycle draws a later moment than the last. From 10:00 the
        // 60th step brings the minute to 60, which has to be rolled over before the drawing.
        state.observation.minute += 1;
        timekeeping::rollCalendarOver(state.observation);
        driver::computeAndDraw(console, state);
        benchmark::DoNotOptimize(console.screen().raster.pixels.data());
    }
}
BENCHMARK(incrementalCycle);

void fullRedraw(benchmark::State& bench) {
    QuietDisplay display;
    screen::Console console(display);
    driver::ProgramState state = openingState(console);
    for (auto _ : bench) {
        // The flag is set anew for each pass. The loop does not move the observation on, and it
        // calls drawingStep directly rather than computeAndDraw.
        state.settings.fullRedraw = true;
        console.clearScreen();
        driver::drawingStep(console, state);
        benchmark::DoNotOptimize(console.screen().raster.pixels.data());
    }
}
BENCHMARK(fullRedraw);

}  // namespace
