/*
 * Turns a typed eyepiece field or magnification into the image scale of the view settings. Each
 * command clears the screen, asks at a fixed place, tests the typed value on a copy of the
 * settings, then applies the same rule to the real ones. Arithmetic runs in double and is rounded
 * to single on storing.
 */
#include "driver/scale_entries.hpp"

#include <cmath>

#include "numeric/rounding.hpp"
#include "view/magnification_place.hpp"

namespace vantrill::driver {
namespace {

struct EntryPlace {
    static constexpr int row = 10;
    static constexpr int column = 20;
};

// The finite test turns away the infinity that a division by a zero field leaves, and NaN.
bool usableFactor(float value) { return std::isfinite(value) && value > 0; }

// A typed 0 selects the default; a NaN compares unequal to 0 and passes through to the tests.
float orDefault(float typed, float fallback) { return typed == 0 ? fallback : typed; }

}  // namespace

bool scaleShowable(const view::ViewSettings& settings) {
    return usableFactor(settings.imageScale) && usableFactor(settings.magnification) &&
           view::magnificationFitsPanel(settings.magnification);
}

bool entrySequenceFieldShowable(const view::ViewSettings& settings, float field) {
    view::ViewSettings trial = settings;
    trial.eyepieceField = field;
    applyStartUpScaleRule(trial);
    return field > 0 && scaleShowable(trial);
}

// Multiplies the scale already held: going from field 40 to 20 at scale 1 gives 1 x 40 / 20 = 2.
// Running it twice for one entry would compound the change.
void applyEyepieceRule(view::ViewSettings& settings, float previousField) {
    settings.imageScale = numeric::toSingle(double(settings.imageScale) * previousField /
                                             settings.eyepieceField);
}

void applyStartUpScaleRule(view::ViewSettings& settings) {
    settings.imageScale = numeric::toSingle(double(settings.imageScale) *
                                             double(StartUpScale::eyepieceField) /
                                             settings.eyepieceField);
    // Uses the scale just stored, so the order matters: scale 1 with field 20 gives scale 2, then
    // magnification 880.
    settings.magnification =
        numeric::toSingle(double(StartUpScale::magnification) * double(settings.imageScale));
}

// Replaces the old scale instead of multiplying it, so repeating it changes nothing: 880 at field
// 40 gives 880 / 17600 x 40 = 2.
void applyMagnificationRule(view::ViewSettings& settings) {
    settings.imageScale = numeric::toSingle(
        double(settings.magnification) /
        (double(StartUpScale::magnification) * double(settings.eyepieceField)) *
        double(StartUpScale::eyepieceField));
}

void changeEyepiece(screen::Console& console, view::ViewSettings& settings) {
    console.clearScreen();
    console.locate(EntryPlace::row, EntryPlace::column);
    // Saved before the entry, because the rule needs the old field after settings.eyepieceField
    // has been replaced.
    const float previousField = settings.eyepieceField;
    // Must mirror the default and rule applied after the entry; otherwise an accepted value could
    // leave settings that cannot be shown.
    auto accept = [&](float typed) {
        view::ViewSettings trial = settings;
        trial.eyepieceField = orDefault(typed, StartUpScale::eyepieceField);
        applyEyepieceRule(trial, previousField);
        return trial.eyepieceField > 0 && scaleShowable(trial);
    };
    console.readEntry("What is the eyepiece field ", settings.eyepieceField, accept);
    settings.eyepieceField = orDefault(settings.eyepieceField, StartUpScale::eyepieceField);
    applyEyepieceRule(settings, previousField);
    settings.fullRedraw = true;
    console.clearScreen();
}

void changeMagnification(screen::Console& console, view::ViewSettings& settings) {
    console.clearScreen();
    console.locate(EntryPlace::row, EntryPlace::column);
    auto accept = [&](float typed) {
        view::ViewSettings trial = settings;
        trial.magnification = orDefault(typed, StartUpScale::magnification);
        applyMagnificationRule(trial);
        return trial.magnification > 0 && scaleShowable(trial);
    };
    console.readEntry("What magnification do you want ", settings.magnification, accept);
    settings.magnification = orDefault(settings.magnification, StartUpScale::magnification);
    applyMagnificationRule(settings);
    console.clearScreen();
    settings.fullRedraw = true;
}

}  // namespace vantrill::driver
