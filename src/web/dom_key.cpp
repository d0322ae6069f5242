/*
 * Turns a browser key name into a key press, first through the table of named keys and then as a
 * single typed character, and packs key presses into one int and back.
 */
#include "web/dom_key.hpp"

#include <cstddef>

#include "screen/key_codes.hpp"
#include "screen/typed_character.hpp"
#include "screen/utf8_codec.hpp"

namespace vantrill::web {
namespace {

struct Packing {
    static constexpr int present = 1 << 16;
    static constexpr int scanCodeShift = 8;
    static constexpr int byteMask = 0xFF;
};

// The one Unicode character that key is, if it is exactly one.
std::optional<char32_t> singleCharacter(std::string_view key) {
    if (key.empty()) {
        return std::nullopt;
    }
    std::size_t index = 0;
    const std::optional<char32_t> codePoint = screen::decodeUtf8(key, index);
    // The index must have reached the end: "Shift" decodes as S with four bytes left over, so an
    // unlisted key name doesn't type its first letter.
    if (!codePoint || index != key.size()) {
        return std::nullopt;
    }
    return codePoint;
}

}  // namespace

std::optional<screen::KeyPress> domKeyPress(std::string_view key) {
    for (const screen::NamedKey& named : screen::namedKeys) {
        if (named.domName == key) {
            return named.key;
        }
    }
    const std::optional<char32_t> codePoint = singleCharacter(key);
    if (!codePoint) {
        return std::nullopt;
    }
    const std::optional<std::uint8_t> character = screen::typedCharacter(*codePoint);
    if (!character) {
        return std::nullopt;
    }
    return screen::characterKey(*character);
}

int packedKey(screen::KeyPress key) {
    // Scan code 72 with character 0 gives 0x14800.
    return Packing::present | (int{key.scanCode} << Packing::scanCodeShift) | int{key.character};
}

screen::KeyPress unpackedKey(int packed) {
    // Masking after the shift drops the present bit: 0x14800 becomes 0x148, then 0x48, which is
    // 72.
    return screen::KeyPress{static_cast<std::uint8_t>(packed & Packing::byteMask),
                            static_cast<std::uint8_t>((packed >> Packing::scanCodeShift) & Packing::byteMask)};
}

}  // namespace vantrill::web
