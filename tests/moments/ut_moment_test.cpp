#include "moments/ut_moment.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vantrill::moments {
namespace {

TEST(UtMoment, ReadsTheIsoFormsAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        bool accepted;
        const char* problemMentions;  // when refused
    };
    const Case cases[] = {
        {"2025-01-16T00:00", true, ""},
        {"2025-01-16T00:00Z", true, ""},
        {"2025-01-16t23:59:59z", true, ""},
        {"2000-02-29T12:00", true, ""},
        {"0000-01-01T00:00", true, ""},
        {"9999-12-31T23:59:59", true, ""},
        {"1900-02-29T00:00", false, "no day 29"},
        {"2025-02-30T00:00", false, "no day 30"},
        {"2025-13-01T00:00", false, "no month 13"},
        {"2025-00-10T00:00", false, "no month 0"},
        {"2025-01-00T00:00", false, "no day 0"},
        {"2025-01-16T24:00", false, "beyond 23:59:59"},
        {"2025-01-16T12:60", false, "beyond 23:59:59"},
        {"2025-01-16T12:00:60", false, "beyond 23:59:59"},
        {"2025-01-16", false, "YYYY-MM-DDTHH:MM"},
        {"2025-01-16 00:00", false, "YYYY-MM-DDTHH:MM"},
        {"2025-1-16T00:00", false, "YYYY-MM-DDTHH:MM"},
        {"2025-01-16T00:00:5", false, "YYYY-MM-DDTHH:MM"},
        {"2025-01-16T00:00+01:00", false, "YYYY-MM-DDTHH:MM"},
        {"2025-01-16T00:00ZZ", false, "YYYY-MM-DDTHH:MM"},
        {"2025-01-16T00:00:00x", false, "YYYY-MM-DDTHH:MM"},
        {"2025-01-16T00:00:001", false, "YYYY-MM-DDTHH:MM"},
        {"2025-01-16T00:00:00.5", false, "YYYY-MM-DDTHH:MM"},
        {"2025-01-16T00:00:00ZZ", false, "YYYY-MM-DDTHH:MM"},
        {"2025-01-16T00:00:00 ", false, "YYYY-MM-DDTHH:MM"},
        {"2025-01-16T00:00x", false, "YYYY-MM-DDTHH:MM"},
        {"+2025-01-16T00:00", false, "YYYY-MM-DDTHH:MM"},
        {"", false, "YYYY-MM-DDTHH:MM"},
    };
    for (const Case& c : cases) {
        const MomentReading reading = readUtMoment(c.text);
        EXPECT_EQ(reading.moment.has_value(), c.accepted) << c.text;
        if (!c.accepted) {
            EXPECT_NE(reading.problem.find(c.problemMentions), std::string::npos)
                << c.text << ": " << reading.problem;
            EXPECT_NE(reading.problem.find(c.text), std::string::npos) << reading.problem;
        }
    }
}

TEST(UtMoment, EveryDayFrom1899To2101FollowsTheDayBefore) {
    timekeeping::CivilTime previous =
        timekeeping::civilTimeOf(timekeeping::secondsOf({1899, 12, 31, 0, 0, 0}));
    const std::int64_t day = timekeeping::CivilLimits::secondsPerDay;
    for (std::int64_t s = timekeeping::secondsOf({1900, 1, 1, 0, 0, 0});
         s <= timekeeping::secondsOf({2101, 1, 1, 0, 0, 0}); s += day) {
        const timekeeping::CivilTime c = timekeeping::civilTimeOf(s);
        const bool nextDay = c.year == previous.year && c.month == previous.month &&
                             c.day == previous.day + 1;
        const bool nextMonth = c.day == 1 && ((c.month == previous.month + 1 && c.year == previous.year) ||
                                              (c.month == 1 && previous.month == 12 &&
                                               c.year == previous.year + 1));
        ASSERT_TRUE(nextDay || nextMonth) << formatUtMoment(UtMoment{s}, false);
        ASSERT_TRUE(readUtMoment(formatUtMoment(UtMoment{s}, false)).moment.has_value());
        previous = c;
    }
}

TEST(UtMoment, FormatsWithOrWithoutSeconds) {
    const UtMoment moment = *readUtMoment("2025-01-16T07:05:09Z").moment;
    EXPECT_EQ(formatUtMoment(moment, false), "2025-01-16T07:05");
    EXPECT_EQ(formatUtMoment(moment, true), "2025-01-16T07:05:09");
}

TEST(UtMoment, ObservationHoldsTheFieldsAsTheEntriesWould) {
    const timekeeping::Observation observation =
        observationOf(*readUtMoment("1988-09-22T03:07:30").moment);
    EXPECT_EQ(observation.year, 1988.0f);
    EXPECT_EQ(observation.month, 9.0f);
    EXPECT_EQ(observation.day, 22.0f);
    EXPECT_EQ(observation.hour, 3.0f);
    EXPECT_EQ(observation.minute, 7.5f);
    // Twenty seconds are a third of a minute, rounded to single precision.
    EXPECT_EQ(observationOf(*readUtMoment("1988-09-22T03:07:20").moment).minute,
              static_cast<float>(7 + 20.0 / 60));
}

}  // namespace
}  // namespace vantrill::moments
