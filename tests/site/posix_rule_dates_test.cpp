// The yearly dates of a POSIX TZ rule as POSIX defines them: Jn counts 1 to
// 365 and never counts 29 February (J59 is 28 February and J60 1 March in
// every year), n counts 0 to 365 with 29 February (59 is 29 February in a
// leap year, 1 March in another).
#include "site/posix_zone_rule.hpp"

#include <gtest/gtest.h>

#include <string>

#include "time/civil_time.hpp"

namespace vantrill::site {
namespace {

TEST(PosixRuleDates, JulianAndZeroBasedDaysAroundTheLeapDay) {
    struct Case {
        const char* rule;  // daylight from the first date to the second, 00:00 local
        timekeeping::CivilTime ut;
        bool daylight;
    };
    const Case cases[] = {
        {"STD-1DST,J59/0,J300/0", {2024, 2, 27, 12, 0, 0}, false},
        {"STD-1DST,J59/0,J300/0", {2024, 2, 28, 12, 0, 0}, true},
        {"STD-1DST,J59/0,J300/0", {2023, 2, 28, 12, 0, 0}, true},
        {"STD-1DST,J60/0,J300/0", {2024, 2, 29, 12, 0, 0}, false},
        {"STD-1DST,J60/0,J300/0", {2024, 3, 1, 12, 0, 0}, true},
        {"STD-1DST,J60/0,J300/0", {2023, 2, 28, 12, 0, 0}, false},
        {"STD-1DST,J60/0,J300/0", {2023, 3, 1, 12, 0, 0}, true},
        {"STD-1DST,59/0,300/0", {2024, 2, 28, 12, 0, 0}, false},
        {"STD-1DST,59/0,300/0", {2024, 2, 29, 12, 0, 0}, true},
        {"STD-1DST,59/0,300/0", {2023, 2, 28, 12, 0, 0}, false},
        {"STD-1DST,59/0,300/0", {2023, 3, 1, 12, 0, 0}, true},
        // J365 is 31 December, leap year or not; 365 is 31 December of a leap year.
        {"STD-1DST,J1/0,J365/0", {2024, 12, 30, 12, 0, 0}, true},
        {"STD-1DST,J1/0,J365/0", {2024, 12, 31, 12, 0, 0}, false},
        {"STD-1DST,0/0,365/0", {2024, 12, 30, 12, 0, 0}, true},
        {"STD-1DST,0/0,365/0", {2024, 12, 31, 12, 0, 0}, false},
        {"STD-1DST,0/0,365/0", {2023, 12, 31, 12, 0, 0}, true},
    };
    for (const Case& c : cases) {
        const std::optional<PosixZoneRule> rule = readPosixZoneRule(c.rule);
        ASSERT_TRUE(rule) << c.rule;
        const ZonePeriod& period = periodUnderRule(*rule, timekeeping::secondsOf(c.ut));
        EXPECT_EQ(period.daylight, c.daylight)
            << c.rule << " at " << c.ut.year << "-" << c.ut.month << "-" << c.ut.day;
    }
}

}  // namespace
}  // namespace vantrill::site
