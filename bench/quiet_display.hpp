// A display for benchmarks: shows nothing, has no keys and always reads the
// same moment.
#pragma once

#include "screen/display.hpp"

namespace vantrill::bench {

class QuietDisplay final : public screen::Display {
public:
    void present(const screen::Screen&) override {}
    screen::KeyEvent readKey(screen::KeyWait) override { return {}; }
    timekeeping::ClockReading now() override { return {{2003, 8, 27, 10, 0, 0}, 0}; }
    void finish() override {}
};

}  // namespace vantrill::bench
