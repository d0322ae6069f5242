// The key presses that the browser's keyboard events stand for: the same
// keys as the window display takes, named as KeyboardEvent.key names them.
#pragma once

#include <optional>
#include <string_view>

#include "screen/display.hpp"

namespace vantrill::web {

// The key press for a keydown event's `key` value.
//
// Reads: key, as UTF-8: one Unicode character for a key that types one, or
// the key's name ("Enter", "ArrowUp", "F5", ...).
// Returns: a typed character as its code page 437 character (nothing for a
// character that code page 437 lacks, or one that would stand for a control
// key); Enter, Backspace, Tab and Escape as 13, 8, 9 and 27; the arrows,
// Home, End, PageUp, PageDown, Insert, Delete and F1..F10 as character 0
// with the PC scan code; nothing for any other key (modifiers, F11, ...).
std::optional<screen::KeyPress> domKeyPress(std::string_view key);

// A key press packed in one number for the page's key queue, never 0:
// bit 16 set, the scan code in bits 8..15 and the character in bits 0..7.
int packedKey(screen::KeyPress key);

// The key press packed by packedKey.
screen::KeyPress unpackedKey(int packed);

}  // namespace vantrill::web
