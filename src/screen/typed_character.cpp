/*
 * Passes a code point's code page 437 character on unless it is a control code: U+266A maps to 13,
 * so it gives nothing.
 */
#include "screen/typed_character.hpp"

#include "screen/code_page_437.hpp"
#include "screen/key_codes.hpp"

namespace vantrill::screen {

std::optional<std::uint8_t> typedCharacter(char32_t codePoint) {
    const std::optional<std::uint8_t> character = codePage437FromUnicode(codePoint);
    if (!character || *character < KeyCharacter::firstPrintable) {
        return std::nullopt;
    }
    return character;
}

}  // namespace vantrill::screen
