// The choice of the display the program runs on, made once at start from
// the environment:
//   VANTRILL_DISPLAY   unset or "window": the window (the default);
//                      "script": the headless display, its key script read
//                      from standard input
//   VANTRILL_CLOCK     YYYY-MM-DDTHH:MM:SS[.ff]: the Universal Time the
//                      clock shows at start; the script display's clock then
//                      moves only by the script's {wait}, the window's runs
//                      on in real time. Unset: the system's clock in
//                      Universal Time, whatever the local time zone.
//   VANTRILL_SNAP_DIR  the existing directory where the script's {snap}
//                      writes; needed only by a script with snaps
#pragma once

#include <memory>
#include <string>

#include "ephemeris/sky_model.hpp"
#include "screen/display.hpp"

namespace vantrill {

struct DisplayChoiceExit {
    static constexpr int noWindow = 1;     // no window could be opened
    static constexpr int badSetting = 2;   // a malformed setting or script
};

// Why the program cannot start on a display: message is one line, "vantrill:"
// first, for standard error; exitStatus is what the program exits with.
struct DisplayChoiceError {
    std::string message;
    int exitStatus = DisplayChoiceExit::badSetting;
};

// Opens the display the environment asks for.
//
// Reads: the three variables above; for the script display, the whole of
// standard input (at most script::ScriptLimits::scriptBytes), checked
// before anything runs.
// The window's title names the model when it is not the classic one.
// Returns: the display, never null.
// Throws: DisplayChoiceError
//   exit status 2: VANTRILL_DISPLAY neither "window" nor "script"; a
//     malformed VANTRILL_CLOCK; a script that cannot be read (the message
//     names the cause) or is too large; a malformed script (with its line
//     and column); a script with {snap} and VANTRILL_SNAP_DIR unset or not
//     a directory;
//   exit status 1: no window can be opened (the message names the cause and
//     how to run headless), or a build without the window display asked for
//     it.
std::unique_ptr<screen::Display> openDisplay(const ephemeris::SkyModel& model);

}  // namespace vantrill
