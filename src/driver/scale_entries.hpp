// The e and x entries, the rules by which they set the image scale, and the
// test that decides which entered values the picture and the panel can show.
#pragma once

#include "screen/console.hpp"
#include "view/view_settings.hpp"

namespace vantrill::driver {

// The scale the picture starts from, and the defaults of the scale entries:
// an eyepiece field of 40 degrees shown at 440 times.
struct StartUpScale {
    static constexpr float eyepieceField = 40;   // degrees
    static constexpr float magnification = 440;
};

// The start-up scale rule, in single precision: the image scale becomes
// imageScale x 40 / eyepieceField, then the magnification 440 x that scale.
void applyStartUpScaleRule(view::ViewSettings& settings);

// Whether settings that an entry would leave can be drawn and shown: the
// image scale and the magnification finite and above zero, and the
// magnification short enough for its place in the panel.
bool scaleShowable(const view::ViewSettings& settings);

// Whether an eyepiece field (after 0 has become 40) is taken by the entry
// sequence with the settings in force: not negative, and leaving showable
// settings after the start-up scale rule.
bool entrySequenceFieldShowable(const view::ViewSettings& settings, float field);

// The e command: asks for a new eyepiece field; the image scale becomes
// imageScale x previous field / new field, the magnification is kept.
void changeEyepiece(screen::Console& console, view::ViewSettings& settings);

// The x command: asks for a magnification; the image scale becomes
// magnification / (440 x eyepieceField) x 40.
void changeMagnification(screen::Console& console, view::ViewSettings& settings);

void applyEyepieceRule(view::ViewSettings& settings, float previousField);
void applyMagnificationRule(view::ViewSettings& settings);

}  // namespace vantrill::driver
