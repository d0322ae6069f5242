#include "view/draw_view.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"
#include "screen/raster.hpp"

namespace vantrill::view {
namespace {

using Pixel = std::pair<int, int>;
using PixelColours = std::map<Pixel, std::uint8_t>;

constexpr std::uint8_t black = 0;
constexpr std::uint8_t grey = ViewColours::field;
constexpr std::uint8_t red = ViewColours::outline;
constexpr std::uint8_t white = ViewColours::poleLine;
constexpr std::uint8_t yellow = ViewColours::moon;

// The records one drawing reads and writes, with a black raster. The default
// scene: image scale 1, Mars at 0.5 AU (disc radius 9 pixels), the north
// pole 8" from the centre at position angle 0 (a line from (320, 180) to
// (320, 183)), Phobos 20" east (340, 175) and Deimos 50" north (320, 209).
struct Scene {
    ViewSettings settings;
    ephemeris::Sky sky;
    ViewGeometry geometry;
    ViewMemory memory;
    screen::Raster raster;

    Scene() {
        settings.imageScale = 1;
        settings.fullRedraw = true;
        sky.mars.distance = 0.5f;
        sky.orientation.polePositionAngle = 0;
        sky.orientation.poleLimbDistance = 1;
        sky.orientation.poleOffsetNorth = 8;
        placeAt(sky.phobos, 90, 20);
        placeAt(sky.deimos, 0, 50);
    }

    void placeAt(ephemeris::MoonPosition& moon, double positionAngleDegrees, float separation) {
        moon.positionAngle =
            numeric::toSingle(positionAngleDegrees * ephemeris::bodyConstants.degreesToRadians);
        moon.separation = separation;
    }

    // One drawing; the drawings after the first are incremental.
    void draw() {
        drawView(settings, sky, geometry, memory, raster);
        settings.fullRedraw = false;
    }

