// A display for tests: keys come from a script, the clock is set by the test,
// and every present is recorded.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screen/display.hpp"
#include "screen/key_codes.hpp"

namespace vantrill::screen::testing {

class FakeDisplay : public Display {
public:
    // Queues one key press per character of the text.
    void type(std::string_view text) {
        for (const char c : text) press(static_cast<std::uint8_t>(c));
    }
    // Queues the text and Enter.
    void typeLine(std::string_view text) {
        type(text);
        press(KeyCharacter::enter);
    }
    void press(std::uint8_t character) { queueKey(characterKey(character)); }
    void pressExtended(std::uint8_t scanCode) { queueKey(extendedKey(scanCode)); }
    // Queues a poll that finds no key waiting; a blocking read passes over it.
    void idle() { script_.push_back(KeyEvent{KeyEvent::Kind::none, {}}); }
    // Queues the closing of the window. A used-up script closes it too.
    void close() { script_.push_back(KeyEvent{KeyEvent::Kind::quit, {}}); }

    void setClock(const timekeeping::ClockReading& moment) { clock_ = moment; }

    void present(const Screen& screen) override {
        presentedRevisions.push_back(screen.revision);
        lastPresented = std::make_unique<Screen>(screen);
    }

    KeyEvent readKey(KeyWait wait) override {
        ++keyRequests;
        while (!script_.empty()) {
            const KeyEvent event = script_.front();
            script_.pop_front();
            if (event.kind != KeyEvent::Kind::none || wait == KeyWait::poll) {
                return event;
            }
        }
        return KeyEvent{KeyEvent::Kind::quit, {}};
    }

    timekeeping::ClockReading now() override {
        ++clockReads;
        return clock_;
    }

    void finish() override { finished = true; }

    std::size_t keysLeft() const { return script_.size(); }

    std::vector<std::uint64_t> presentedRevisions;  // Screen::revision at each present
    std::unique_ptr<Screen> lastPresented;          // a copy of the last screen presented
    int keyRequests = 0;
    int clockReads = 0;
    bool finished = false;

private:
    void queueKey(KeyPress key) { script_.push_back(KeyEvent{KeyEvent::Kind::key, key}); }

    std::deque<KeyEvent> script_;
    timekeeping::ClockReading clock_{{1988, 3, 15, 12, 0, 0}, 0};
};

// The characters of one row of the grid, 80 of them.
inline std::string rowText(const Screen& screen, int row) {
    std::string text;
    for (int column = 1; column <= TextGridSize::columns; ++column) {
        text.push_back(static_cast<char>(screen.cell(row, column).character));
    }
    return text;
}

// The row with its trailing blanks removed.
inline std::string trimmedRow(const Screen& screen, int row) {
    std::string text = rowText(screen, row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace vantrill::screen::testing
