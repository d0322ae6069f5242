#include "time/calendar_rollover.hpp"

#include "time/julian_date.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace vantrill::timekeeping {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// The carry of minutes and hours made round by round in single precision, as
// the roll-over defines it; stops after `cap` rounds and says whether it ended.
bool carryRoundByRound(Observation& observation, long cap) {
    for (long round = 0; round < cap; ++round) {
        if (observation.minute >= 60.0f) {
            observation.minute = observation.minute - 60.0f;
            observation.hour = observation.hour + 1.0f;
        } else if (observation.hour >= 24.0f) {
            observation.hour = observation.hour - 24.0f;
            observation.day = observation.day + 1.0f;
        } else {
            return true;
        }
    }
    return false;
}

// Every field of the rolled-over observation equals the expected one.
void expectFields(const Observation& observation, const Observation& expected, const char* name) {
    EXPECT_EQ(observation.year, expected.year) << name;
    EXPECT_EQ(observation.month, expected.month) << name;
    EXPECT_EQ(observation.day, expected.day) << name;
    EXPECT_EQ(observation.hour, expected.hour) << name;
    EXPECT_EQ(observation.minute, expected.minute) << name;
}

double julianDateOf(const Observation& observation) {
    TimeArguments arguments;
    computeTimeArguments(observation, arguments);
    return arguments.julianDate;
}

// The closed-form carry gives the loop's singles bit for bit. The day is
// compared where it ends at 28 or less, so that the month-end steps do not
// touch it; a negative day keeps every case in that range. Where the carry
// leaves a field below its range the borrow follows: the moment must then
// be the one the loop's fields stand for, to a second.
void expectSameCarry(const std::string& name, Observation start) {
    Observation expected = start;
    ASSERT_TRUE(carryRoundByRound(expected, 100'000'000)) << name;
    Observation actual = start;
    rollCalendarOver(actual);
    if (expected.minute < 0 || expected.hour < 0 || expected.day < 1) {
        const double second = 1.0 / 86400;
        if (expected.day <= 28) {
            EXPECT_NEAR(julianDateOf(actual), julianDateOf(expected), second) << name;
        } else {
            // The month-end steps move the day first; the time of day is
            // still the loop's.
            const double dayMinutes = 1440;
            const auto timeOfDay = [&](const Observation& o) {
                const double minutes = double(o.hour) * 60 + double(o.minute);
                return minutes - dayMinutes * std::floor(minutes / dayMinutes);
            };
            EXPECT_NEAR(timeOfDay(actual), timeOfDay(expected), second * dayMinutes) << name;
        }
        EXPECT_GE(actual.minute, 0) << name;
        EXPECT_GE(actual.hour, 0) << name;
        return;
    }
    EXPECT_EQ(bits(actual.minute), bits(expected.minute))
        << name << ": minute " << actual.minute << " vs " << expected.minute;
    EXPECT_EQ(bits(actual.hour), bits(expected.hour))
        << name << ": hour " << actual.hour << " vs " << expected.hour;
    if (expected.day <= 28) {
        EXPECT_EQ(bits(actual.day), bits(expected.day))
            << name << ": day " << actual.day << " vs " << expected.day;
        EXPECT_EQ(actual.month, start.month) << name;
        EXPECT_EQ(actual.year, start.year) << name;
    }
}

TEST(CalendarRollover, CarriesMatchTheRoundByRoundLoop) {
    struct Case {
        const char* name;
        float minute;
        float hour;
        float day;
    };
    const Case cases[] = {
        {"fractional minute", 12.5f, 3, 10},
        {"just below an hour", 59.9999f, 3, 10},
        {"exactly an hour", 60, 3, 10},
        {"fractional hour and a half", 119.5f, 0.1f, 10},
        {"a day of minutes", 1440, 0, 10},
        {"1e5 minutes", 1e5f, 0, -100},
        {"1e7 minutes", 1e7f, 0.3f, -100000},
        {"1e9 minutes", 1e9f, 0, -1e8f},
        {"2^26 minutes, spacing 8 with ties", 67108872.0f, 0, -1e7f},
        {"2^27 minutes", 134217728.0f, 5, -1e7f},
        {"just above 2^30 minutes", 1073741824.0f, 0, -1e8f},
        {"2^28 hours, spacing 16 with ties", 0, 268435472.0f, -1e8f},
        {"5e8 hours", 30, 5e8f, -1e8f},
        {"fractional day rounds as it grows", 0, 24 * 20 + 0.25f, 0.1f},
        {"negative hour counts up through zero", 1e4f, -100.3f, 3},
        {"negative minute untouched", -30, 25, 3},
        {"negative hour untouched", 30, -5, 3},
        {"negative day counts up", 0, 48, -1.7f},
        {"hour beyond 2^24 stops counting up", 1e9f, 16777215.0f, -1e8f},
        {"hour below -2^24 counts up by twos, then ones", 1e9f, -16777218.0f, 3},
        {"hour far below -2^24 cannot count up", 1e9f, -1e9f, 3},
    };
    for (const Case& c : cases) {
        expectSameCarry(c.name, {1988, 5, c.day, c.hour, c.minute});
    }
}

