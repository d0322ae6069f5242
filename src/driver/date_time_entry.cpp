/*
 * Fills the observation from the console's clock or from typed entries, and asks for the eyepiece
 * field and the animation increment. Clock texts are cut at fixed positions into numbers; the
 * entry sequence offers the numbers in force and overwrites only those for which something is
 * typed. Both entry screens write straight into the structures passed in, then wipe the screen and
 * leave a full redraw due, because the picture they replaced has to be built again.
 */
#include "driver/date_time_entry.hpp"

#include <array>
#include <string>
#include <string_view>

#include "driver/scale_entries.hpp"
#include "numeric/rounding.hpp"
#include "text/parse_number.hpp"

namespace vantrill::driver {
namespace {

constexpr std::array<std::string_view, 4> introduction = {
    "The graphical display represents the view through an inverting telescope, with",
    "North at the bottom and East at the right. In the display, xDM is the moon's",
    "separation expressed in martian disc diameters. The line extendinding from the",
    "disc represents the position of the visible pole.",
};

constexpr std::array<std::string_view, 5> universalTimeAdvice = {
    "Enter the time and date in Universal Time (U.T.).  That is, add four hours to",
    "Eastern Daylight Time or five hours to Eastern Standard Time.  Don't forget to",
    "advance the day if the addition takes you beyond midnight.  Also, don't",
    "forget astronomers use a 24 hour clock.  Afternoon and evening time is clock",
    "time plus 12 hours (ex. 9 p.m.=21 hours): midnight is 24 hours or 0 hours.",
};

// Characters first..first+count-1 (counted from 1) of a clock text, as a number.
float sliceValue(const std::string& text, std::size_t first, std::size_t count) {
    // In a time such as 12:41, first 4 and count 2 give 41. The text needs at least first - 1
    // characters, or substr throws std::out_of_range; one that ends inside the slice gives a
    // shorter number.
    return numeric::toSingle(text::parseNumber(std::string_view(text).substr(first - 1, count)));
}

void printEmptyLines(screen::Console& console, int count) {
    for (int i = 0; i < count; ++i) console.printLine();
}

// "Year ( 1988 )? ": an empty entry keeps the value offered.
void enterField(screen::Console& console, std::string_view label, float& field) {
    console.printText(label);
    console.printNumber(field);
    console.printText(")");
    // Read as text rather than as a number, so that an empty entry can be told from a typed 0,
    // which is a valid hour or minute and replaces the field.
    std::string typed;
    console.readEntry("", typed);
    if (!typed.empty()) field = numeric::toSingle(text::parseNumber(typed));
}

float withDefaultField(float typed) {
    return typed == 0 ? StartUpScale::eyepieceField : typed;
}

}  // namespace

void observationFromClock(screen::Console& console, timekeeping::Observation& observation) {
    // Both texts come from one reading, so the date and the time cannot fall on different sides of
    // midnight.
    const text::ClockTexts clock = console.clockNow();
    observation.year = sliceValue(clock.date, 7, 4);
    observation.month = sliceValue(clock.date, 1, 2);
    observation.day = sliceValue(clock.date, 4, 2);
    observation.hour = sliceValue(clock.time, 1, 2);
    observation.minute = sliceValue(clock.time, 4, 2);
}

void runEntrySequence(screen::Console& console, timekeeping::Observation& observation,
                      view::ViewSettings& settings, const screen::EntryAcceptance& acceptField) {
    console.clearScreen();
    console.printZone("");
    console.printZone("");
    console.printLine("Vantrill");
    printEmptyLines(console, 3);
    for (std::string_view line : introduction) console.printLine(line);
    printEmptyLines(console, 1);
    for (std::string_view line : universalTimeAdvice) console.printLine(line);
    printEmptyLines(console, 2);

    enterField(console, "Year (", observation.year);
    enterField(console, "Month (", observation.month);
    enterField(console, "Day (", observation.day);
    enterField(console, "Hour (", observation.hour);
    enterField(console, "Minute (", observation.minute);
    printEmptyLines(console, 2);

    console.readEntry("What is the eyepiece field of view?  (default 40 deg)",
                      settings.eyepieceField,
                      [&](float typed) { return acceptField(withDefaultField(typed)); });
    // The acceptance test saw 40 for a 0, but that substitute was not stored, so the default is
    // put in here, before the scale rule runs on the settings.
    settings.eyepieceField = withDefaultField(settings.eyepieceField);
    applyStartUpScaleRule(settings);

    settings.fullRedraw = true;
    console.clearScreen();
}

void enterTimeIncrement(screen::Console& console, DriverMode& mode, view::ViewSettings& settings) {
    console.clearScreen();
    console.locate(10, 16);
    console.printLine("Time Increment:");
    console.locate(11, 31);
    console.readEntry("Hours", mode.incrementHours);
    console.locate(12, 31);
    console.readEntry("Minutes", mode.incrementMinutes);
    settings.fullRedraw = true;
    // Keeps advanceAnimation from asking again at its next step; switching animation off with A
    // clears it.
    mode.incrementEntered = true;
    console.clearScreen();
}

}  // namespace vantrill::driver
