// The code page 437 character that typing a Unicode character gives.
#pragma once

#include <cstdint>
#include <optional>

namespace vantrill::screen {

// The code page 437 character for a typed Unicode character, if it is one
// the program can receive as a character.
//
// Notes:
// 1. Code page 437 shows symbols for the codes 1..31 (U+263A for 1, U+266A
//    for 13 and so on), but a key press with such a code means a control key:
//    13 is Enter, 8 Backspace. A typed symbol that maps below 32 is therefore
//    refused here, so that typing U+266A can never act as Enter.
std::optional<std::uint8_t> typedCharacter(char32_t codePoint);

}  // namespace vantrill::screen
