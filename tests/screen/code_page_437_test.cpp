/*
 * Checks the conversions between code page 437 bytes and Unicode code points in both directions.
 * Chosen bytes are compared with known code points, then bytes 1 to 255 go to Unicode and back.
 * The round trip alone would pass if both directions shared the same error, so it relies on the
 * table for the actual values.
 */
#include "screen/code_page_437.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vantrill::screen {
namespace {

struct CharacterCase {
    std::uint8_t character;
    char32_t codePoint;
};

TEST(CodePage437, MapsCharactersToUnicode) {
    const std::vector<CharacterCase> cases = {
        {0, U' '},        {1, U'\u263A'},  {13, U'\u266A'}, {31, U'\u25BC'},
        {' ', U' '},      {'"', U'"'},     {'A', U'A'},     {'~', U'~'},
        {127, U'\u2302'}, {128, U'\u00C7'}, {130, U'\u00E9'}, {158, U'\u20A7'},
        {176, U'\u2591'}, {196, U'\u2500'}, {219, U'\u2588'}, {224, U'\u03B1'},
        {225, U'\u00DF'}, {227, U'\u03C0'}, {248, U'\u00B0'}, {250, U'\u00B7'},
        {253, U'\u00B2'}, {254, U'\u25A0'}, {255, U'\u00A0'},
    };
    for (const CharacterCase& c : cases) {
        EXPECT_EQ(unicodeFromCodePage437(c.character), c.codePoint) << int(c.character);
    }
}

TEST(CodePage437, EveryCharacterButZeroComesBackFromItsCodePoint) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int character = 1; character < 256; ++character) {
        const char32_t codePoint = unicodeFromCodePage437(static_cast<std::uint8_t>(character));
        EXPECT_EQ(codePage437FromUnicode(codePoint), std::optional<std::uint8_t>(character))
            << character;
    }
    // Character 0 shows as a blank; the blank maps back to the blank.
    EXPECT_EQ(codePage437FromUnicode(unicodeFromCodePage437(0)), std::optional<std::uint8_t>(' '));
}

TEST(CodePage437, ControlCharactersAndUnmappedCodePointsHaveNone) {
    for (const char32_t codePoint : {U'\0', U'\b', U'\t', U'\r', U'\x1B', U'\x1F', U'\x7F',
                                     U'\u20AC', U'\u4E2D', U'\U0001F600', U'\u00C0'}) {
        // The cast makes a failure print the code point as a number.
        EXPECT_EQ(codePage437FromUnicode(codePoint), std::nullopt) << std::uint32_t(codePoint);
    }
}

}  // namespace
}  // namespace vantrill::screen
