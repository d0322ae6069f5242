// Inputs that fuzzing found to break the screen services, kept as cases.
#include <gtest/gtest.h>

#include <vector>

#include "screen/clock_text.hpp"
#include "screen/console.hpp"
#include "screen/fake_display.hpp"

namespace vantrill::screen {
namespace {

struct YearCase {
    const char* name;
    LocalDateTime moment;
    const char* time;
    const char* date;
};

// A clock set to the last second of the year 9999 carried its rounding into
// a five-digit year, which the date text's four digits cannot hold (an
// assertion, or in a release build "01-01-10000", whose characters 7 to 10
// read as the year 1000).
TEST(FuzzRegressions, TheDateKeepsFourYearDigitsPastTheYear9999) {
    const std::vector<YearCase> cases = {
        {"carry out of the year 9999", {9999, 12, 31, 23, 59, 59.6}, "00:00:00", "01-01-0000"},
        {"last second of the year 9999", {9999, 12, 31, 23, 59, 59.4}, "23:59:59", "12-31-9999"},
        {"a clock moved on past 9999", {10003, 8, 27, 10, 0, 0.0}, "10:00:00", "08-27-0003"},
    };
    for (const YearCase& c : cases) {
        const ClockTexts texts = clockTexts(c.moment);
        EXPECT_EQ(texts.time, c.time) << c.name;
        EXPECT_EQ(texts.date, c.date) << c.name;
        EXPECT_EQ(texts.date.size(), 10u) << c.name;
    }
}

TEST(FuzzRegressions, TheConsoleClockAtTheEndOfTheYear9999) {
    testing::FakeDisplay display;
    display.setClock({9999, 12, 31, 23, 59, 59.6});
    Console console(display);
    const ClockTexts texts = console.clockNow();
    EXPECT_EQ(texts.date, "01-01-0000");
    EXPECT_EQ(texts.time, "00:00:00");
    EXPECT_EQ(console.clockDate(), "12-31-9999");
}

}  // namespace
}  // namespace vantrill::screen
