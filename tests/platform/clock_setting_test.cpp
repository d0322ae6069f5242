/*
 * Holds the reader of clock settings to one strict form, a date and time with an optional
 * fraction. Accepted texts are parsed and turned back into calendar fields, refused ones must
 * throw an error that names the trouble, and a last test covers how a setting is quoted for
 * display.
 */
#include "platform/clock_setting.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vantrill::platform {
namespace {

TEST(ClockSetting, ReadsTheLocalDateAndTime) {
    struct Case {
        std::string_view text;
        timekeeping::ClockReading expected;
    };
    // The rows take in the first and last years, leap days in 2000 and 2024, and the longest
    // fraction, six digits.
    const Case cases[] = {
        {"2003-08-27T09:51:00", {{2003, 8, 27, 9, 51, 0}, 0}},
        {"1988-03-15T12:00:00.5", {{1988, 3, 15, 12, 0, 0}, 0.5}},
        {"1988-03-15T12:00:59.25", {{1988, 3, 15, 12, 0, 59}, 0.25}},
        {"2024-02-29T23:59:59.999999", {{2024, 2, 29, 23, 59, 59}, 0.999999}},
        {"2000-02-29T00:00:00", {{2000, 2, 29, 0, 0, 0}, 0}},
        {"0001-01-01T00:00:00", {{1, 1, 1, 0, 0, 0}, 0}},
        {"9999-12-31T23:59:59", {{9999, 12, 31, 23, 59, 59}, 0}},
    };
    for (const Case& c : cases) {
        const timekeeping::ClockReading read = clockReadingOf(parseClockSetting(c.text));
        EXPECT_EQ(read.time.year, c.expected.time.year) << c.text;
        EXPECT_EQ(read.time.month, c.expected.time.month) << c.text;
        EXPECT_EQ(read.time.day, c.expected.time.day) << c.text;
        EXPECT_EQ(read.time.hour, c.expected.time.hour) << c.text;
        EXPECT_EQ(read.time.minute, c.expected.time.minute) << c.text;
        EXPECT_EQ(read.time.second, c.expected.time.second) << c.text;
        // Compared within a few units in the last place, as fractions such as 0.999999 have no
        // exact binary form.
        EXPECT_DOUBLE_EQ(read.fraction, c.expected.fraction) << c.text;
    }
}

TEST(ClockSetting, RefusesWhatIsNotADateAndTime) {
    struct Case {
        std::string_view text;
        std::string_view says;  // part of the message
    };
    // The shape is checked for every character, so a missing zero, a seventh decimal or a trailing
    // Z is refused. The rows with a NUL give their length, 19 + 1 + 4 = 24 for the first, because
    // a view made from the bare literal would stop at the NUL and look valid.
    const Case cases[] = {
        {"", "of the form YYYY-MM-DDTHH:MM:SS[.ff]"},
        {"2003-08-27", "of the form"},
        {"2003-08-27 09:51:00", "of the form"},
        {"2003-8-27T09:51:00", "of the form"},
        {"2003-08-27T09:51", "of the form"},
        {"2003-08-27T09:51:00Z", "of the form"},
        {"2003-08-27T09:51:00.", "of the form"},
        {"2003-08-27T09:51:00.1234567", "of the form"},
        {"2003-08-27T09:51:00,5", "of the form"},
        {"+003-08-27T09:51:00", "of the form"},
        {" 2003-08-27T09:51:00", "of the form"},
        {"2003-13-01T00:00:00", "month 13"},
        {"2003-00-01T00:00:00", "month 00"},
        {"2003-04-31T00:00:00", "day 31 does not exist in 2003-04"},
        {"2003-02-29T00:00:00", "day 29 does not exist in 2003-02"},
        {"1900-02-29T00:00:00", "day 29"},
        {"2003-01-00T00:00:00", "day 00"},
        {"2003-01-01T24:00:00", "hour 24"},
        {"2003-01-01T23:60:00", "minute 60"},
        {"2003-01-01T23:59:60", "second 60"},
        // Nothing may follow the moment, a NUL and what comes after it neither.
        {std::string_view("2003-08-27T12:40:00\0junk", 24), "of the form"},
        {std::string_view("2003-08-27T12:40:00\0", 20), "of the form"},
        {std::string_view("2003-08-27T12:40:00.5\0", 22), "of the form"},
        {"2003-08-27T12:40:00junk", "of the form"},
        {"2003-08-27T12:40:00.5 ", "of the form"},
    };
    for (const Case& c : cases) {
        try {
            // Reaching the next line means that nothing was thrown. Only ClockSettingError is
            // caught, so an exception of another type fails the test too.
            parseClockSetting(c.text);
            ADD_FAILURE() << "\"" << c.text << "\" accepted";
        } catch (const ClockSettingError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos)
                << "\"" << c.text << "\": " << error.what();
        }
    }
}

TEST(ClockSetting, QuotesASettingAsAUrlWritesIt) {
    struct Case {
        std::string_view text;
        std::string shown;
    };
    const std::string longText(70, '9');
    // The letter takes bytes 64 and 65, so a cut after 64 bytes would split it. The whole letter
    // is dropped, leaving 63 bytes before the dots.
    const std::string accented = std::string(63, 'a') + "\xc3\xa9z";  // 'é' across byte 64
    // The percent sign is itself written as %25, so a shown %00 always means a NUL and not typed
    // text. Whole UTF-8 letters stay as they are.
    const Case cases[] = {
        {"2003-08-27T12:40:00", "2003-08-27T12:40:00"},
        {std::string_view("2003-08-27T12:40:00\0junk", 24), "2003-08-27T12:40:00%00junk"},
        {"a%b\tc\x7f", "a%25b%09c%7F"},
        {longText, std::string(64, '9') + "..."},
        {accented, std::string(63, 'a') + "..."},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownClockSetting(c.text), c.shown);
    }
}

}  // namespace
}  // namespace vantrill::platform
