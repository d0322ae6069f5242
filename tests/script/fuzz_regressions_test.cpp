// Inputs that fuzzing found to break the screen services, kept as cases.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/clock_setting.hpp"
#include "text/clock_text.hpp"
#include "screen/console.hpp"
#include "screen/fake_display.hpp"
#include "script/script_display.hpp"
#include "script/script_parser.hpp"

namespace vantrill::script {
namespace {

struct YearCase {
    const char* name;
    timekeeping::ClockReading moment;
    const char* time;
    const char* date;
};

// A clock set to the last second of the year 9999 carried its rounding into
// a five-digit year, which the date text's four digits cannot hold (an
// assertion, or in a release build "01-01-10000", whose characters 7 to 10
// read as the year 1000).
TEST(FuzzRegressions, TheDateKeepsFourYearDigitsPastTheYear9999) {
    const std::vector<YearCase> cases = {
        {"carry out of the year 9999", {{9999, 12, 31, 23, 59, 59}, 0.6}, "00:00:00", "01-01-0000"},
        {"last second of the year 9999", {{9999, 12, 31, 23, 59, 59}, 0.4}, "23:59:59", "12-31-9999"},
        {"a clock moved on past 9999", {{10003, 8, 27, 10, 0, 0}, 0}, "10:00:00", "08-27-0003"},
    };
    for (const YearCase& c : cases) {
        const text::ClockTexts texts = text::clockTexts(c.moment);
        EXPECT_EQ(texts.time, c.time) << c.name;
        EXPECT_EQ(texts.date, c.date) << c.name;
        EXPECT_EQ(texts.date.size(), 10u) << c.name;
    }
}

TEST(FuzzRegressions, TheConsoleClockAtTheEndOfTheYear9999) {
    screen::testing::FakeDisplay display;
    display.setClock({{9999, 12, 31, 23, 59, 59}, 0.6});
    screen::Console console(display);
    const text::ClockTexts texts = console.clockNow();
    EXPECT_EQ(texts.date, "01-01-0000");
    EXPECT_EQ(texts.time, "00:00:00");
    EXPECT_EQ(console.clockDate(), "12-31-9999");
}

std::string longestWaits(int count) {
    std::string script;
    for (int k = 0; k < count; ++k) script += "{wait 1000000000}";
    return script;
}

// A thousand waits of the longest kind moved the script display's clock some
// 31,700 years on, past the years the calendar can hold: the date then read
// as a negative year. The waits of a script now add up to some 3,169 years
// at most.
TEST(FuzzRegressions, TheWaitsOfAScriptAddUpToALimitedTime) {
    const std::string withinLimit = longestWaits(100);
    const Script script = parseScript(withinLimit + "x", false);
    std::ostringstream finalText;
    ScriptDisplay display(script, platform::parseClockSetting("2003-08-27T10:00:00"), {}, finalText);
    const screen::KeyEvent key = display.readKey(screen::KeyWait::block);
    EXPECT_EQ(key.key.character, 'x');
    const timekeeping::ClockReading moved = display.now();
    EXPECT_EQ(moved.time.year, 5172);
    EXPECT_EQ(moved.time.month, 7);
    EXPECT_EQ(moved.time.day, 11);
    EXPECT_EQ(text::clockTexts(moved).date, "07-11-5172");
    EXPECT_EQ(text::clockTexts(moved).time, "19:46:40");

    try {
        parseScript(withinLimit + "x{wait 0.000001}", false);
        ADD_FAILURE() << "waits beyond the limit were taken";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.position().line, 1);
        EXPECT_EQ(error.position().column, 100 * 17 + 2);  // the "{" after the x
        EXPECT_EQ(error.description(), "the waits add up to more than 100000000000 seconds");
    }
}

}  // namespace
}  // namespace vantrill::script
