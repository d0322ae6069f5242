#include <gtest/gtest.h>

#include <string>

#include "driver/script_run.hpp"

namespace vantrill::driver::testing {
namespace {

std::string timeRow(const Snapshot& shot) { return shot.row(1).substr(0, 28); }
std::string dateRow(const Snapshot& shot) { return shot.row(2).substr(0, 22); }

// Animation with a negative increment, through the whole program on the
// script display: the agreement's key, the clock's moment kept at every
// entry, a 40-degree eyepiece, then a with 0 hours and -30 minutes. The
// first step is made in the pass that took the increment.
TEST(SteppingBack, NegativeIncrementsShowTheDateAndTimeBefore) {
    struct Case {
        const char* name;
        const char* clock;
        const char* firstTime;
        const char* firstDate;
        const char* secondTime;
    };
    const Case cases[] = {
        {"over midnight", "2003-08-27T00:20:00", "Time:  23  h   50  m  U.T.  ", "Date:  8 / 26 / 2003  ",
         "Time:  23  h   20  m  U.T.  "},
        {"over the first of a month", "2003-08-01T00:10:00", "Time:  23  h   40  m  U.T.  ",
         "Date:  7 / 31 / 2003  ", "Time:  23  h   10  m  U.T.  "},
        {"over New Year", "1989-01-01T00:00:00", "Time:  23  h   30  m  U.T.  ", "Date:  12 / 31 / 1988 ",
         "Time:  23  h   0  m  U.T.   "},
        {"into a leap day", "2004-03-01T00:29:00", "Time:  23  h   59  m  U.T.  ", "Date:  2 / 29 / 2004  ",
         "Time:  23  h   29  m  U.T.  "},
    };
    for (const Case& c : cases) {
        const ScriptRun run = runScript("x\n\n\n\n\n\n\na0\n-30\n{snap first}{idle 1}{snap second}", c.clock);
        EXPECT_EQ(timeRow(run.snap("first")), c.firstTime) << c.name;
        EXPECT_EQ(dateRow(run.snap("first")), c.firstDate) << c.name;
        EXPECT_EQ(timeRow(run.snap("second")), c.secondTime) << c.name;
        EXPECT_EQ(dateRow(run.snap("second")), c.firstDate) << c.name;
    }
}

// The issue's own case: 0 hours and -30 minutes from 0:-90 typed at t. The
// typed fields are shown as typed until the step brings them into range.
TEST(SteppingBack, TypedFieldsStayAsTypedUntilTheNextStep) {
    const ScriptRun run = runScript("x\n\n\n\n\n\n\nt\n\n\n0\n-90\n\n{snap typed}a0\n-30\n{snap stepped}",
                                    "2003-08-27T10:00:00");
    EXPECT_EQ(timeRow(run.snap("typed")), "Time:  0  h  -90  m  U.T.   ");
    EXPECT_EQ(dateRow(run.snap("typed")), "Date:  8 / 27 / 2003  ");
    EXPECT_EQ(timeRow(run.snap("stepped")), "Time:  22  h   0  m  U.T.   ");
    EXPECT_EQ(dateRow(run.snap("stepped")), "Date:  8 / 26 / 2003  ");
}

}  // namespace
}  // namespace vantrill::driver::testing
