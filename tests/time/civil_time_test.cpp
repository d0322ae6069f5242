/*
 * Checks the calendar arithmetic against fixed tables: seconds from 1970 to and from a date and
 * time, then the weekday of a day count. The weekday tests have no direct route from a date to a
 * day count, so they take secondsOf and divide by the length of a day. That works only because
 * their dates stand at midnight, where the division leaves no remainder.
 */
#include "time/civil_time.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace vantrill::timekeeping {
namespace {

TEST(CivilTime, CountsSecondsOnTheGregorianCalendar) {
    struct Case {
        CivilTime calendar;
        std::int64_t seconds;
    };
    // The last but one row shows the split: 1737030896 is 20104 whole days and 45296 seconds,
    // which are 12 h 34 min 56 s. The row of -1 needs rounding down to day -1 and second 86399;
    // rounding toward zero would stay on 1970 January 1.
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0},
        {{1969, 12, 31, 23, 59, 59}, -1},
        {{2000, 3, 1, 0, 0, 0}, 951868800},   // after the leap day of a 400th year
        {{1900, 3, 1, 0, 0, 0}, -2203891200}, // 1900 has no February 29
        {{2025, 1, 16, 12, 34, 56}, 1737030896},
        {{0, 1, 1, 0, 0, 0}, -62167219200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(secondsOf(c.calendar), c.seconds) << c.seconds;
        // The way back starts from the table's seconds, not from the result of secondsOf, so equal
        // and opposite errors in the two functions cannot cancel.
        const CivilTime back = civilTimeOf(c.seconds);
        EXPECT_EQ(back.year, c.calendar.year);
        EXPECT_EQ(back.month, c.calendar.month);
        EXPECT_EQ(back.day, c.calendar.day);
        EXPECT_EQ(back.hour, c.calendar.hour);
        EXPECT_EQ(back.minute, c.calendar.minute);
        EXPECT_EQ(back.second, c.calendar.second);
    }
}

TEST(CivilTime, WeekdaysCountFromSundayEitherSideOf1970) {
    struct Case {
        CivilTime date;
        int weekday;  // 0 = Sunday
    };
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 4},    // a Thursday
        {{1969, 12, 31, 0, 0, 0}, 3},  // the Wednesday before
        {{2000, 1, 1, 0, 0, 0}, 6},    // a Saturday
        {{1900, 1, 1, 0, 0, 0}, 1},    // a Monday
        {{2025, 1, 16, 0, 0, 0}, 4},   // a Thursday
    };
    for (const Case& c : cases) {
        // Integer division cuts toward zero. December 31, 1969 at midnight gives -86400 / 86400 =
        // -1 as wanted, but one second before 1970 would give 0, the wrong day.
        const std::int64_t days = secondsOf(c.date) / CivilLimits::secondsPerDay;
        EXPECT_EQ(weekdayOf(days), c.weekday) << c.date.year << "-" << c.date.month;
    }
}

TEST(CivilTime, WeekdaysFollowTheCalendar) {
    // The weekdays of a printed calendar (GNU date's proleptic Gregorian
    // calendar, read once): a week each side of 1970 and Sundays far from
    // it, on either side of a leap day and at the ends of the calendar.
    struct Case {
        CivilTime date;
        const char* weekday;
    };
    constexpr std::array<const char*, 7> names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
    const Case cases[] = {
        {{1969, 12, 28, 0, 0, 0}, "Sunday"},    {{1969, 12, 29, 0, 0, 0}, "Monday"},
        {{1969, 12, 30, 0, 0, 0}, "Tuesday"},   {{1969, 12, 31, 0, 0, 0}, "Wednesday"},
        {{1970, 1, 1, 0, 0, 0}, "Thursday"},    {{1970, 1, 2, 0, 0, 0}, "Friday"},
        {{1970, 1, 3, 0, 0, 0}, "Saturday"},    {{1970, 1, 4, 0, 0, 0}, "Sunday"},
        {{2000, 1, 2, 0, 0, 0}, "Sunday"},      {{2000, 2, 27, 0, 0, 0}, "Sunday"},
        {{2000, 2, 29, 0, 0, 0}, "Tuesday"},    {{2024, 12, 22, 0, 0, 0}, "Sunday"},
        {{2026, 12, 27, 0, 0, 0}, "Sunday"},    {{1900, 1, 7, 0, 0, 0}, "Sunday"},
        {{1600, 3, 5, 0, 0, 0}, "Sunday"},      {{1, 1, 7, 0, 0, 0}, "Sunday"},
        {{0, 3, 1, 0, 0, 0}, "Wednesday"},      {{9999, 12, 31, 0, 0, 0}, "Friday"},
    };
    for (const Case& c : cases) {
        const std::int64_t days = secondsOf(c.date) / CivilLimits::secondsPerDay;
        const int weekday = weekdayOf(days);
        // The range is asserted, not merely expected, because weekday becomes an array index next.
        // A plain remainder of a negative day count could fall below 0 and read outside names.
        ASSERT_GE(weekday, 0) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        ASSERT_LE(weekday, 6) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        // Compares the characters; EXPECT_EQ on two const char* would compare addresses.
        EXPECT_STREQ(names[static_cast<std::size_t>(weekday)], c.weekday)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }
}

}  // namespace
}  // namespace vantrill::timekeeping
