// The e and x entries, the rules by which they set the image scale, and the
// test that decides which entered values the picture and the panel can show.
#pragma once

#include "screen/console.hpp"
#include "view/view_settings.hpp"

namespace vantrill::driver {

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
