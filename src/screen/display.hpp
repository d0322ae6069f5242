// The platform under the console: something that shows the screen, delivers
// key presses and tells the time (Universal Time). A window and a scripted headless
// display implement it; nothing above the console knows which one runs.
#pragma once

#include <cstdint>

#include "screen/screen.hpp"
#include "time/civil_time.hpp"

namespace vantrill::screen {

// One key press: a code page 437 character, or character 0 with the PC scan
// code of an extended key (arrows, function keys and the like). Enter is 13,
// Backspace 8, Tab 9 and Escape 27, as on the PC.
struct KeyPress {
    std::uint8_t character = 0;
    std::uint8_t scanCode = 0;  // meaningful when character is 0

    friend bool operator==(const KeyPress&, const KeyPress&) = default;

    // The same key with a letter a..z as its capital; every other key, an
    // extended one among them, as it is. The commands are read this way.
    constexpr KeyPress upper() const {
        if (character >= 'a' && character <= 'z') {
            return KeyPress{static_cast<std::uint8_t>(character - 'a' + 'A'), scanCode};
        }
        return *this;
    }
};

struct KeyEvent {
    enum class Kind {
        none,  // no key is waiting (only when asked not to wait)
        key,   // a key press
        quit,  // the user closed the window, or the script is used up
    };
    Kind kind = Kind::none;
    KeyPress key;
};

enum class KeyWait {
    poll,   // return at once if no key is waiting (a display may wait a frame)
    block,  // wait until a key is pressed or the program is to end
};

class Display {
public:
    virtual ~Display() = default;

    // Shows the screen if it changed since the last call (see
    // Screen::revision). Called before every key request.
    virtual void present(const Screen& screen) = 0;

    // The next key press, in the order typed; keys pressed while the program
    // computes or draws are kept.
    virtual KeyEvent readKey(KeyWait wait) = 0;

    // The clock's date and time now, in Universal Time.
    virtual timekeeping::ClockReading now() = 0;

    // The program is ending: the last screen presented is the one it left.
    virtual void finish() = 0;
};

}  // namespace vantrill::screen
