// The entries that would leave the picture's scale impossible or the panel
// unable to show it are asked again, and the screen never scrolls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "driver/script_run.hpp"

namespace vantrill::driver::testing {
namespace {

// The usage agreement's key, five empty entries and the default eyepiece:
// 2003 August 27, 10:00 UT at image scale 1.
const std::string opening = "x\n\n\n\n\n\n";

// The rows every drawing leaves where they belong: a scroll would move them up.
void expectPanelInPlace(const Snapshot& shot) {
    EXPECT_EQ(shot.row(1).substr(0, 5), "Time:");
    EXPECT_EQ(shot.row(2).substr(0, 5), "Date:");
    EXPECT_EQ(shot.row(22).substr(0, 20), "The field of view is");
    EXPECT_EQ(shot.from(22, 50), "This image represents a");
    EXPECT_EQ(shot.row(25).substr(0, 17), "q=quit, a=animate");
}

TEST(ScaleRefusals, AnEntryThatWouldBreakTheScaleIsAskedAgain) {
    struct Case {
        std::string name;
        std::string keys;      // after the opening: the command and the refused entry
        std::string prompt;    // the question asked again on row 13
        float imageScale;      // once the last entry is taken
        float magnification;
    };
    const Case cases[] = {
        // 1e-38 degrees would make the image scale infinite.
        {"tiny eyepiece field", "e1e-38\n", "What is the eyepiece field ?", 2, 440},
        // A magnification of seven digits has no room behind its lead text.
        {"magnification too wide", "x1000000\n", "What magnification do you want ?", 880.0f / 440, 880},
        {"negative magnification", "x-440\n", "What magnification do you want ?", 2, 880},
        // A number beyond the single range is no number at all.
        {"field beyond single range", "e1e39\n", "What is the eyepiece field ?", 2, 440},
    };
    for (const Case& c : cases) {
        const bool eyepiece = c.keys[0] == 'e';
        const std::string retry = eyepiece ? "20\n" : "880\n";
        const ScriptRun run = runScript(opening + c.keys + "{snap redo}" + retry + "{snap drawn}");
        const Snapshot& redo = run.snap("redo");
        EXPECT_EQ(redo.row(12), "Redo from start") << c.name;
        EXPECT_EQ(redo.row(13), c.prompt) << c.name;
        EXPECT_FLOAT_EQ(run.state->settings.imageScale, c.imageScale) << c.name;
        EXPECT_EQ(run.state->settings.magnification, c.magnification) << c.name;
        expectPanelInPlace(run.snap("drawn"));
    }
}

TEST(ScaleRefusals, TheWidestMagnificationThatFitsIsShownWithoutScrolling) {
    const ScriptRun run = runScript(opening + "x999999\n{snap wide}x1E+07\n{snap exponent}");
    const Snapshot& wide = run.snap("wide");
    expectPanelInPlace(wide);
    EXPECT_EQ(wide.from(23, 50), "magnification of about  999999");
    EXPECT_EQ(wide.row(24), "");
    const Snapshot& exponent = run.snap("exponent");
    expectPanelInPlace(exponent);
    EXPECT_EQ(exponent.from(23, 50), "magnification of about  1E+07");
}

TEST(ScaleRefusals, RepeatedTimeEntriesCannotDriveTheScaleToZero) {
    // A field of 1e38 degrees twice would multiply the scale by 40 / 1e38
    // twice, below the smallest single: the second answer is refused.
    const ScriptRun run = runScript("x\n\n\n\n\n1e38\nt\n\n\n\n\n1e38\n{snap redo}\n{snap drawn}");
    const Snapshot& redo = run.snap("redo");
    EXPECT_EQ(redo.row(23), "Redo from start");
    EXPECT_EQ(redo.row(24), "What is the eyepiece field of view?  (default 40 deg)?");
    const float scale = run.state->settings.imageScale;
    EXPECT_GT(scale, 0);
    EXPECT_TRUE(std::isfinite(run.state->settings.magnification));
    EXPECT_GT(run.state->settings.magnification, 0);
    expectPanelInPlace(run.snap("drawn"));
}

TEST(ClockDefaults, AStartJustBeforeMidnightOffersTheNextDay) {
    // The seconds round up to the next midnight and the date carries with
    // them; past the year 9999 the four-digit year field rolls over to 0.
    struct Case {
        std::string clock;
        std::string year, month, day;
        float observedYear, observedDay;  // the moment the empty entries keep
    };
    const Case cases[] = {
        {"2003-12-31T23:59:59.6", "Year ( 2004 )?", "Month ( 1 )?", "Day ( 1 )?", 2004, 1},
        {"2004-02-28T23:59:59.5", "Year ( 2004 )?", "Month ( 2 )?", "Day ( 29 )?", 2004, 29},
        {"9999-12-31T23:59:59.6", "Year ( 0 )?", "Month ( 1 )?", "Day ( 1 )?", 0, 1},
    };
    for (const Case& c : cases) {
        const ScriptRun run =
            runScript("x{snap year}\n{snap month}\n{snap day}\n{snap hour}\n{snap minute}\n\n", c.clock);
        EXPECT_EQ(run.snap("year").row(17), c.year) << c.clock;
        EXPECT_EQ(run.snap("month").row(18), c.month) << c.clock;
        EXPECT_EQ(run.snap("day").row(19), c.day) << c.clock;
        EXPECT_EQ(run.snap("hour").row(20), "Hour ( 0 )?") << c.clock;
        EXPECT_EQ(run.snap("minute").row(21), "Minute ( 0 )?") << c.clock;
        EXPECT_EQ(run.state->observation.year, c.observedYear) << c.clock;
        EXPECT_EQ(run.state->observation.day, c.observedDay) << c.clock;
    }
}

}  // namespace
}  // namespace vantrill::driver::testing
