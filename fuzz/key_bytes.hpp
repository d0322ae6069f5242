// Fuzz bytes as key events: a byte from 32 up is that code page 437
// character typed; the 32 bytes below stand for Enter, the editing keys,
// the other extended keys, control characters and a poll that finds no key.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "screen/display.hpp"

namespace vantrill::fuzzing {

screen::KeyEvent keyEventOf(std::uint8_t byte);

std::vector<screen::KeyEvent> keyEventsOf(std::span<const std::uint8_t> bytes);

}  // namespace vantrill::fuzzing
