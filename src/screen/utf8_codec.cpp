/*
 * Decodes one UTF-8 character per call: the lead byte gives the length and the first bits, the
 * continuation bytes add six bits apiece, and the finished value is checked last.
 */
#include "screen/utf8_codec.hpp"

#include <cassert>
#include <cstdint>

namespace vantrill::screen {
namespace {

struct Utf8Limits {
    static constexpr char32_t lastOneByte = 0x7F;
    static constexpr char32_t lastTwoBytes = 0x7FF;
    static constexpr char32_t lastThreeBytes = 0xFFFF;
    static constexpr char32_t lastCodePoint = 0x10FFFF;
    static constexpr char32_t firstSurrogate = 0xD800;
    static constexpr char32_t lastSurrogate = 0xDFFF;
};

bool isContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& index) {
    assert(index < text.size());
    const auto lead = static_cast<std::uint8_t>(text[index]);
    const std::size_t start = index;
    // Moving past the first byte now means that a later failure leaves index there; success sets
    // it again at the end.
    ++index;
    if (lead <= Utf8Limits::lastOneByte) {
        return lead;
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;  // below this the sequence is overlong
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = Utf8Limits::lastOneByte + 1;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = Utf8Limits::lastTwoBytes + 1;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = Utf8Limits::lastThreeBytes + 1;
    } else {
        return std::nullopt;
    }
    // Keeps the loop below from reading beyond a text that ends in the middle of a character.
    if (text.size() - start < length) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<std::uint8_t>(text[start + k]);
        if (!isContinuation(byte)) {
            return std::nullopt;
        }
        // For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // The bytes C0 80 give 0, which is below 0x80 and so overlong; F4 90 80 80 gives 0x110000,
    // beyond the last code point.
    if (codePoint < smallest || codePoint > Utf8Limits::lastCodePoint ||
        (codePoint >= Utf8Limits::firstSurrogate && codePoint <= Utf8Limits::lastSurrogate)) {
        return std::nullopt;
    }
    index = start + length;
    return codePoint;
}

}  // namespace vantrill::screen
