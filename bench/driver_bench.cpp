// One cycle of the program as the main cycle runs it: the incremental
// drawing that follows a clock or animation step, and the full redraw of d.
#include <benchmark/benchmark.h>

#include "driver/main_cycle.hpp"
#include "driver/program_state.hpp"
#include "ephemeris/body_constants.hpp"
#include "time/calendar_rollover.hpp"

namespace {

using namespace vantrill;

// A display that shows nothing and always reads the same moment.
class QuietDisplay final : public screen::Display {
public:
    void present(const screen::Screen&) override {}
    screen::KeyEvent readKey(screen::KeyWait) override { return {}; }
    screen::LocalDateTime now() override { return {2003, 8, 27, 10, 0, 0}; }
    void finish() override {}
};

driver::ProgramState openingState(screen::Console& console) {
    driver::ProgramState state;
    ephemeris::initBodyConstants(state.constants);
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
        state.settings.fullRedraw = true;
        console.clearScreen();
        driver::drawingStep(console, state);
        benchmark::DoNotOptimize(console.screen().raster.pixels.data());
    }
}
BENCHMARK(fullRedraw);

}  // namespace
