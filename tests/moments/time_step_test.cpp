/*
 * One table drives readTimeStep through accepted steps, whose seconds must match exactly, and
 * refused ones, which must give no value and a problem text containing the row's words.
 */
#include "moments/time_step.hpp"

#include <gtest/gtest.h>

namespace vantrill::moments {
namespace {

TEST(TimeStep, ReadsAWholeNumberAndAUnit) {
    struct Case {
        const char* text;
        std::int64_t seconds;  // 0: refused
        const char* problemMentions;
    };
    // The limit shown is on the count, not on the length of time: 999999999d passes, while
    // 1000000000s, far shorter, is too long.
    const Case cases[] = {
        {"30s", 30, ""},
        {"10m", 600, ""},
        {"2h", 7200, ""},
        {"1d", 86400, ""},
        {"001m", 60, ""},
        {"999999999d", 999999999LL * 86400, ""},
        {"0m", 0, "zero"},
        {"0s", 0, "zero"},
        {"-5m", 0, "negative"},
        {"-0m", 0, "negative"},
        {"10", 0, "not a step"},
        {"m", 0, "not a step"},
        {"1.5h", 0, "not a step"},
        {"10M", 0, "not a step"},
        {"10min", 0, "not a step"},
        {"1w", 0, "not a step"},
        {" 10m", 0, "not a step"},
        {"", 0, "not a step"},
        {"1000000000s", 0, "too long"},
    };
    for (const Case& c : cases) {
        const StepReading reading = readTimeStep(c.text);
        if (c.seconds > 0) {
            // This has to be an ASSERT, because the next line dereferences the optional and an
            // empty one must not get there.
            ASSERT_TRUE(reading.seconds.has_value()) << c.text << ": " << reading.problem;
            EXPECT_EQ(*reading.seconds, c.seconds) << c.text;
        } else {
            EXPECT_FALSE(reading.seconds.has_value()) << c.text;
            EXPECT_NE(reading.problem.find(c.problemMentions), std::string::npos)
                << c.text << ": " << reading.problem;
        }
    }
}

}  // namespace
}  // namespace vantrill::moments
