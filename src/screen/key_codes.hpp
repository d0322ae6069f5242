// The codes of the keys that are not ordinary characters, as the PC reports
// them: control characters for Enter, Backspace, Tab and Escape, and the
// scan codes that follow character 0 for the extended keys.
#pragma once

#include <cstdint>

#include "screen/display.hpp"

namespace vantrill::screen {

struct KeyCharacter {
    static constexpr std::uint8_t backspace = 8;
    static constexpr std::uint8_t tab = 9;
    static constexpr std::uint8_t enter = 13;
    static constexpr std::uint8_t escape = 27;
    static constexpr std::uint8_t firstPrintable = 32;  // codes below are keys, not characters
};

struct ScanCode {
    static constexpr std::uint8_t f1 = 59;  // F1..F10 are 59..68
    static constexpr std::uint8_t f10 = 68;
    static constexpr std::uint8_t home = 71;
    static constexpr std::uint8_t up = 72;
    static constexpr std::uint8_t pageUp = 73;
    static constexpr std::uint8_t left = 75;
    static constexpr std::uint8_t right = 77;
    static constexpr std::uint8_t end = 79;
    static constexpr std::uint8_t down = 80;
    static constexpr std::uint8_t pageDown = 81;
    static constexpr std::uint8_t insert = 82;
    static constexpr std::uint8_t del = 83;
};

constexpr KeyPress characterKey(std::uint8_t character) { return KeyPress{character, 0}; }
constexpr KeyPress extendedKey(std::uint8_t scanCode) { return KeyPress{0, scanCode}; }

}  // namespace vantrill::screen
