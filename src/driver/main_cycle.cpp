/*
 * Carries the program from key to picture. Each pass polls for a key; a command that redraws ends
 * the pass, and otherwise time may move on, by the typed increment while animating or by two
 * minutes when the wall clock calls for it. A new moment goes through computeAndDraw, which
 * replaces the stored sky, while a change of view alone reuses that sky through drawingStep. Each
 * drawing step records the clock's minute, from which followClock measures its wait.
 */
#include "driver/main_cycle.hpp"

#include <cstdint>
#include <optional>

#include "driver/scale_entries.hpp"
#include "ephemeris/sky_model.hpp"
#include "numeric/rounding.hpp"
#include "screen/key_codes.hpp"
#include "time/calendar_rollover.hpp"
#include "driver/date_time_entry.hpp"
#include "view/draw_panel.hpp"
#include "view/draw_view.hpp"

namespace vantrill::driver {
namespace {

struct ClockFollowing {
    static constexpr float stepMinutes = 2;  // simulated minutes per step
    static constexpr float dueMinutes = 2;   // wall-clock minutes before a step is due
    static constexpr float hourMinutes = 60;
};

// The minute of the wall clock, as its time text shows it.
float clockMinute(screen::Console& console) { return static_cast<float>(console.clockReading().time.minute); }

// The key of a command letter, as typed in capitals.
constexpr screen::KeyPress command(char letter) {
    return screen::characterKey(static_cast<std::uint8_t>(letter));
}

// The hold: waits for a key and hands it back as typed, not in capitals.
screen::KeyPress holdUntilKey(screen::Console& console) {
    for (;;) {
        if (const std::optional<screen::KeyPress> key = console.pollKey()) return *key;
    }
}

}  // namespace

// The call inside has four arguments and goes to the overload of date_time_entry, so this does not
// recurse. The lambda refers to the live settings, not a copy, and judges a field against their
// values when the question is asked.
void runEntrySequence(screen::Console& console, ProgramState& state) {
    const view::ViewSettings& settings = state.settings;
    runEntrySequence(console, state.observation, state.settings,
                                  [&](float field) { return entrySequenceFieldShowable(settings, field); });
}

void computeAndDraw(screen::Console& console, ProgramState& state) {
    state.sky = state.model->computeSky(state.observation);
    drawingStep(console, state);
}

void drawingStep(screen::Console& console, ProgramState& state) {
    view::drawView(state.settings, state.sky, state.geometry, state.memory, console.raster());
    view::drawPanel(state.observation, state.settings, state.sky, console);
    // Read after the drawing, so the time spent drawing does not count towards the next step.
    state.mode.lastClockMinute = clockMinute(console);
    state.settings.fullRedraw = false;
}

void pollCommands(screen::Console& console, ProgramState& state) {
    view::ViewSettings& settings = state.settings;
    DriverMode& mode = state.mode;
    const std::optional<screen::KeyPress> typed = console.pollKey();
    // Stays empty when no key was waiting; an empty key equals no command, and the pass goes on to
    // the time step.
    std::optional<screen::KeyPress> key;
    if (typed) key = typed->upper();
    // A does not return, so switching animation on takes its first step, with the question for the
    // increment, in this same pass.
    if (key == command('A')) {
        if (mode.animate) {
            mode.animate = false;
            mode.incrementEntered = false;
        } else {
            mode.animate = true;
        }
    }
    if (key == command('T')) {
        settings.fullRedraw = true;
        runEntrySequence(console, state);
        computeAndDraw(console, state);
        return;
    }
    if (key == command('X')) {
        changeMagnification(console, settings);
        drawingStep(console, state);
        return;
    }
    if (key == command('D')) {
        settings.fullRedraw = true;
        console.clearScreen();
        drawingStep(console, state);
        return;
    }
    if (key == command('Q')) console.endProgram();
    if (key == command('P')) settings.preserve = !settings.preserve;
    // The key that ends the hold takes the place of H, and only the test for E is still ahead: a
    // capital E opens the eyepiece entry, while another key, a small e included, merely releases
    // the hold.
    if (key == command('H')) key = holdUntilKey(console);
    if (key == command('E')) {
        changeEyepiece(console, settings);
        drawingStep(console, state);
        return;
    }
    if (mode.animate) {
        advanceAnimation(console, state);
    } else {
        followClock(console, state);
    }
}

void advanceAnimation(screen::Console& console, ProgramState& state) {
    DriverMode& mode = state.mode;
    if (!mode.incrementEntered) enterTimeIncrement(console, mode, state.settings);
    state.observation.hour = numeric::toSingle(double(state.observation.hour) + mode.incrementHours);
    state.observation.minute =
        numeric::toSingle(double(state.observation.minute) + mode.incrementMinutes);
    // The sums can pass the end of an hour or day, as 50 + 15 = 65 minutes does, so the rollover
    // comes before the computation.
    timekeeping::rollCalendarOver(state.observation);
    computeAndDraw(console, state);
}

void followClock(screen::Console& console, ProgramState& state) {
    float minute = clockMinute(console);
    // Minutes restart each hour: after a drawing at 59, a reading of 0 counts as 60 and waits, and
    // 1 counts as 61, which is two minutes on and due.
    if (minute < state.mode.lastClockMinute) minute += ClockFollowing::hourMinutes;
    if (double(minute) - state.mode.lastClockMinute < ClockFollowing::dueMinutes) return;
    state.observation.minute =
        numeric::toSingle(double(state.observation.minute) + ClockFollowing::stepMinutes);
    timekeeping::rollCalendarOver(state.observation);
    computeAndDraw(console, state);
}

void runMainCycle(screen::Console& console, ProgramState& state) {
    computeAndDraw(console, state);
    // The loop has no exit of its own; only an exception, such as the one Q raises, leaves it.
    for (;;) pollCommands(console, state);
}

}  // namespace vantrill::driver
