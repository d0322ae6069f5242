// A display for the fuzz targets: the key events are queued up front, the
// clock stands still, and presenting does nothing. A used-up queue ends the
// program, as a used-up script does.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "screen/display.hpp"

namespace vantrill::fuzzing {

class QueuedDisplay final : public screen::Display {
public:
    explicit QueuedDisplay(std::vector<screen::KeyEvent> events) : events_(std::move(events)) {}

    void present(const screen::Screen&) override {}

    // A blocking read passes over the polls that find no key, as the
    // platform's own displays do.
    screen::KeyEvent readKey(screen::KeyWait wait) override {
        while (next_ < events_.size()) {
            const screen::KeyEvent event = events_[next_++];
            if (event.kind != screen::KeyEvent::Kind::none || wait == screen::KeyWait::poll) {
                return event;
            }
        }
        return screen::KeyEvent{screen::KeyEvent::Kind::quit, {}};
    }

    timekeeping::ClockReading now() override { return {{2003, 8, 27, 10, 0, 0}, 0}; }

    void finish() override {}

    // How many events have been handed out or passed over.
    std::size_t used() const { return next_; }
    const std::vector<screen::KeyEvent>& events() const { return events_; }

private:
    std::vector<screen::KeyEvent> events_;
    std::size_t next_ = 0;
};

}  // namespace vantrill::fuzzing
