#include <gtest/gtest.h>

#include <string>

#include "driver/script_run.hpp"

namespace vantrill::driver::testing {
namespace {

// The usage agreement's key, five empty entries and a 20-degree eyepiece:
// 2003 August 27, 10:00 UT at image scale 2.
const std::string opening = "x\n\n\n\n\n20\n";

std::string timeRow(const Snapshot& shot) { return shot.row(1).substr(0, 28); }

int countColour(const Snapshot& shot, std::uint8_t colour) {
    int count = 0;
    for (std::uint8_t pixel : shot.image.pixels) count += pixel == colour;
    return count;
}

TEST(Commands, HoldEndedByUpperCaseEOpensTheEyepieceEntry) {
    const ScriptRun run = runScript(opening + "h{idle 5}E{snap entry}30\n{snap drawn}");
    EXPECT_EQ(run.snap("entry").row(10), "                   What is the eyepiece field ?");
    EXPECT_EQ(run.state->settings.eyepieceField, 30.0f);
    EXPECT_EQ(run.snap("drawn").row(6).substr(0, 12), "field  30 \xC2\xB0");
}

TEST(Commands, HoldEndedByLowerCaseEOnlyEndsTheHold) {
    // Ten minutes of hold, then one step of two minutes in the pass the e
    // ends; the next step is due two clock minutes after that drawing.
    const ScriptRun run = runScript(opening + "h{wait 600}{idle 3}e{snap held}{wait 60}{snap one}"
                                              "{wait 60}{snap two}");
    EXPECT_EQ(timeRow(run.snap("held")), "Time:  10  h   2  m  U.T.   ");
    EXPECT_EQ(timeRow(run.snap("one")), "Time:  10  h   2  m  U.T.   ");
    EXPECT_EQ(timeRow(run.snap("two")), "Time:  10  h   4  m  U.T.   ");
    EXPECT_EQ(run.state->settings.eyepieceField, 20.0f);
}

TEST(Commands, AnimationSwitchesOnAndOffAndAsksForTheIncrementEachTime) {
    const ScriptRun run = runScript(opening + "a0\n5\n{snap on}A{snap off}{wait 60}{snap still}a{snap asked}");
    EXPECT_EQ(timeRow(run.snap("on")), "Time:  10  h   5  m  U.T.   ");
    // A while animating: clock following from the same pass, no step.
    EXPECT_EQ(timeRow(run.snap("off")), "Time:  10  h   5  m  U.T.   ");
    EXPECT_EQ(timeRow(run.snap("still")), "Time:  10  h   5  m  U.T.   ");
    EXPECT_EQ(run.snap("asked").row(10), "               Time Increment:");
}

TEST(Commands, AnimationStepsFollowOneAnotherWithOnePollBetween) {
    const ScriptRun run = runScript(opening + "a1\n30\n{idle 2}{snap third}p{snap fourth}");
    EXPECT_EQ(timeRow(run.snap("third")), "Time:  14  h   30  m  U.T.  ");
    // p toggles the preserve mode and the same pass makes one step.
    EXPECT_EQ(timeRow(run.snap("fourth")), "Time:  16  h   0  m  U.T.   ");
    EXPECT_TRUE(run.state->settings.preserve);
}

TEST(Commands, PreserveKeepsTrailsUntilTheScreenIsCleared) {
    // Three drawings after the increment entry's full redraw.
    const ScriptRun run = runScript(opening + "pa0\n20\n{idle 2}{snap trails}d{snap cleared}");
    EXPECT_EQ(countColour(run.snap("trails"), 14), 6);
    // d redraws the same moment on a cleared screen, without a step.
    EXPECT_EQ(countColour(run.snap("cleared"), 14), 2);
    EXPECT_EQ(timeRow(run.snap("cleared")), timeRow(run.snap("trails")));
    EXPECT_EQ(run.snap("cleared").row(25).substr(0, 7), "q=quit,");

    const ScriptRun erased = runScript(opening + "a0\n20\n{idle 2}{snap moved}");
    EXPECT_EQ(countColour(erased.snap("moved"), 14), 2);
}

TEST(Commands, EyepieceAndMagnificationWithEmptyEntries) {
    const ScriptRun eyepiece = runScript(opening + "e{snap entry}\n{snap drawn}");
    EXPECT_EQ(eyepiece.snap("entry").row(10), "                   What is the eyepiece field ?");
    EXPECT_EQ(eyepiece.state->settings.eyepieceField, 40.0f);
    EXPECT_EQ(eyepiece.state->settings.imageScale, 1.0f);  // 2 x 20 / 40
    EXPECT_EQ(eyepiece.state->settings.magnification, 880.0f);
    EXPECT_EQ(timeRow(eyepiece.snap("drawn")), "Time:  10  h   0  m  U.T.   ");

    const ScriptRun magnification = runScript(opening + "x{snap entry}\n{snap drawn}");
    EXPECT_EQ(magnification.snap("entry").row(10), "                   What magnification do you want ?");
    EXPECT_EQ(magnification.state->settings.magnification, 440.0f);
    EXPECT_EQ(magnification.state->settings.imageScale, 2.0f);  // 440 / (440 x 20) x 40
    EXPECT_EQ(magnification.snap("drawn").from(23, 50), "magnification of about  440");
}

TEST(Commands, NewTimeKeepsTheModeAndTheIncrement) {
    const ScriptRun run = runScript(opening + "a0\n30\n{snap first}t\n\n\n\n\n\n{snap again}{idle 1}{snap next}");
    EXPECT_EQ(timeRow(run.snap("first")), "Time:  10  h   30  m  U.T.  ");
    EXPECT_EQ(timeRow(run.snap("again")), "Time:  10  h   30  m  U.T.  ");
    EXPECT_EQ(timeRow(run.snap("next")), "Time:  11  h   0  m  U.T.   ");
    EXPECT_TRUE(run.state->mode.animate);
}

TEST(Commands, QuitEndsAtOnceInEitherMode) {
    for (const std::string& keys : {std::string("q"), std::string("Q"), std::string("a0\n1\nq")}) {
        const ScriptRun run = runScript(opening + keys + "{snap never}");
        EXPECT_TRUE(run.snaps.empty()) << keys;
        // The text of the last screen shown, the telescope view, goes to the output.
        EXPECT_NE(run.finalText.find("q=quit, a=animate"), std::string::npos) << keys;
    }
}

}  // namespace
}  // namespace vantrill::driver::testing