TEST(CalendarRollover, CarriesMatchTheLoopOnRandomSingles) {
    std::mt19937 random(1988);
    std::uniform_real_distribution<float> exponent(-8, 22);
    std::bernoulli_distribution negative(0.1);
    for (int i = 0; i < 3000; ++i) {
        const auto field = [&](float scale) {
            const float magnitude = std::exp2(exponent(random)) * scale;
            return negative(random) ? -magnitude : magnitude;
        };
        const Observation start{1988, 5, -field(1) - 1e6f, field(0.25f), field(1)};
        expectSameCarry("random case " + std::to_string(i), start);
    }
    // Minutes and hours where the singles' spacing no longer divides 60 or 24.
    std::uniform_real_distribution<float> coarse(25, 29.99f);
    for (int i = 0; i < 12; ++i) {
        const Observation start{1988, 5, -1e8f, std::exp2(coarse(random) - 1), std::exp2(coarse(random))};
        expectSameCarry("coarse random case " + std::to_string(i), start);
    }
}

TEST(CalendarRollover, CarriesThatCannotEndLeaveTheTimeAlone) {
    struct Case {
        const char* name;
        float minute;
        float hour;
    };
    const Case cases[] = {
        {"minute 1e30", 1e30f, 3},
        {"minute infinite", infinity, 3},
        {"minute 2^30 + 128, first single that 60 cannot lower", 1073741952.0f, 3},
        {"largest single minute", std::numeric_limits<float>::max(), 3},
        {"hour 1e30", 150, 1e30f},
        {"hour infinite", 150, infinity},
        {"minutes carried into an hour 24 cannot lower", 150, 1e9f},
    };
    for (const Case& c : cases) {
        Observation probe{1988, 5, 10, c.hour, c.minute};
        EXPECT_FALSE(carryRoundByRound(probe, 30'000'000)) << c.name;
        Observation observation{1988, 5, 10, c.hour, c.minute};
        rollCalendarOver(observation);
        EXPECT_EQ(bits(observation.minute), bits(c.minute)) << c.name;
        EXPECT_EQ(bits(observation.hour), bits(c.hour)) << c.name;
        EXPECT_EQ(observation.day, 10) << c.name;
        EXPECT_EQ(observation.month, 5) << c.name;
    }
}

TEST(CalendarRollover, NaNFieldsEndTheCarryAtOnce) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Observation observation{1988, 5, 10, nan, 150};
    rollCalendarOver(observation);
    EXPECT_EQ(observation.minute, 30);
    EXPECT_TRUE(std::isnan(observation.hour));
    EXPECT_EQ(observation.day, 10);

    Observation nanMinute{1988, 5, 10, 50, nan};
    rollCalendarOver(nanMinute);
    EXPECT_TRUE(std::isnan(nanMinute.minute));
    EXPECT_EQ(nanMinute.hour, 2);
    EXPECT_EQ(nanMinute.day, 12);
}

