// The view's scale and drawing flags: what the picture and the panel are
// drawn with.
#pragma once

namespace vantrill::view {

struct ViewSettings {
    float eyepieceField = 0;     // apparent field of the eyepiece, degrees
    float magnification = 0;     // magnification the picture stands for
    float imageScale = 0;        // screen pixels per arcsecond, horizontally
    bool fullRedraw = false;     // the next drawing starts on a cleared screen
    bool preserve = false;       // earlier moons and pole lines stay as trails
};

}  // namespace vantrill::view
