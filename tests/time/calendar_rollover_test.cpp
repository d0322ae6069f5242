#include "time/calendar_rollover.hpp"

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

// The closed-form carry gives the loop's singles bit for bit. The day is
// compared where it ends at 28 or less, so that the month-end steps do not
// touch it; a negative day keeps every case in that range.
void expectSameCarry(const std::string& name, Observation start) {
    Observation expected = start;
    ASSERT_TRUE(carryRoundByRound(expected, 100'000'000)) << name;
    Observation actual = start;
    rollCalendarOver(actual);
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
        {"negative minute", {1988, 5, 10, 3, -30}, {1988, 5, 10, 3, -30}},
        {"negative hour", {1988, 5, 10, -5, 30}, {1988, 5, 10, -5, 30}},
        {"negative day", {1988, 5, -3, 3, 30}, {1988, 5, -3, 3, 30}},
        {"59.9999 stays", {1988, 5, 10, 3, 59.9999f}, {1988, 5, 10, 3, 59.9999f}},
        {"119.5 minutes", {1988, 5, 10, 3, 119.5f}, {1988, 5, 10, 4, 59.5f}},
        {"1440 minutes", {1988, 5, 10, 3, 1440}, {1988, 5, 11, 3, 0}},
    };
    for (const Case& c : cases) {
        Observation observation = c.start;
        rollCalendarOver(observation);
        EXPECT_EQ(observation.year, c.expected.year) << c.name;
        EXPECT_EQ(observation.month, c.expected.month) << c.name;
        EXPECT_EQ(observation.day, c.expected.day) << c.name;
        EXPECT_EQ(observation.hour, c.expected.hour) << c.name;
        EXPECT_EQ(observation.minute, c.expected.minute) << c.name;
    }
}

}  // namespace
}  // namespace vantrill::timekeeping