    // What the console's clearing does before a full redraw.
    void clearForFullRedraw() {
        raster.pixels.fill(black);
        settings.fullRedraw = true;
    }
};

// The pixels in which two rasters differ, with their colours in the second.
PixelColours changedPixels(const screen::Raster& before, const screen::Raster& after) {
    PixelColours changes;
    for (int y = 0; y < screen::RasterSize::height; ++y) {
        for (int x = 0; x < screen::RasterSize::width; ++x) {
            if (before.at(x, y) != after.at(x, y)) {
                changes[{x, y}] = after.at(x, y);
            }
        }
    }
    return changes;
}

int countColour(const screen::Raster& raster, std::uint8_t colour) {
    int count = 0;
    for (const std::uint8_t pixel : raster.pixels) {
        count += pixel == colour ? 1 : 0;
    }
    return count;
}

// The pixels of one circle about the field centre, as the raster draws it.
PixelColours circlePixels(float radius) {
    screen::Raster raster;
    screen::drawCircle(raster, FieldLayout::centreX, FieldLayout::centreY, radius, 1);
    PixelColours pixels;
    for (int y = 0; y < screen::RasterSize::height; ++y) {
        for (int x = 0; x < screen::RasterSize::width; ++x) {
            if (raster.at(x, y) == 1) pixels[{x, y}] = 1;
        }
    }
    return pixels;
}

void expectColours(const screen::Raster& raster, const PixelColours& expected) {
    for (const auto& [pixel, colour] : expected) {
        EXPECT_EQ(raster.at(pixel.first, pixel.second), colour)
            << "pixel (" << pixel.first << ", " << pixel.second << ")";
    }
}

TEST(DrawView, FullRedrawDrawsFieldOutlinePoleLineAndMoons) {
    Scene scene;
    scene.draw();
    const PixelColours expected = {
        // The field disc's edges, and black just outside them.
        {{140, 175}, grey}, {{139, 175}, black}, {{500, 175}, grey}, {{501, 175}, black},
        {{140, 100}, black}, {{320, 44}, grey}, {{320, 43}, black}, {{320, 306}, grey},
        {{320, 307}, black}, {{200, 250}, grey}, {{0, 0}, black}, {{639, 349}, black},
        // The outline of radius 9 (vertical extent 7); its bottom lies under the pole line.
        {{329, 175}, red}, {{311, 175}, red}, {{320, 168}, red}, {{330, 175}, grey},
        // The pole line, drawn over the outline, and the centre left grey.
        {{320, 179}, grey}, {{320, 180}, white}, {{320, 181}, white}, {{320, 182}, white},
        {{320, 183}, white}, {{320, 184}, grey}, {{320, 175}, grey},
        // The moons.
        {{340, 175}, yellow}, {{320, 209}, yellow},
    };
    expectColours(scene.raster, expected);
    // A solid disc 361 pixels wide and 263 high: nothing is drawn outside it.
    for (int x = 0; x < screen::RasterSize::width; ++x) {
        EXPECT_EQ(scene.raster.at(x, 175) != black, x >= 140 && x <= 500) << "x " << x;
    }
    for (int y = 0; y < screen::RasterSize::height; ++y) {
        EXPECT_EQ(scene.raster.at(320, y) != black, y >= 44 && y <= 306) << "y " << y;
    }
    EXPECT_EQ(countColour(scene.raster, yellow), 2);
    EXPECT_EQ(countColour(scene.raster, white), 4);
}

TEST(DrawView, MemoryFollowsWhatWasDrawn) {
    Scene scene;
    scene.draw();
    EXPECT_EQ(scene.memory.discRadiusPixels, 9);
    EXPECT_EQ(scene.memory.poleStartX, 0);
    EXPECT_EQ(scene.memory.poleStartY, 5);
    EXPECT_EQ(scene.memory.poleEndX, 0);
    EXPECT_EQ(scene.memory.poleEndY, 8);
    EXPECT_EQ(scene.memory.phobosX, scene.geometry.phobos.x);
    EXPECT_EQ(scene.memory.phobosY, scene.geometry.phobos.y);
    EXPECT_EQ(scene.memory.deimosX, scene.geometry.deimos.x);
    EXPECT_EQ(scene.memory.deimosY, scene.geometry.deimos.y);
    // The positions are kept unrounded.
    EXPECT_NE(scene.memory.deimosY, numeric::roundHalfEven(scene.memory.deimosY));
}

TEST(DrawView, IncrementalDrawingChangesOnlyTheMovedMoons) {
    Scene scene;
    scene.draw();
    const screen::Raster before = scene.raster;
    scene.placeAt(scene.sky.phobos, 90, 30);  // (350, 175)
    scene.placeAt(scene.sky.deimos, 0, 60);   // (320, 216.1)
    scene.draw();
    const PixelColours expected = {
        {{340, 175}, grey}, {{320, 209}, grey}, {{350, 175}, yellow}, {{320, 216}, yellow}};
    EXPECT_EQ(changedPixels(before, scene.raster), expected);
}

TEST(DrawView, ErasedMoonLeavesNoGapInTheOutlineOrThePoleLine) {
    Scene scene;
    scene.placeAt(scene.sky.phobos, 90, 9.309f);  // (329.3, 175): on the outline
    scene.placeAt(scene.sky.deimos, 0, 8);        // (320, 180.5): on the pole line
    scene.draw();
    const screen::Raster reference = scene.raster;
    EXPECT_EQ(reference.at(329, 175), yellow);
    EXPECT_EQ(reference.at(320, 180), yellow);
    scene.placeAt(scene.sky.phobos, 90, 30);
    scene.placeAt(scene.sky.deimos, 0, 60);
    scene.draw();
    expectColours(scene.raster, {{{329, 175}, red}, {{320, 180}, white}});
}

TEST(DrawView, OldMoonOutsideTheFieldIsErasedToAGreyDot) {
    Scene scene;
    scene.placeAt(scene.sky.phobos, 90, 200);  // (520, 175), on black
    scene.draw();
    EXPECT_EQ(scene.raster.at(520, 175), yellow);
    scene.placeAt(scene.sky.phobos, 90, 30);
    scene.draw();
    EXPECT_EQ(scene.raster.at(520, 175), grey);
}

TEST(DrawView, FullRedrawDoesNotEraseTheOldMoons) {
    Scene scene;
    scene.placeAt(scene.sky.phobos, 90, 200);  // (520, 175), on black
    scene.draw();
    scene.clearForFullRedraw();
    scene.placeAt(scene.sky.phobos, 90, 30);
    scene.draw();
    EXPECT_EQ(scene.raster.at(520, 175), black);
    EXPECT_EQ(scene.raster.at(350, 175), yellow);
}

TEST(DrawView, ChangedRadiusErasesTheOldOutlineBeforeDrawingTheNew) {
    Scene scene;
    scene.sky.orientation.poleOffsetNorth = 0;  // a pole line of one pixel, at the centre
    scene.draw();
    EXPECT_EQ(scene.raster.at(320, 175), white);
    scene.sky.mars.distance = 0.45f;  // radius 10.3: drawn as 10
    scene.draw();
    EXPECT_EQ(scene.memory.discRadiusPixels, 10);
    const PixelColours oldOutline = circlePixels(9);
    const PixelColours newOutline = circlePixels(10);
    for (const auto& [pixel, unused] : oldOutline) {
        const std::uint8_t expected = newOutline.contains(pixel) ? red : grey;
        EXPECT_EQ(scene.raster.at(pixel.first, pixel.second), expected)
            << "pixel (" << pixel.first << ", " << pixel.second << ")";
    }
    for (const auto& [pixel, unused] : newOutline) {
        EXPECT_EQ(scene.raster.at(pixel.first, pixel.second), red);
    }
    EXPECT_EQ(countColour(scene.raster, red), static_cast<int>(newOutline.size()));
}

TEST(DrawView, MovedPoleLineIsErasedAndDrawnAnew) {
    Scene scene;
    scene.draw();
    scene.sky.orientation.polePositionAngle = 90;  // from (325, 175) to (328, 175)
    scene.sky.orientation.poleOffsetNorth = 5.4f;
    scene.draw();
    EXPECT_EQ(scene.memory.poleStartX, 5);
    EXPECT_EQ(scene.memory.poleEndX, 8);
    for (int y = 180; y <= 183; ++y) {
        EXPECT_EQ(scene.raster.at(320, y), y == 182 ? red : grey) << "y " << y;
    }
    for (int x = 325; x <= 328; ++x) {
        EXPECT_EQ(scene.raster.at(x, 175), white) << "x " << x;
    }
    EXPECT_EQ(countColour(scene.raster, white), 4);
}

TEST(DrawView, PreserveModeLeavesTrailsAndKeepsTheRecordedRadius) {
    Scene scene;
    scene.draw();  // radius 9, moons at their first places
    scene.settings.preserve = true;
    const struct {
        float distance;
        float phobosSeparation;
        float deimosSeparation;
    } laterDrawings[] = {{0.45f, 30, 60}, {0.4f, 40, 70}};  // radii 10 and 12
    for (const auto& drawing : laterDrawings) {
        scene.sky.mars.distance = drawing.distance;
        scene.placeAt(scene.sky.phobos, 90, drawing.phobosSeparation);
        scene.placeAt(scene.sky.deimos, 0, drawing.deimosSeparation);
        scene.draw();
    }
    EXPECT_EQ(countColour(scene.raster, yellow), 6);
    expectColours(scene.raster, {{{340, 175}, yellow}, {{350, 175}, yellow}, {{360, 175}, yellow},
                                 {{329, 175}, red}, {{330, 175}, red}, {{332, 175}, red}});
    EXPECT_EQ(scene.memory.discRadiusPixels, 9);
    EXPECT_EQ(scene.memory.phobosX, scene.geometry.phobos.x);

    // Leaving preserve mode: the next drawing erases the recorded radius 9 and
    // the last moons only; the trails and the outline of radius 10 stay.
    scene.settings.preserve = false;
    scene.placeAt(scene.sky.phobos, 90, 50);
    scene.placeAt(scene.sky.deimos, 0, 80);
    scene.draw();
    EXPECT_EQ(scene.memory.discRadiusPixels, 12);
    expectColours(scene.raster, {{{329, 175}, grey}, {{330, 175}, red}, {{332, 175}, red},
                                 {{360, 175}, grey}, {{370, 175}, yellow}, {{340, 175}, yellow},
                                 {{350, 175}, yellow}});
    EXPECT_EQ(countColour(scene.raster, yellow), 6);
}

// The raster of the default scene drawn fully on a black screen.
screen::Raster referencePicture() {
    Scene scene;
    scene.draw();
    return scene.raster;
}

TEST(DrawView, ExtremeScaleDrawsNoOutlineOrPoleLineAndLeavesNoTrace) {
    Scene scene;
    scene.draw();
    scene.settings.imageScale = 1e9f;  // disc, pole line and moons all far off the raster
    scene.draw();
    EXPECT_FALSE(scene.geometry.discInRange);
    EXPECT_FALSE(scene.geometry.poleLineInRange);
    EXPECT_EQ(countColour(scene.raster, red), 0);
    EXPECT_EQ(countColour(scene.raster, white), 0);
    EXPECT_EQ(countColour(scene.raster, yellow), 0);
    EXPECT_EQ(scene.raster.at(329, 175), grey);

    scene.settings.imageScale = 1;
    scene.draw();
    EXPECT_TRUE(changedPixels(referencePicture(), scene.raster).empty());
}

TEST(DrawView, UndefinedDistanceDrawsNothingFromIt) {
    Scene scene;
    scene.sky.mars.distance = std::numeric_limits<float>::quiet_NaN();
    scene.draw();
    EXPECT_EQ(countColour(scene.raster, red), 0);
    EXPECT_EQ(countColour(scene.raster, white), 0);
    // The field and the moons, which do not depend on the distance, are drawn.
    EXPECT_EQ(scene.raster.at(140, 175), grey);
    EXPECT_EQ(countColour(scene.raster, yellow), 2);

    scene.sky.mars.distance = 0.5f;
    scene.draw();
    EXPECT_TRUE(changedPixels(referencePicture(), scene.raster).empty());
}

}  // namespace
}  // namespace vantrill::view
