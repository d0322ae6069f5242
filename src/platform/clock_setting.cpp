/*
 * Turns the text of a clock setting into a moment, and makes such a text fit to quote in a
 * message. Parsing checks the layout of the whole text first, and only then reads fields at fixed
 * positions and checks their ranges, so the digit arithmetic never meets another character. Every
 * refusal leaves as a ClockSettingError, thrown from one helper.
 */
#include "platform/clock_setting.hpp"

#include <algorithm>
#include <cstddef>

namespace vantrill::platform {
namespace {

constexpr std::string_view clockForm = "YYYY-MM-DDTHH:MM:SS[.ff]";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the digits text[first, first + count).
int digitsValue(std::string_view text, std::size_t first, std::size_t count) {
    int value = 0;
    for (std::size_t k = first; k < first + count; ++k) {
        value = value * 10 + (text[k] - '0');
    }
    return value;
}

// Whether the text has the layout of the form: digits where the form has
// letters, the separators where it has them, and an optional point followed
// by one to six digits.
bool hasClockLayout(std::string_view text) {
    constexpr std::string_view layout = "dddd-dd-ddTdd:dd:dd";
    if (text.size() < layout.size()) {
        return false;
    }
    // The size test above keeps text[k] in range. A 'd' in the layout takes any digit; every other
    // character, the 'T' included, must match exactly.
    for (std::size_t k = 0; k < layout.size(); ++k) {
        if (layout[k] == 'd' ? !isDigit(text[k]) : text[k] != layout[k]) {
            return false;
        }
    }
    const std::string_view fraction = text.substr(layout.size());
    if (fraction.empty()) {
        return true;
    }
    // The digits without the point: ".25" gives 2, while a lone "." gives 0 and is refused.
    const std::size_t digits = fraction.size() - 1;
    if (fraction[0] != '.' || digits == 0 || digits > ClockSettingLimits::fractionDigits) {
        return false;
    }
    for (std::size_t k = 1; k < fraction.size(); ++k) {
        if (!isDigit(fraction[k])) {
            return false;
        }
    }
    return true;
}

[[noreturn]] void refuse(const std::string& message) { throw ClockSettingError(message); }

}  // namespace

ClockMoment parseClockSetting(std::string_view text) {
    using namespace std::chrono;
    if (!hasClockLayout(text)) {
        refuse("not a date and time of the form " + std::string(clockForm));
    }
    const int yearValue = digitsValue(text, 0, 4);
    const int monthValue = digitsValue(text, 5, 2);
    const int dayValue = digitsValue(text, 8, 2);
    const int hourValue = digitsValue(text, 11, 2);
    const int minuteValue = digitsValue(text, 14, 2);
    const int secondValue = digitsValue(text, 17, 2);
    if (monthValue < 1 || monthValue > 12) {
        refuse("month " + std::string(text.substr(5, 2)) + " is not 01..12");
    }
    // The month is already known to be 1..12, so a date that is not ok() can only have a wrong
    // day, such as 00 or February 29 in a common year.
    const year_month_day date{year{yearValue}, month{static_cast<unsigned>(monthValue)},
                              day{static_cast<unsigned>(dayValue)}};
    if (!date.ok()) {
        refuse("day " + std::string(text.substr(8, 2)) + " does not exist in " +
               std::string(text.substr(0, 7)));
    }
    if (hourValue > 23) {
        refuse("hour " + std::string(text.substr(11, 2)) + " is not 00..23");
    }
    if (minuteValue > 59) {
        refuse("minute " + std::string(text.substr(14, 2)) + " is not 00..59");
    }
    if (secondValue > 59) {
        refuse("second " + std::string(text.substr(17, 2)) + " is not 00..59");
    }
    int microsecondValue = 0;
    const std::size_t fractionStart = 20;  // after the point
    // Always takes six steps, reading a 0 past the end of the text, so the result is in
    // microseconds however many digits were given: ".25" becomes 250000, and no fraction 0.
    for (std::size_t k = 0; k < ClockSettingLimits::fractionDigits; ++k) {
        const std::size_t at = fractionStart + k;
        microsecondValue = microsecondValue * 10 + (at < text.size() ? text[at] - '0' : 0);
    }
    return local_days{date} + hours{hourValue} + minutes{minuteValue} + seconds{secondValue} +
           microseconds{microsecondValue};
}

std::string shownClockSetting(std::string_view text) {
    constexpr std::size_t longestShown = 64;
    std::size_t end = std::min(text.size(), longestShown);
    const auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    // When the first byte left out continues a UTF-8 character, the cut moves back to that
    // character's start and drops it whole: a two-byte character at bytes 63 and 64 moves end from
    // 64 to 63.
    while (end < text.size() && end > 0 && isContinuation(text[end])) {
        --end;
    }
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text.substr(0, end)) {
        const auto byte = static_cast<unsigned char>(c);
        constexpr unsigned char firstPrintable = 0x20;
        constexpr unsigned char deleteCharacter = 0x7F;
        // '%' is escaped too, as "%25", so a quoted "%0A" cannot be mistaken for an escaped line
        // feed. Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
        if (byte < firstPrintable || byte == deleteCharacter || c == '%') {
            shown += '%';
            shown += hexDigits[byte >> 4];
            shown += hexDigits[byte & 0xF];
        } else {
            shown += c;
        }
    }
    return end < text.size() ? shown + "..." : shown;
}

}  // namespace vantrill::platform
