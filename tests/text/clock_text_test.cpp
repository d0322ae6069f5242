/*
 * Checks how a reading, a calendar date and time plus a fraction of a second, becomes text. The
 * moment is rounded half up to the whole second, and the carry may run on through minute, hour,
 * day, month and year. Tables of readings go through clockTexts, clockTimeText and
 * roundedClockReading, which are held to the same rounding, while clockDateText has to leave it
 * out.
 */
#include "text/clock_text.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace vantrill::text {
namespace {

struct ClockCase {
    const char* name;
    ClockReading moment;
    const char* time;
    const char* date;  // of the rounded moment
};

// The February rows pin the Gregorian rule: half a second before midnight on the 28th leads to
// 03-01 in 1900, which divides by 100 but not by 400, and to 02-29 in 2000. In the leap second row
// the fraction 0.2 rounds down, yet second 60 must still carry into 00:00:00 of the next day.
TEST(ClockText, RoundsToTheSecondAndCarriesIntoTheDate) {
    const std::vector<ClockCase> cases = {
        {"carry into the minute and hour", {{1988, 3, 15, 12, 34, 59}, 0.6}, "12:35:00", "03-15-1988"},
        {"below the half", {{1988, 3, 15, 12, 34, 59}, 0.4}, "12:34:59", "03-15-1988"},
        {"49 hundredths stay", {{1988, 3, 15, 12, 34, 59}, 0.49}, "12:34:59", "03-15-1988"},
        {"50 hundredths round up", {{1988, 3, 15, 12, 34, 59}, 0.5}, "12:35:00", "03-15-1988"},
        {"carry into the hour", {{1988, 3, 15, 12, 59, 59}, 0.7}, "13:00:00", "03-15-1988"},
        {"two digits everywhere", {{2003, 8, 7, 9, 5, 7}, 0}, "09:05:07", "08-07-2003"},
        {"midnight", {{2003, 8, 7, 0, 0, 0}, 0}, "00:00:00", "08-07-2003"},
        {"four-digit year", {{5, 3, 15, 12, 0, 0}, 0}, "12:00:00", "03-15-0005"},
        {"next day", {{1988, 3, 15, 23, 59, 59}, 0.5}, "00:00:00", "03-16-1988"},
        {"next year", {{1988, 12, 31, 23, 59, 59}, 0.6}, "00:00:00", "01-01-1989"},
        {"no carry on the last second", {{1988, 12, 31, 23, 59, 59}, 0.4}, "23:59:59", "12-31-1988"},
        {"leap day of a leap year", {{1988, 2, 28, 23, 59, 59}, 0.5}, "00:00:00", "02-29-1988"},
        {"end of a leap day", {{1988, 2, 29, 23, 59, 59}, 0.5}, "00:00:00", "03-01-1988"},
        {"February of a common year", {{1989, 2, 28, 23, 59, 59}, 0.5}, "00:00:00", "03-01-1989"},
        {"century that is no leap year", {{1900, 2, 28, 23, 59, 59}, 0.5}, "00:00:00", "03-01-1900"},
        {"century that is a leap year", {{2000, 2, 28, 23, 59, 59}, 0.5}, "00:00:00", "02-29-2000"},
        {"thirty-day month", {{2003, 4, 30, 23, 59, 59}, 0.9}, "00:00:00", "05-01-2003"},
        {"thirty-one-day month", {{2003, 1, 31, 23, 59, 59}, 0.9}, "00:00:00", "02-01-2003"},
        {"thirty days of a long month", {{2003, 1, 30, 23, 59, 59}, 0.9}, "00:00:00", "01-31-2003"},
        {"leap second", {{2016, 12, 31, 23, 59, 60}, 0.2}, "00:00:00", "01-01-2017"},
    };
    for (const ClockCase& c : cases) {
        const ClockTexts texts = clockTexts(c.moment);
        EXPECT_EQ(texts.time, c.time) << c.name;
        EXPECT_EQ(texts.date, c.date) << c.name;
        // The time on its own wraps to 00:00:00 at midnight just as in the pair, though no date
        // comes with it to show the new day.
        EXPECT_EQ(clockTimeText(c.moment), c.time) << c.name;
    }
}

// Compares numbers instead of text, so a carry out of the year 9999 can be seen as the plain year
// 10000.
TEST(ClockText, RoundedReadingHoldsTheFieldsTheTextsShow) {
    struct Case {
        const char* name;
        ClockReading moment;
        ClockReading rounded;
    };
    const std::vector<Case> cases = {
        {"as it stands", {{2003, 8, 27, 10, 7, 12}, 0.25}, {{2003, 8, 27, 10, 7, 12}, 0}},
        {"the half rounds up into the minute", {{2003, 8, 27, 10, 7, 59}, 0.5}, {{2003, 8, 27, 10, 8, 0}, 0}},
        {"into the next month", {{2003, 4, 30, 23, 59, 59}, 0.9}, {{2003, 5, 1, 0, 0, 0}, 0}},
        {"into a leap day", {{2000, 2, 28, 23, 59, 59}, 0.5}, {{2000, 2, 29, 0, 0, 0}, 0}},
        {"past the year 9999, unabridged", {{9999, 12, 31, 23, 59, 59}, 0.5}, {{10000, 1, 1, 0, 0, 0}, 0}},
    };
    for (const Case& c : cases) {
        const ClockReading r = roundedClockReading(c.moment);
        EXPECT_EQ(r.time.year, c.rounded.time.year) << c.name;
        EXPECT_EQ(r.time.month, c.rounded.time.month) << c.name;
        EXPECT_EQ(r.time.day, c.rounded.time.day) << c.name;
        EXPECT_EQ(r.time.hour, c.rounded.time.hour) << c.name;
        EXPECT_EQ(r.time.minute, c.rounded.time.minute) << c.name;
        EXPECT_EQ(r.time.second, c.rounded.time.second) << c.name;
        // Rounding uses the fraction up whether the second goes up or stays: 12.25 s becomes
        // second 12 with fraction 0.
        EXPECT_EQ(r.fraction, 0) << c.name;
    }
}

TEST(ClockText, DateAloneIsTheDateAsItStands) {
    // Only clockTexts carries the rounding into the date.
    EXPECT_EQ(clockDateText({{1988, 12, 31, 23, 59, 59}, 0.6}), "12-31-1988");
    // Joined, these two separate results would read 12-31-1988 00:00:00, almost a day before the
    // moment, so a date and time shown together must come from one clockTexts call.
    EXPECT_EQ(clockTimeText({{1988, 12, 31, 23, 59, 59}, 0.6}), "00:00:00");
    EXPECT_EQ(clockDateText({{1988, 3, 5, 12, 0, 0}, 0}), "03-05-1988");
}

}  // namespace
}  // namespace vantrill::text
