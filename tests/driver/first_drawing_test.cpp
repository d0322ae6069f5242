#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "driver/script_run.hpp"

namespace vantrill::driver::testing {
namespace {

// The first drawing of 2003 August 27, 10:00 UT, near the opposition, with a
// 20-degree eyepiece (image scale 2).
class FirstDrawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new ScriptRun(runScript("x\n\n\n\n\n20\n{snap first}"));
    }
    static void TearDownTestSuite() { delete run; }

    static const Snapshot& first() { return run->snap("first"); }
    static const ProgramState& state() { return *run->state; }
    static int pixelOf(float coordinate) { return static_cast<int>(std::nearbyint(coordinate)); }

    static ScriptRun* run;
};
ScriptRun* FirstDrawing::run = nullptr;

// The figures are frozen, not formatted here: they are the drawing the
// program made of this moment when its computation and panel matched the
// independent model cases (tests/view/model_cases_test.cpp) field for field,
// so a changed rounding or format shows here as a changed row.
TEST_F(FirstDrawing, PanelRowsStandWhereTheLayoutPutsThem) {
    const Snapshot& shot = first();
    EXPECT_EQ(shot.rows[0].substr(0, 28), "Time:  10  h   0  m  U.T.   ");
    EXPECT_EQ(shot.rows[1].substr(0, 24), "Date:  8 / 27 / 2003    ");

    EXPECT_EQ(shot.from(1, 50), "Phobos: position angle  11 \xC2\xB0");
    EXPECT_EQ(shot.from(2, 58), "separation  12 \"-0.0xDM");
    EXPECT_EQ(shot.from(2, 74), "-0.0xDM");
    EXPECT_EQ(shot.from(3, 58), "magnitude   9.9");
    EXPECT_EQ(shot.from(4, 50), "Deimos: position angle  320 \xC2\xB0");
    EXPECT_EQ(shot.from(5, 58), "separation  32 \" 0.8xDM");
    EXPECT_EQ(shot.from(5, 74), " 0.8xDM");
    EXPECT_EQ(shot.from(6, 58), "magnitude  11.0");

    EXPECT_EQ(shot.row(5).substr(0, 17), "Eyepiece apparent");
    EXPECT_EQ(shot.row(6).substr(0, 12), "field  20 \xC2\xB0");
    EXPECT_EQ(shot.row(7), "");
    EXPECT_EQ(shot.row(8), "Mars data :");
    EXPECT_EQ(shot.row(9), "");
    EXPECT_EQ(shot.row(10), "Sub-Earth :");
    EXPECT_EQ(shot.row(11), "Longitude 124.3\xC2\xB0");
    EXPECT_EQ(shot.row(12), "Latitude  -18.8\xC2\xB0");
    EXPECT_EQ(shot.row(13), "");
    EXPECT_EQ(shot.row(14), "North Pole :");
    EXPECT_EQ(shot.row(15), "Position angle");
    EXPECT_EQ(shot.row(16), "346.2\xC2\xB0");
    EXPECT_EQ(shot.row(17), "Dist. from limb");
    EXPECT_EQ(shot.row(18), " -0.6\"");
    for (int row : {19, 20, 21, 24}) EXPECT_EQ(shot.row(row), "") << row;
    EXPECT_EQ(shot.row(22), "The field of view is                             This image represents a");
    EXPECT_EQ(shot.row(23), "approximately 1.3  arcminutes.                   magnification of about  880");
    EXPECT_EQ(shot.row(25), "q=quit, a=animate, d=dump, e=eyepiece, h=hold, p=preserve, t=time, x=mag.");
}

TEST_F(FirstDrawing, PictureShowsFieldOutlinePoleLineAndMoons) {
    const ProgramState& s = state();
    const Snapshot& shot = first();
    ASSERT_EQ(shot.image.width, 640);
    ASSERT_EQ(shot.image.height, 350);
    // The field disc: x 140..500 and y 44..306 about (320, 175), filled grey.
    EXPECT_EQ(shot.pixel(140, 175), 8);
    EXPECT_EQ(shot.pixel(500, 175), 8);
    EXPECT_EQ(shot.pixel(320, 44), 8);
    EXPECT_EQ(shot.pixel(320, 306), 8);
    EXPECT_EQ(shot.pixel(320, 43), 0);
    EXPECT_EQ(shot.pixel(139, 175), 0);
    EXPECT_EQ(shot.pixel(200, 250), 8);

    // Mars' outline in colour 4: about 25" across, so about 25 pixels in radius.
    const int radius = s.geometry.discRadiusPixels;
    EXPECT_GE(radius, 24);
    EXPECT_LE(radius, 26);
    EXPECT_EQ(shot.pixel(320 + radius, 175), 4);
    EXPECT_EQ(shot.pixel(320 - radius, 175), 4);
    EXPECT_EQ(shot.pixel(320 + radius + 1, 175), 8);

    // The pole line in colour 15 at both ends.
    EXPECT_EQ(shot.pixel(320 + s.geometry.poleEndX, 175 + s.geometry.poleEndY), 15);
    EXPECT_EQ(shot.pixel(320 + s.geometry.poleStartX, 175 + s.geometry.poleStartY), 15);

    // The moons in colour 14, each a single pixel.
    for (const view::ScreenPoint* moon : {&s.geometry.phobos, &s.geometry.deimos}) {
        const int x = pixelOf(moon->x);
        const int y = pixelOf(moon->y);
        EXPECT_EQ(shot.pixel(x, y), 14) << x << "," << y;
    }
    int moonPixels = 0;
    for (std::uint8_t colour : shot.image.pixels) moonPixels += colour == 14;
    EXPECT_EQ(moonPixels, 2);
}

}  // namespace
}  // namespace vantrill::driver::testing
