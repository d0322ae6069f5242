#include "driver/scale_entries.hpp"

#include <cmath>

#include "numeric/rounding.hpp"
#include "driver/date_time_entry.hpp"
#include "view/panel_figures.hpp"

namespace vantrill::driver {
namespace {

struct ScaleDefaults {
    static constexpr float eyepieceField = 40;   // degrees, for 0 or an empty entry
    static constexpr float magnification = 440;  // for 0 or an empty entry
};

struct EntryPlace {
    static constexpr int row = 10;
    static constexpr int column = 20;
};

bool usableFactor(float value) { return std::isfinite(value) && value > 0; }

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

void applyEyepieceRule(view::ViewSettings& settings, float previousField) {
    settings.imageScale = numeric::toSingle(double(settings.imageScale) * previousField /
                                             settings.eyepieceField);
}

void applyMagnificationRule(view::ViewSettings& settings) {
    settings.imageScale = numeric::toSingle(
        double(settings.magnification) / (440 * double(settings.eyepieceField)) * 40);
}

void changeEyepiece(screen::Console& console, view::ViewSettings& settings) {
    console.clearScreen();
    console.locate(EntryPlace::row, EntryPlace::column);
    const float previousField = settings.eyepieceField;
    auto accept = [&](float typed) {
        view::ViewSettings trial = settings;
        trial.eyepieceField = orDefault(typed, ScaleDefaults::eyepieceField);
        applyEyepieceRule(trial, previousField);
        return trial.eyepieceField > 0 && scaleShowable(trial);
    };
    console.readEntry("What is the eyepiece field ", settings.eyepieceField, accept);
    settings.eyepieceField = orDefault(settings.eyepieceField, ScaleDefaults::eyepieceField);
    applyEyepieceRule(settings, previousField);
    settings.fullRedraw = true;
    console.clearScreen();
}

void changeMagnification(screen::Console& console, view::ViewSettings& settings) {
    console.clearScreen();
    console.locate(EntryPlace::row, EntryPlace::column);
    auto accept = [&](float typed) {
        view::ViewSettings trial = settings;
        trial.magnification = orDefault(typed, ScaleDefaults::magnification);
        applyMagnificationRule(trial);
        return trial.magnification > 0 && scaleShowable(trial);
    };
    console.readEntry("What magnification do you want ", settings.magnification, accept);
    settings.magnification = orDefault(settings.magnification, ScaleDefaults::magnification);
    applyMagnificationRule(settings);
    console.clearScreen();
    settings.fullRedraw = true;
}

}  // namespace vantrill::driver
