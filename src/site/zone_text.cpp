#include "site/zone_text.hpp"

#include <cstddef>
#include <cstdint>

namespace vantrill::site {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 character at the start of bytes
// (RFC 3629's table of sequences), or 0 when it does not begin one.
std::size_t characterLength(std::string_view bytes) {
    const auto byte = [&bytes](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const auto within = [&](std::size_t i, std::uint8_t low, std::uint8_t high) {
        return i < bytes.size() && byte(i) >= low && byte(i) <= high;
    };
    constexpr std::uint8_t continuationLow = 0x80;
    constexpr std::uint8_t continuationHigh = 0xBF;
    const auto continued = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            if (!within(i, continuationLow, continuationHigh)) {
                return false;
            }
        }
        return true;
    };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return continued(1, 2) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        const std::uint8_t low = lead == 0xE0 ? 0xA0 : continuationLow;
        const std::uint8_t high = lead == 0xED ? 0x9F : continuationHigh;
        return within(1, low, high) && continued(2, 3) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const std::uint8_t low = lead == 0xF0 ? 0x90 : continuationLow;
        const std::uint8_t high = lead == 0xF4 ? 0x8F : continuationHigh;
        return within(1, low, high) && continued(2, 4) ? 4 : 0;
    }
    return 0;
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
        const std::size_t length = characterLength(bytes);
        const std::string_view character = bytes.substr(0, length == 0 ? 1 : length);
        text += length == 0 || isControl(character) ? replacement : character;
        bytes.remove_prefix(character.size());
    }
    return text;
}

}  // namespace vantrill::site