TEST(CalendarRollover, DaysAndMonthsRollOverOnce) {
    struct Case {
        const char* name;
        Observation start;
        Observation expected;
    };
    const Case cases[] = {
        {"1987 Feb 28 24:00 is March 1", {1987, 2, 28, 24, 0}, {1987, 3, 1, 0, 0}},
        {"1988 Feb 28 24:00 is Feb 29", {1988, 2, 28, 24, 0}, {1988, 2, 29, 0, 0}},
        {"1988 Feb 29 24:00 is March 1", {1988, 2, 29, 24, 0}, {1988, 3, 1, 0, 0}},
        {"1900 is a leap year here", {1900, 2, 28, 24, 0}, {1900, 2, 29, 0, 0}},
        {"2100 likewise", {2100, 2, 29, 0, 0}, {2100, 2, 29, 0, 0}},
        {"year 1987.6 rounds to 1988", {1987.6f, 2, 29, 0, 0}, {1987.6f, 2, 29, 0, 0}},
        {"1988 Dec 31 23:61", {1988, 12, 31, 23, 61}, {1989, 1, 1, 0, 1}},
        {"April 30 plus a day", {1988, 4, 30, 24, 0}, {1988, 5, 1, 0, 0}},
        {"May 31 stays", {1988, 5, 31, 0, 0}, {1988, 5, 31, 0, 0}},
        {"minute 150", {1988, 5, 10, 0, 150}, {1988, 5, 10, 2, 30}},
        {"hour 50", {1988, 5, 10, 50, 0}, {1988, 5, 12, 2, 0}},
        {"day 45 in April", {1988, 4, 45, 0, 0}, {1988, 5, 1, 0, 0}},
        {"day 45 in February", {1987, 2, 45, 0, 0}, {1987, 3, 1, 0, 0}},
        {"day 40 in May", {1988, 5, 40, 0, 0}, {1988, 6, 1, 0, 0}},
        {"day 31 in November", {1988, 11, 31, 0, 0}, {1988, 12, 1, 0, 0}},
        {"month 13, day 28", {1987, 13, 28, 0, 0}, {1987, 13, 28, 0, 0}},
        {"month 13, day 29", {1987, 13, 29, 0, 0}, {1988, 1, 29, 0, 0}},
        {"month 12, day 32", {1987, 12, 32, 0, 0}, {1988, 1, 1, 0, 0}},
        {"negative minute borrows an hour", {1988, 5, 10, 3, -30}, {1988, 5, 10, 2, 30}},
        {"negative hour borrows a day", {1988, 5, 10, -5, 30}, {1988, 5, 9, 19, 30}},
        {"a typed negative day stays", {1988, 5, -3, 3, 30}, {1988, 5, -3, 3, 30}},
        {"an hour borrow from a negative day takes April's 30", {1988, 5, -3, -21, 30}, {1988, 4, 26, 3, 30}},
        {"59.9999 stays", {1988, 5, 10, 3, 59.9999f}, {1988, 5, 10, 3, 59.9999f}},
        {"119.5 minutes", {1988, 5, 10, 3, 119.5f}, {1988, 5, 10, 4, 59.5f}},
        {"1440 minutes", {1988, 5, 10, 3, 1440}, {1988, 5, 11, 3, 0}},
    };
    for (const Case& c : cases) {
        Observation observation = c.start;
        rollCalendarOver(observation);
        expectFields(observation, c.expected, c.name);
    }
}

// Steps back: the borrowed fields name the date and time before, as a
// calendar counts them (the expected fields are the proleptic Gregorian
// calendar's, worked out apart from this code), and the Julian date of the
// borrowed fields is that of the fields as the step left them.
TEST(CalendarRollover, NegativeFieldsBorrowAndKeepTheJulianDate) {
    struct Case {
        const char* name;
        Observation start;
        Observation expected;
    };
    const Case cases[] = {
        {"0 h -120 m", {1988, 5, 10, 0, -120}, {1988, 5, 9, 22, 0}},
        {"back over midnight", {2003, 8, 27, 0, -2}, {2003, 8, 26, 23, 58}},
        {"back over New Year", {1989, 1, 1, 0, -30}, {1988, 12, 31, 23, 30}},
        {"into a leap day", {1988, 3, 1, 0, -1}, {1988, 2, 29, 23, 59}},
        {"into February of a common year", {1987, 3, 1, 0, -1}, {1987, 2, 28, 23, 59}},
        {"1900 has no February 29", {1900, 3, 1, 0, -1}, {1900, 2, 28, 23, 59}},
        {"1600 has one", {1600, 3, 1, 0, -1}, {1600, 2, 29, 23, 59}},
        {"into a thirty-day month", {2003, 5, 1, 0, -1}, {2003, 4, 30, 23, 59}},
        {"into a long month", {2003, 8, 1, 0, -1}, {2003, 7, 31, 23, 59}},
        {"a fractional minute", {2003, 8, 1, 0, -0.5f}, {2003, 7, 31, 23, 59.5f}},
        {"hours and minutes together", {1988, 5, 10, -49, -30}, {1988, 5, 7, 22, 30}},
        {"a million minutes back", {1988, 5, 10, 0, -1e6f}, {1986, 6, 15, 13, 20}},
        {"a hundred thousand hours back", {2003, 8, 27, -99990, 0}, {1992, 3, 30, 18, 0}},
        {"400 days before May", {1988, 5, -399, -1, 0}, {1987, 3, 27, 23, 0}},
        {"a century of days", {2000, 1, -36522, -1, 0}, {1900, 1, 1, 23, 0}},
        {"from a typed day 0", {1988, 5, 0, -1, 0}, {1988, 4, 29, 23, 0}},
        {"a typed month 13 is January of the next year", {1987, 13, 1, -12, 0}, {1987, 12, 31, 12, 0}},
        {"an upward carry, then the borrow", {1988, 5, 10, 25, -90}, {1988, 5, 10, 23, 30}},
        {"minute exactly -60", {1988, 5, 10, 3, -60}, {1988, 5, 10, 2, 0}},
        // 60 less a millionth is 60 in single: the minute is 0 of the same
        // hour, never 60 of the hour before.
        {"a borrowed minute that rounds to 60", {1988, 5, 10, 3, -1e-6f}, {1988, 5, 10, 3, 0}},
        {"a borrowed hour that rounds to 24", {1988, 5, 10, -1e-7f, 0}, {1988, 5, 10, 0, 0}},
    };
    for (const Case& c : cases) {
        Observation observation = c.start;
        rollCalendarOver(observation);
        expectFields(observation, c.expected, c.name);
        // Equal but for the last bits of a sum of different terms.
        EXPECT_NEAR(julianDateOf(observation), julianDateOf(c.start), 1e-8) << c.name;
    }
}

