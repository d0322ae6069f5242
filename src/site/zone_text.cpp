#include "site/zone_text.hpp"

#include <cstddef>
#include <cstdint>

namespace vantrill::site {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD

struct Character {
    std::size_t length;  // bytes it takes
    bool wellFormed;
};

// The UTF-8 character at the start of bytes (RFC 3629's table of
// sequences), or, when the bytes there begin none, the ill-formed part to
// replace: the longest start of a well-formed sequence (at least a byte),
// as Unicode recommends, so that each such part is one replacement.
Character characterAt(std::string_view bytes) {
    const auto lead = static_cast<std::uint8_t>(bytes[0]);
    if (lead < 0x80) {
        return Character{1, true};
    }
    std::size_t length = 0;
    std::uint8_t low = 0x80;  // the second byte's range; continuation bytes after it
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return Character{1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const bool fits = i < bytes.size() && static_cast<std::uint8_t>(bytes[i]) >= (i == 1 ? low : 0x80) &&
                          static_cast<std::uint8_t>(bytes[i]) <= (i == 1 ? high : 0xBF);
        if (!fits) {
            return Character{i, false};
        }
    }
    return Character{length, true};
}

bool isControl(std::string_view character) {
    const auto lead = static_cast<std::uint8_t>(character[0]);
    constexpr std::uint8_t firstPrintable = 0x20;
    constexpr std::uint8_t deleteCharacter = 0x7F;
    constexpr std::uint8_t c1Lead = 0xC2;
    constexpr std::uint8_t lastC1 = 0x9F;
    if (character.size() == 1) {
        return lead < firstPrintable || lead == deleteCharacter;
    }
    return character.size() == 2 && lead == c1Lead && static_cast<std::uint8_t>(character[1]) <= lastC1;
}

}  // namespace

std::string printableZoneText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const Character at = characterAt(bytes);
        const std::string_view character = bytes.substr(0, at.length);
        text += !at.wellFormed || isControl(character) ? replacement : character;
        bytes.remove_prefix(at.length);
    }
    return text;
}

}  // namespace vantrill::site
