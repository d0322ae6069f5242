// The main cycle's mode: whether time follows the clock or steps on by the
// increment, the increment itself and the clock's minute of the last drawing.
#pragma once

namespace vantrill::driver {

struct DriverMode {
    bool animate = false;           // time moves on by the increment every cycle
    bool incrementEntered = false;  // the increment was asked since animation began
    float incrementHours = 0;       // hours added at each animation step
    float incrementMinutes = 0;     // minutes added at each animation step
    float lastClockMinute = 0;      // wall-clock minute at the end of the last drawing
};

}  // namespace vantrill::driver
