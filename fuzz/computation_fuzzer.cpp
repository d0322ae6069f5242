// One full computation and drawing, as the main cycle makes them, on
// arbitrary records: every Observation field, the view settings and the
// drawing's memory of the last picture from fuzz bytes (FloatReader), with
// infinities, NaN and the largest floats among them.
//
// Layout: the five Observation fields; eyepiece field, magnification, image
// scale, increment hours and minutes; a flag byte; the ViewMemory fields.
// Flags: bit 0 a full redraw, bit 1 preserve, bit 2 roll the calendar over
// first, bit 3 an animation step after the first drawing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "driver/main_cycle.hpp"
#include "driver/program_state.hpp"
#include "driver/start_up.hpp"
#include "ephemeris/body_constants.hpp"
#include "fuzz_check.hpp"
#include "float_bytes.hpp"
#include "queued_display.hpp"
#include "screen/console.hpp"
#include "time/calendar_rollover.hpp"
#include "view/magnification_place.hpp"

namespace vantrill::fuzzing {
namespace {

struct ComputationFlags {
    static constexpr std::uint8_t fullRedraw = 1;
    static constexpr std::uint8_t preserve = 2;
    static constexpr std::uint8_t rollOver = 4;
    static constexpr std::uint8_t animationStep = 8;
};

struct PanelDefaults {
    static constexpr float magnification = 440;  // what an empty magnification entry gives
};

void readRecords(FloatReader& in, driver::ProgramState& state) {
    timekeeping::Observation& observation = state.observation;
    observation.year = in.next();
    observation.month = in.next();
    observation.day = in.next();
    observation.hour = in.next();
    observation.minute = in.next();
    view::ViewSettings& settings = state.settings;
    settings.eyepieceField = in.next();
    settings.magnification = in.next();
    settings.imageScale = in.next();
    state.mode.incrementHours = in.next();
    state.mode.incrementMinutes = in.next();
}

void readMemory(FloatReader& in, view::ViewMemory& memory) {
    memory.discRadiusPixels = in.nextInt16();
    memory.poleStartX = in.nextInt16();
    memory.poleStartY = in.nextInt16();
    memory.poleEndX = in.nextInt16();
    memory.poleEndY = in.nextInt16();
    memory.phobosX = in.next();
    memory.phobosY = in.next();
    memory.deimosX = in.next();
    memory.deimosY = in.next();
}

bool inRangeOrNaN(double value, double low, double high) {
    return std::isnan(value) || (value >= low && value <= high);
}

void checkFigures(const driver::ProgramState& state, const screen::Console& console) {
    const double twoPi = ephemeris::bodyConstants.twoPi;
    for (const ephemeris::MoonPosition* moon : {&state.sky.phobos, &state.sky.deimos}) {
        require(inRangeOrNaN(moon->positionAngle, 0, twoPi), "a moon's position angle is 0..2 pi");
        require(inRangeOrNaN(moon->separation, 0, INFINITY), "a moon's separation is not negative");
    }
    require(inRangeOrNaN(state.sky.mars.rightAscension, 0, twoPi),
            "Mars' right ascension is 0..2 pi");
    require(inRangeOrNaN(state.sky.orientation.polePositionAngle, 0, 360),
            "the pole's position angle is 0..360");
    require(!state.geometry.discInRange || state.geometry.discRadiusPixels >= 0,
            "a drawable disc has a radius of 0 or more");
    for (const std::uint8_t pixel : console.screen().raster.pixels) {
        require(pixel < screen::egaPalette.size(), "every pixel holds a palette colour");
    }
    require(console.row() >= 1 && console.row() <= screen::TextGridSize::rows, "cursor row 1..25");
}

}  // namespace
}  // namespace vantrill::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrill;
    using namespace vantrill::fuzzing;
    FloatReader in(std::span(data, size));
    auto state = std::make_unique<driver::ProgramState>();
    readRecords(in, *state);
    const std::uint8_t flags = in.nextByte();
    readMemory(in, state->memory);

    view::ViewSettings& settings = state->settings;
    settings.fullRedraw = (flags & ComputationFlags::fullRedraw) != 0;
    settings.preserve = (flags & ComputationFlags::preserve) != 0;
    state->mode.animate = (flags & ComputationFlags::animationStep) != 0;
    state->mode.incrementEntered = true;
    // A full redraw writes the magnification into its place in the panel:
    // the entries never leave one that does not fit there.
    if (!view::magnificationFitsPanel(settings.magnification)) {
        settings.magnification = PanelDefaults::magnification;
    }

    QueuedDisplay display({});
    auto console = std::make_unique<screen::Console>(display);
    console->setGraphicsMode();
    console->setTextColor(driver::TextColours::foreground, driver::TextColours::background);
    if (flags & ComputationFlags::rollOver) timekeeping::rollCalendarOver(state->observation);

    driver::computeAndDraw(*console, *state);
    checkFigures(*state, *console);
    if (state->mode.animate) {
        driver::advanceAnimation(*console, *state);
        checkFigures(*state, *console);
    }
    return 0;
}
