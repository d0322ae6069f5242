/*
 * Checks the conversions between a count of UT seconds, its calendar text and the observation's
 * float fields. The first test walks the calendar day by day and sends each date through text and
 * back; the others pin single moments. Most inputs come in through testing::utMomentOf, so a fault
 * in that reader fails these tests too.
 */
#include "moments/ut_moment.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tools/ut_text.hpp"

namespace vantrill::moments {
namespace {

TEST(UtMoment, EveryDayFrom1899To2101FollowsTheDayBefore) {
    timekeeping::CivilTime previous =
        timekeeping::civilTimeOf(timekeeping::secondsOf({1899, 12, 31, 0, 0, 0}));
    const std::int64_t day = timekeeping::CivilLimits::secondsPerDay;
    for (std::int64_t s = timekeeping::secondsOf({1900, 1, 1, 0, 0, 0});
         s <= timekeeping::secondsOf({2101, 1, 1, 0, 0, 0}); s += day) {
        const timekeeping::CivilTime c = timekeeping::civilTimeOf(s);
        const bool nextDay = c.year == previous.year && c.month == previous.month &&
                             c.day == previous.day + 1;
        // The first step, 1899-12-31 to 1900-01-01, passes by the December case: month 1 after 12,
        // with the year one higher.
        const bool nextMonth = c.day == 1 && ((c.month == previous.month + 1 && c.year == previous.year) ||
                                              (c.month == 1 && previous.month == 12 &&
                                               c.year == previous.year + 1));
        ASSERT_TRUE(nextDay || nextMonth) << formatUtMoment(UtMoment{s}, false);
        // Leaving out the seconds loses nothing, as s moves in whole days from a midnight. ASSERT
        // ends the walk of some 73,000 days at the first mismatch.
        ASSERT_EQ(testing::utMomentOf(formatUtMoment(UtMoment{s}, false)).seconds, s);
        previous = c;
    }
}

TEST(UtMoment, FormatsWithOrWithoutSeconds) {
    const UtMoment moment = testing::utMomentOf("2025-01-16T07:05:09Z");
    EXPECT_EQ(formatUtMoment(moment, false), "2025-01-16T07:05");
    EXPECT_EQ(formatUtMoment(moment, true), "2025-01-16T07:05:09");
}

TEST(UtMoment, ObservationHoldsTheFieldsAsTheEntriesWould) {
    const timekeeping::Observation observation =
        observationOf(testing::utMomentOf("1988-09-22T03:07:30"));
    EXPECT_EQ(observation.year, 1988.0f);
    EXPECT_EQ(observation.month, 9.0f);
    EXPECT_EQ(observation.day, 22.0f);
    EXPECT_EQ(observation.hour, 3.0f);
    // Seconds become a fraction of the minute: 7 min 30 s is 7.5, which a float holds exactly.
    EXPECT_EQ(observation.minute, 7.5f);
    // Twenty seconds are a third of a minute, rounded to single precision.
    EXPECT_EQ(observationOf(testing::utMomentOf("1988-09-22T03:07:20")).minute,
              static_cast<float>(7 + 20.0 / 60));
}

}  // namespace
}  // namespace vantrill::moments
