// Mapping between code page 437 and Unicode, for typed characters and for
// text snapshots of the screen.
#pragma once

#include <cstdint>
#include <optional>

namespace vantrill::screen {

// The Unicode code point that a code page 437 character stands for
// (0x20..0x7E as themselves, 248 as U+00B0 DEGREE SIGN, and so on).
char32_t unicodeFromCodePage437(std::uint8_t character);

// The code page 437 character for a Unicode code point, if it has one.
// Control characters have none: they are keys, not characters.
std::optional<std::uint8_t> codePage437FromUnicode(char32_t codePoint);

}  // namespace vantrill::screen
