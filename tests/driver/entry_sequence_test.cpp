#include <gtest/gtest.h>

#include <string>

#include "driver/script_run.hpp"

namespace vantrill::driver::testing {
namespace {

TEST(EntrySequence, ShowsTheIntroductionAndOffersTheClocksMoment) {
    const ScriptRun run = runScript("x{snap year}\n{snap month}\n\n\n\n{snap field}\n{snap first}");
    const Snapshot& year = run.snap("year");
    EXPECT_EQ(year.row(1), "                            Vantrill");
    for (int row = 2; row <= 4; ++row) EXPECT_EQ(year.row(row), "");
    EXPECT_EQ(year.row(5), "The graphical display represents the view through an inverting telescope, with");
    EXPECT_EQ(year.row(8), "disc represents the position of the visible pole.");
    EXPECT_EQ(year.row(9), "");
    EXPECT_EQ(year.row(10), "Enter the time and date in Universal Time (U.T.).  That is, add four hours to");
    EXPECT_EQ(year.row(14), "time plus 12 hours (ex. 9 p.m.=21 hours): midnight is 24 hours or 0 hours.");
    EXPECT_EQ(year.row(15), "");
    EXPECT_EQ(year.row(16), "");
    EXPECT_EQ(year.rows.at(16).substr(0, 16), "Year ( 2003 )?  ");
    EXPECT_EQ(run.snap("month").row(18), "Month ( 8 )?");

    const Snapshot& field = run.snap("field");
    EXPECT_EQ(field.row(19), "Day ( 27 )?");
    EXPECT_EQ(field.row(20), "Hour ( 10 )?");
    EXPECT_EQ(field.row(21), "Minute ( 0 )?");
    EXPECT_EQ(field.row(24), "What is the eyepiece field of view?  (default 40 deg)?");

    // Empty entries keep the local date and time, unconverted.
    EXPECT_EQ(run.snap("first").row(1).substr(0, 28), "Time:  10  h   0  m  U.T.   ");
    EXPECT_EQ(run.snap("first").row(2).substr(0, 24), "Date:  8 / 27 / 2003    ");
}

TEST(EntrySequence, TakesTypedValuesAsTheyAre) {
    // A typed 0 gives 0 (only an empty entry keeps the value); hour 25 and
    // minute 12.5 are kept until a time step rolls them over; letters give 0.
    const ScriptRun run = runScript("x1988\n3\nabc\n25\n12.5\n\n{snap first}{wait 120}{snap stepped}");
    EXPECT_EQ(run.snap("first").row(1).substr(0, 28), "Time:  25  h   12.5  m  U.T.");
    EXPECT_EQ(run.snap("first").row(2).substr(0, 22), "Date:  3 / 0 / 1988   ");
    // The first clock step rolls the hour over: day 0 + 1, 1 h, 14.5 m.
    EXPECT_EQ(run.snap("stepped").row(1).substr(0, 28), "Time:  1  h   14.5  m  U.T. ");
    EXPECT_EQ(run.snap("stepped").row(2).substr(0, 21), "Date:  3 / 1 / 1988  ");

    const ScriptRun zero = runScript("x\n\n\n\n0\n\n");
    EXPECT_EQ(zero.state->observation.minute, 0.0f);
    EXPECT_EQ(zero.state->observation.hour, 10.0f);
}

TEST(EntrySequence, EyepieceQuestionRefusesWhatIsNotAShowableField) {
    // Not a number, a negative field, and a field so small that the
    // magnification could not be shown in the panel: each is asked again.
    const ScriptRun run = runScript("x\n\n\n\n\nabc\n{snap redo}-5\n0.001\n20\n");
    const Snapshot& redo = run.snap("redo");
    EXPECT_EQ(redo.row(21), "What is the eyepiece field of view?  (default 40 deg)? abc");
    EXPECT_EQ(redo.row(22), "");
    EXPECT_EQ(redo.row(23), "Redo from start");
    EXPECT_EQ(redo.row(24), "What is the eyepiece field of view?  (default 40 deg)?");
    EXPECT_EQ(run.state->settings.eyepieceField, 20.0f);
    EXPECT_EQ(run.state->settings.imageScale, 2.0f);
    EXPECT_EQ(run.state->settings.magnification, 880.0f);
}

TEST(EntrySequence, StartUpScaleRule) {
    struct Case {
        std::string fields;  // the eyepiece answers of the first and a t entry sequence
        float imageScale;
        float magnification;
    };
    const Case cases[] = {
        {"\n", 1, 440},     {"40\n", 1, 440},        {"0\n", 1, 440},
        {"20\n", 2, 880},   {"80\n", 0.5f, 220},     {"20\nt\n\n\n\n\n20\n", 4, 1760},
        {"40\nx300\nt\n\n\n\n\n\n", 300.0f / 440, 300},
    };
    for (const Case& c : cases) {
        const ScriptRun run = runScript("x\n\n\n\n\n" + c.fields);
        EXPECT_FLOAT_EQ(run.state->settings.imageScale, c.imageScale) << c.fields;
        EXPECT_FLOAT_EQ(run.state->settings.magnification, c.magnification) << c.fields;
    }
}

TEST(EntrySequence, TimeIncrementEntry) {
    const ScriptRun run = runScript("x\n\n\n\n\n\na{snap hours}1.5\n{snap minutes}-10\n{snap first}");
    EXPECT_EQ(run.snap("hours").row(10), "               Time Increment:");
    EXPECT_EQ(run.snap("hours").row(11), "                              Hours?");
    EXPECT_EQ(run.snap("minutes").row(12), "                              Minutes?");
    EXPECT_EQ(run.state->mode.incrementHours, 1.5f);
    EXPECT_EQ(run.state->mode.incrementMinutes, -10.0f);
    // The first step comes in the same pass as the a: 11.5 h -10 m, and the
    // roll-over borrows an hour for the minute, leaving the hour's fraction:
    // 10.5 h 50 m is the same 11:20.
    EXPECT_EQ(run.snap("first").row(1).substr(0, 28), "Time:  10.5  h   50  m  U.T.");
}

}  // namespace
}  // namespace vantrill::driver::testing
