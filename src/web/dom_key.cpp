#include "web/dom_key.hpp"

#include <array>
#include <cstddef>

#include "screen/key_codes.hpp"
#include "screen/typed_character.hpp"
#include "screen/utf8_codec.hpp"

namespace vantrill::web {
namespace {

struct DomKey {
    std::string_view name;
    screen::KeyPress press;
};

// The keys the window display takes besides characters, by their DOM names.
constexpr std::array<DomKey, 24> domKeys{{
    {"Enter", screen::characterKey(screen::KeyCharacter::enter)},
    {"Backspace", screen::characterKey(screen::KeyCharacter::backspace)},
    {"Tab", screen::characterKey(screen::KeyCharacter::tab)},
    {"Escape", screen::characterKey(screen::KeyCharacter::escape)},
    {"ArrowUp", screen::extendedKey(screen::ScanCode::up)},
    {"ArrowDown", screen::extendedKey(screen::ScanCode::down)},
    {"ArrowLeft", screen::extendedKey(screen::ScanCode::left)},
    {"ArrowRight", screen::extendedKey(screen::ScanCode::right)},
    {"Home", screen::extendedKey(screen::ScanCode::home)},
    {"End", screen::extendedKey(screen::ScanCode::end)},
    {"PageUp", screen::extendedKey(screen::ScanCode::pageUp)},
    {"PageDown", screen::extendedKey(screen::ScanCode::pageDown)},
    {"Insert", screen::extendedKey(screen::ScanCode::insert)},
    {"Delete", screen::extendedKey(screen::ScanCode::del)},
    {"F1", screen::extendedKey(screen::ScanCode::f1)},
    {"F2", screen::extendedKey(screen::ScanCode::f1 + 1)},
    {"F3", screen::extendedKey(screen::ScanCode::f1 + 2)},
    {"F4", screen::extendedKey(screen::ScanCode::f1 + 3)},
    {"F5", screen::extendedKey(screen::ScanCode::f1 + 4)},
    {"F6", screen::extendedKey(screen::ScanCode::f1 + 5)},
    {"F7", screen::extendedKey(screen::ScanCode::f1 + 6)},
    {"F8", screen::extendedKey(screen::ScanCode::f1 + 7)},
    {"F9", screen::extendedKey(screen::ScanCode::f1 + 8)},
    {"F10", screen::extendedKey(screen::ScanCode::f10)},
}};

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
    if (!codePoint || index != key.size()) {
        return std::nullopt;
    }
    return codePoint;
}

}  // namespace

std::optional<screen::KeyPress> domKeyPress(std::string_view key) {
    for (const DomKey& named : domKeys) {
        if (named.name == key) {
            return named.press;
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
    return Packing::present | (int{key.scanCode} << Packing::scanCodeShift) | int{key.character};
}

screen::KeyPress unpackedKey(int packed) {
    return screen::KeyPress{static_cast<std::uint8_t>(packed & Packing::byteMask),
                            static_cast<std::uint8_t>((packed >> Packing::scanCodeShift) & Packing::byteMask)};
}

}  // namespace vantrill::web
