#include <gtest/gtest.h>

#include <string>

#include "driver/script_run.hpp"

namespace vantrill::driver::testing {
namespace {

std::string timeRow(const Snapshot& shot) { return shot.row(1).substr(0, 28); }

TEST(ClockFollowing, StepsTwoMinutesOnceTheClockMinuteHasMovedOnByTwo) {
    const ScriptRun run = runScript("x\n\n\n\n\n\n{wait 60}{snap one}{wait 60}{snap two}{wait 600}{snap late}",
                                    "2003-08-27T10:00:30");
    EXPECT_EQ(timeRow(run.snap("one")), "Time:  10  h   0  m  U.T.   ");
    EXPECT_EQ(timeRow(run.snap("two")), "Time:  10  h   2  m  U.T.   ");
    // However long the clock ran on, one step is two minutes.
    EXPECT_EQ(timeRow(run.snap("late")), "Time:  10  h   4  m  U.T.   ");
}

TEST(ClockFollowing, MinutesAreComparedWithinTheHour) {
    // Minute 59 at the drawing, minute 1 two minutes later: a step.
    const ScriptRun wrap = runScript("x\n\n\n\n\n\n{wait 120}{snap wrapped}", "2003-08-27T10:59:10");
    EXPECT_EQ(timeRow(wrap.snap("wrapped")), "Time:  11  h   1  m  U.T.   ");

    // A hold of exactly an hour gives a difference of 0: no step until two
    // more clock minutes have passed.
    const ScriptRun hour = runScript("x\n\n\n\n\n\nh{wait 3600}{idle 1}e{snap after}{wait 60}{snap one}"
                                     "{wait 60}{snap two}",
                                     "2003-08-27T10:00:10");
    EXPECT_EQ(timeRow(hour.snap("after")), "Time:  10  h   0  m  U.T.   ");
    EXPECT_EQ(timeRow(hour.snap("one")), "Time:  10  h   0  m  U.T.   ");
    EXPECT_EQ(timeRow(hour.snap("two")), "Time:  10  h   2  m  U.T.   ");
}

TEST(ClockFollowing, StepRollsTheCalendarOver) {
    const ScriptRun run = runScript("x\n\n\n\n\n\n{wait 120}{snap new_year}", "2003-12-31T23:58:10");
    EXPECT_EQ(timeRow(run.snap("new_year")), "Time:  0  h   0  m  U.T.    ");
    EXPECT_EQ(run.snap("new_year").row(2).substr(0, 21), "Date:  1 / 1 / 2004  ");
}

}  // namespace
}  // namespace vantrill::driver::testing
