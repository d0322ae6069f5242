/*
 * Turns the environment into an open display, or into a DisplayChoiceError thrown by refuse.
 * openDisplay settles the kind of display first, then the clock's start, and only then hands over
 * to openScriptDisplay or openWindow, so a bad value of either is reported before standard input
 * is read or a window opened. Errors from the clock parser, the script reader and parser, and the
 * window code are caught where they arise and reworded into that one type, which carries the exit
 * status.
 */
#include "display_choice.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/clock_setting.hpp"
#include "platform/clock_moment.hpp"
#include "script/script_display.hpp"
#include "script/script_input.hpp"
#include "script/script_parser.hpp"
#if VANTRILL_HAS_WINDOW
#include "window/window_display.hpp"
#endif

namespace vantrill {
namespace {

struct DisplayVariables {
    static constexpr const char* display = "VANTRILL_DISPLAY";
    static constexpr const char* clock = "VANTRILL_CLOCK";
    static constexpr const char* snapDirectory = "VANTRILL_SNAP_DIR";
};

constexpr std::string_view headlessHint =
    "to run without a window, set VANTRILL_DISPLAY=script and give the keys on standard input";

// Unset gives nothing, while a variable set to an empty value gives an empty string and counts as
// set. The copy stays valid if the environment changes later.
std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

// Being noreturn lets functions that end in a call to it, such as clockStart in its handler, do
// without a return value there.
[[noreturn]] void refuse(const std::string& message, int exitStatus) {
    throw DisplayChoiceError{"vantrill: " + message, exitStatus};
}

std::optional<platform::ClockMoment> clockStart() {
    const std::optional<std::string> setting = environmentValue(DisplayVariables::clock);
    if (!setting) {
        return std::nullopt;
    }
    try {
        return platform::parseClockSetting(*setting);
    } catch (const platform::ClockSettingError& error) {
        refuse(std::string(DisplayVariables::clock) + "=\"" + *setting + "\": " + error.what(),
               DisplayChoiceExit::badSetting);
    }
}

// The script on standard input, read whole and checked; its text is let go
// once the steps hold it.
script::Script standardInputScript(bool snapDirectoryGiven) {
    std::string text;
    // A failed read and a malformed text are reported with different openings but the same exit
    // status.
    try {
        text = script::readScriptText(STDIN_FILENO);
    } catch (const script::ScriptInputError& error) {
        refuse(std::string("script on standard input ") + error.what(), DisplayChoiceExit::badSetting);
    }
    try {
        return script::parseScript(text, snapDirectoryGiven);
    } catch (const script::ScriptError& error) {
        refuse(std::string("script ") + error.what(), DisplayChoiceExit::badSetting);
    }
}

std::unique_ptr<screen::Display> openScriptDisplay(std::optional<platform::ClockMoment> start) {
    const std::optional<std::string> snapDirectory = environmentValue(DisplayVariables::snapDirectory);
    // The parser is told whether the directory variable is set, so that a script with snaps is
    // refused there when it is not; the dereference of snapDirectory below depends on this.
    script::Script script = standardInputScript(snapDirectory.has_value());
    if (!script.snapNames().empty()) {
        std::error_code ignored;
        // The error_code overload returns false for a missing path instead of throwing
        // filesystem_error, so that case ends in the same refusal as a path to a plain file.
        if (!std::filesystem::is_directory(*snapDirectory, ignored)) {
            refuse(std::string(DisplayVariables::snapDirectory) + "=\"" + *snapDirectory +
                       "\" is not a directory",
                   DisplayChoiceExit::badSetting);
        }
    }
    return std::make_unique<script::ScriptDisplay>(
        std::move(script), start.value_or(platform::systemUniversalNow()), snapDirectory.value_or(""),
        std::cout);
}

// "Vantrill" for the classic model, with the model's name for another.
std::string windowTitle(const ephemeris::SkyModel& model) {
    const std::string title = "Vantrill";
    // A model whose name() is N gives "Vantrill (N sky)".
    return ephemeris::isClassic(model) ? title : title + " (" + std::string(model.name()) + " sky)";
}

std::unique_ptr<screen::Display> openWindow([[maybe_unused]] std::optional<platform::ClockMoment> start,
                                            [[maybe_unused]] const ephemeris::SkyModel& model) {
#if VANTRILL_HAS_WINDOW
    try {
        return window::openWindowDisplay(start, windowTitle(model));
    } catch (const window::WindowUnavailable& error) {
        refuse("no window can be opened (" + error.reason + "); " + std::string(headlessHint),
               DisplayChoiceExit::noWindow);
    }
#else
    refuse("this build has no window display; " + std::string(headlessHint),
           DisplayChoiceExit::noWindow);
#endif
}

}  // namespace

std::unique_ptr<screen::Display> openDisplay(const ephemeris::SkyModel& model) {
    // Unset falls back to the window; set but empty matches neither word and is refused.
    const std::string choice = environmentValue(DisplayVariables::display).value_or("window");
    if (choice != "window" && choice != "script") {
        refuse(std::string(DisplayVariables::display) + "=\"" + choice +
                   "\" is not a display: use \"window\" (the default) or \"script\"",
               DisplayChoiceExit::badSetting);
    }
    const std::optional<platform::ClockMoment> start = clockStart();
    if (choice == "script") {
        return openScriptDisplay(start);
    }
    return openWindow(start, model);
}

}  // namespace vantrill