// Stepping back a minute at a time from 2004 March 1 through two years
// shows a valid date and time at every step and keeps the moment exactly a
// minute before the last; the count of days crossed is the calendar's.
TEST(CalendarRollover, StepsBackOneMinuteAtATimeStayInRange) {
    Observation observation{2004, 3, 1, 0, 0};
    const double start = julianDateOf(observation);
    const int steps = 2 * 366 * 1440;
    for (int step = 1; step <= steps; ++step) {
        const double before = julianDateOf(observation);
        observation.minute -= 1;
        rollCalendarOver(observation);
        ASSERT_NEAR(julianDateOf(observation), before - 1.0 / 1440, 1e-7) << "step " << step;
        ASSERT_GE(observation.minute, 0);
        ASSERT_GE(observation.hour, 0);
        ASSERT_GE(observation.day, 1);
        ASSERT_GE(observation.month, 1);
        ASSERT_LE(observation.month, 12);
    }
    // 2004 March 1 less 732 days (2 x 366 days of minutes) is 2002 February 28.
    EXPECT_EQ(observation.year, 2002);
    EXPECT_EQ(observation.month, 2);
    EXPECT_EQ(observation.day, 28);
    EXPECT_EQ(observation.hour, 0);
    EXPECT_EQ(observation.minute, 0);
    EXPECT_NEAR(start - julianDateOf(observation), 2 * 366, 1e-6);
}

TEST(CalendarRollover, BorrowsBeyondTheSinglesOrFromNonFiniteFieldsAreNotMade) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Observation start;
    };
    const Case cases[] = {
        {"a typed day below 1 that no borrow reaches", {1988, 5, -400, 3, 0}},
        {"a typed month below 1", {1988, -2, 10, 3, 0}},
        {"an infinite minute", {1988, 5, 10, 3, -infinity}},
        {"a NaN year holds the day", {nan, 5, -3, 3, 0}},
    };
    for (const Case& c : cases) {
        Observation observation = c.start;
        rollCalendarOver(observation);
        EXPECT_EQ(bits(observation.minute), bits(c.start.minute)) << c.name;
        EXPECT_EQ(observation.hour, c.start.hour) << c.name;
        EXPECT_EQ(observation.day, c.start.day) << c.name;
        EXPECT_EQ(observation.month, c.start.month) << c.name;
    }
}

// An hour's borrow that takes the day below -2^24, where singles no longer
// hold whole days, borrows no month: the minute and the hour are in range,
// the day and the month stay.
TEST(CalendarRollover, ADayBorrowBeyondTheSinglesIsNotMade) {
    Observation observation{1988, 5, -1e8f, 0, -60};
    rollCalendarOver(observation);
    EXPECT_EQ(observation.minute, 0);
    EXPECT_EQ(observation.hour, 23);
    EXPECT_EQ(observation.day, -1e8f);
    EXPECT_EQ(observation.month, 5);
    EXPECT_EQ(observation.year, 1988);
}

}  // namespace
}  // namespace vantrill::timekeeping
