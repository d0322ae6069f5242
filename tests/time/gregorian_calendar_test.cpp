/*
 * Tests the conversion between dates and day counts in two ways, by a table of known days and by a
 * walk over every day of 10000 years. The table fixes where the count starts; the walk shows that
 * nothing is skipped or repeated between the table's rows. The walk relies on daysInGregorianMonth
 * to tell where a month ends, and the last test checks that function by itself.
 */
#include "time/gregorian_calendar.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace vantrill::timekeeping {
namespace {

// Day counts from 1970-01-01 as an independent calendar (Python's
// datetime.date) gives them.
struct DayCase {
    std::int64_t year;
    int month;
    int day;
    std::int64_t days;
};

TEST(GregorianCalendar, CountsDaysFrom1970BothWays) {
    // Rows can be checked against each other: 2000 March 1 is 10957 + 31 + 29 = 11017, which
    // counts the leap day.
    const DayCase cases[] = {
        {1970, 1, 1, 0},          {1969, 12, 31, -1},         {2000, 1, 1, 10957},
        {2000, 3, 1, 11017},      {2024, 2, 29, 19782},       {1900, 3, 1, -25508},
        {1600, 1, 1, -135140},    {1582, 10, 15, -141427},    {1, 1, 1, -719162},
        {0, 3, 1, -719468},       {9999, 12, 31, 2932896},
    };
    for (const DayCase& c : cases) {
        EXPECT_EQ(daysFromCivil(c.year, c.month, c.day), c.days) << c.year << "-" << c.month;
        const GregorianDate date = civilFromDays(c.days);
        EXPECT_EQ(date.year, c.year) << c.days;
        EXPECT_EQ(date.month, c.month) << c.days;
        EXPECT_EQ(date.day, c.day) << c.days;
    }
}

TEST(GregorianCalendar, EveryDayFollowsTheDayBeforeFromYear0To10000) {
    // Starts on December 31 of year -1, so that the first step of the loop already has a day
    // before it and must pass as a new year.
    GregorianDate previous = civilFromDays(daysFromCivil(0, 1, 1) - 1);
    EXPECT_EQ(previous.year, -1);
    for (std::int64_t days = daysFromCivil(0, 1, 1); days <= daysFromCivil(10000, 1, 1); ++days) {
        const GregorianDate date = civilFromDays(days);
        // This does not look at the month's length. A January 32 would pass here, but the step
        // after it would fail, since nextMonth then finds previous.day different from 31.
        const bool nextDay = date.year == previous.year && date.month == previous.month &&
                             date.day == previous.day + 1;
        const bool nextMonth = date.year == previous.year && date.month == previous.month + 1 &&
                               date.day == 1 &&
                               previous.day == daysInGregorianMonth(previous.year, previous.month);
        const bool nextYear = date.year == previous.year + 1 && date.month == 1 && date.day == 1 &&
                              previous.month == 12 && previous.day == 31;
        // An assertion stops at the first bad day; an expectation could report millions of them.
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << days;
        ASSERT_EQ(daysFromCivil(date.year, date.month, date.day), days);
        previous = date;
    }
}

// 2000 and 0 divide by 400 and are leap years; 1900 and 2100 divide by 100 but not by 400 and are
// not.
TEST(GregorianCalendar, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(isGregorianLeapYear(2024));
    EXPECT_TRUE(isGregorianLeapYear(2000));
    EXPECT_TRUE(isGregorianLeapYear(0));
    EXPECT_FALSE(isGregorianLeapYear(1900));
    EXPECT_FALSE(isGregorianLeapYear(2023));
    EXPECT_FALSE(isGregorianLeapYear(2100));
    EXPECT_EQ(daysInGregorianMonth(2024, 2), 29);
    EXPECT_EQ(daysInGregorianMonth(1900, 2), 28);
    EXPECT_EQ(daysInGregorianMonth(2023, 1), 31);
    EXPECT_EQ(daysInGregorianMonth(2023, 4), 30);
    EXPECT_EQ(daysInGregorianMonth(2023, 12), 31);
}

}  // namespace
}  // namespace vantrill::timekeeping
