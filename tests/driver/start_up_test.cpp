/*
 * Plays scripted keys and clock waits through the whole program, then checks the agreement screen,
 * the default moment and the starting scale from the snapshots and the final state.
 */
#include <gtest/gtest.h>

#include "driver/script_run.hpp"

namespace vantrill::driver::testing {
namespace {

TEST(StartUp, ShowsTheAgreementAndWaitsForAnyKeyWithoutTakingIt) {
    const ScriptRun run = runScript("{snap agreement}{idle 3}{snap waiting}q{snap entries}");
    const Snapshot& agreement = run.snap("agreement");
    EXPECT_EQ(agreement.row(1), "                                USAGE AGREEMENT");
    EXPECT_EQ(agreement.row(2), "                                ---------------");
    EXPECT_EQ(agreement.row(3), "");
    // Rows 4 to 12 need only be non-blank, so their wording can change without failing here.
    for (int row = 4; row <= 12; ++row) EXPECT_NE(agreement.row(row), "") << row;
    EXPECT_NE(agreement.row(4).find("Vantrill"), std::string::npos);
    EXPECT_EQ(agreement.row(13), "");
    EXPECT_NE(agreement.row(14).find("ten dollars"), std::string::npos);
    EXPECT_EQ(agreement.row(16), "");
    EXPECT_EQ(agreement.row(17), "Please send to:");
    for (int row = 18; row <= 20; ++row) EXPECT_NE(agreement.row(row), "") << row;
    EXPECT_NE(agreement.row(18).find("Vantrill"), std::string::npos);
    EXPECT_NE(agreement.row(19).find("README"), std::string::npos);
    EXPECT_EQ(agreement.row(21), "");
    EXPECT_EQ(agreement.row(22), "");
    EXPECT_EQ(agreement.row(23), "Press any key to continue.");
    // The agreement is shown in the text mode: grey characters on black.
    EXPECT_EQ(agreement.pixel(0, 0), 0);

    // Polls that find no key leave the agreement up; the q that ends the wait
    // neither quits nor starts an entry.
    EXPECT_EQ(run.snap("waiting").rows, agreement.rows);
    const Snapshot& entries = run.snap("entries");
    EXPECT_EQ(entries.row(1), "                            Vantrill");
    // Typed characters are echoed after the question mark, so this exact match also shows that the
    // q did not become part of the year's answer.
    EXPECT_EQ(entries.row(17), "Year ( 2003 )?");
}

TEST(StartUp, TakesTheDefaultMomentFromTheClockWhenTheKeyIsPressed) {
    // The wait comes before the x: 10:00:00 plus 150 seconds is 10:02:30, and the empty entries
    // keep minute 2, without the half minute. A moment taken at program start would give minute 0.
    const ScriptRun run = runScript("{wait 150}x\n\n\n\n\n\n{snap first}", "2003-08-27T10:00:00");
    EXPECT_EQ(run.snap("first").row(1).substr(0, 27), "Time:  10  h   2  m  U.T.  ");
    EXPECT_FLOAT_EQ(run.state->observation.minute, 2);
}

TEST(StartUp, FirstEntriesStartFromImageScaleOne) {
    // An eyepiece answer multiplies the current scale by 40 / field, so 40 leaves it unchanged and
    // exposes the starting value.
    const ScriptRun run = runScript("x\n\n\n\n\n40\n");
    EXPECT_EQ(run.state->settings.imageScale, 1.0f);
    EXPECT_EQ(run.state->settings.magnification, 440.0f);
}

}  // namespace
}  // namespace vantrill::driver::testing
