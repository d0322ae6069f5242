// The view and mode settings of the main cycle.
#pragma once

namespace vantrill::view {

struct ViewSettings {
    float eyepieceField = 0;     // apparent field of the eyepiece, degrees
    float magnification = 0;     // magnification the picture stands for
    float imageScale = 0;        // screen pixels per arcsecond, horizontally
    bool fullRedraw = false;     // the next drawing starts on a cleared screen
    bool preserve = false;       // earlier moons and pole lines stay as trails
    bool animate = false;        // time moves on by the increment every cycle
    bool incrementEntered = false;  // the increment was asked since animation began
    float incrementHours = 0;    // hours added at each animation step
    float incrementMinutes = 0;  // minutes added at each animation step
    float lastClockMinute = 0;   // wall-clock minute at the end of the last drawing
};

}  // namespace vantrill::view
