// The clock setting VANTRILL_CLOCK: the Universal Time the clock shows
// at start, written YYYY-MM-DDTHH:MM:SS with an optional fraction of a
// second (".5", ".25", up to six digits).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/clock_moment.hpp"

namespace vantrill::platform {

struct ClockSettingLimits {
    static constexpr int fractionDigits = 6;  // digits after the seconds' point, at most
};

// A clock setting that is not a valid date and time. what() says what
// is wrong with it, without naming the setting.
class ClockSettingError : public std::runtime_error {
public:
    explicit ClockSettingError(const std::string& message) : std::runtime_error(message) {}
};

// The moment a clock setting stands for.
//
// Reads: text, e.g. "2003-08-27T09:51:00" or "2003-08-27T09:51:00.25".
// Throws: ClockSettingError when the text is not of the form, or names a
// month, day, hour, minute or second that does not exist (February 29 only
// in leap years; no leap second).
ClockMoment parseClockSetting(std::string_view text);

// A clock setting as a message may quote it: control characters (a NUL
// among them) and '%' written as %XX, as in a URL, and text past the first
// 64 bytes (cut at a whole UTF-8 character) written as "...".
std::string shownClockSetting(std::string_view text);

}  // namespace vantrill::platform
