// The codes of the keys that are not ordinary characters, as the PC reports
// them: control characters for Enter, Backspace, Tab and Escape, and the
// scan codes that follow character 0 for the extended keys.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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

// A key other than a character, under the names the displays know it by:
// a script's token, a browser's KeyboardEvent.key and SDL's key name
// (SDL_GetKeyName).
struct NamedKey {
    std::string_view scriptName;
    std::string_view domName;
    std::string_view sdlName;
    KeyPress key;
};

// Every key other than a character that the displays deliver: the same keys
// whichever display runs.
inline constexpr std::array<NamedKey, 24> namedKeys{{
    {"enter", "Enter", "Return", characterKey(KeyCharacter::enter)},
    {"bs", "Backspace", "Backspace", characterKey(KeyCharacter::backspace)},
    {"tab", "Tab", "Tab", characterKey(KeyCharacter::tab)},
    {"esc", "Escape", "Escape", characterKey(KeyCharacter::escape)},
    {"up", "ArrowUp", "Up", extendedKey(ScanCode::up)},
    {"down", "ArrowDown", "Down", extendedKey(ScanCode::down)},
    {"left", "ArrowLeft", "Left", extendedKey(ScanCode::left)},
    {"right", "ArrowRight", "Right", extendedKey(ScanCode::right)},
    {"home", "Home", "Home", extendedKey(ScanCode::home)},
    {"end", "End", "End", extendedKey(ScanCode::end)},
    {"pgup", "PageUp", "PageUp", extendedKey(ScanCode::pageUp)},
    {"pgdn", "PageDown", "PageDown", extendedKey(ScanCode::pageDown)},
    {"ins", "Insert", "Insert", extendedKey(ScanCode::insert)},
    {"del", "Delete", "Delete", extendedKey(ScanCode::del)},
    {"f1", "F1", "F1", extendedKey(ScanCode::f1)},
    {"f2", "F2", "F2", extendedKey(ScanCode::f1 + 1)},
    {"f3", "F3", "F3", extendedKey(ScanCode::f1 + 2)},
    {"f4", "F4", "F4", extendedKey(ScanCode::f1 + 3)},
    {"f5", "F5", "F5", extendedKey(ScanCode::f1 + 4)},
    {"f6", "F6", "F6", extendedKey(ScanCode::f1 + 5)},
    {"f7", "F7", "F7", extendedKey(ScanCode::f1 + 6)},
    {"f8", "F8", "F8", extendedKey(ScanCode::f1 + 7)},
    {"f9", "F9", "F9", extendedKey(ScanCode::f1 + 8)},
    {"f10", "F10", "F10", extendedKey(ScanCode::f10)},
}};

}  // namespace vantrill::screen
