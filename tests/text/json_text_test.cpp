// The json texts: strings that are valid json and valid UTF-8 whatever
// bytes they hold, the panel's figures as json numbers, and the values
// json cannot hold as null.
#include "text/json_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrill::text {
namespace {

// The three tables of this test share this case. Both texts are std::string, not const char*, so a
// case can hold a zero byte; such a case must pass its length, since a bare literal would end at
// the zero.
struct TextCase {
    const char* name;
    std::string given;
    std::string expected;
};

// Each ill-formed part becomes one U+FFFD, and a part is the longest start of a character that
// could still have been valid. E2 82 before z is such a start and gives one mark. In ED A0 80 the
// A0 cannot follow ED, so no two bytes belong together and three marks come out. The byte that
// breaks a sequence is read afresh, so a quote there is still escaped.
TEST(JsonString, EscapesAndRepairs) {
    const std::vector<TextCase> cases{
        {"plain", "Phobos", "\"Phobos\""},
        {"empty", "", "\"\""},
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"the short control escapes", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {"other control characters", std::string("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
        {"delete is allowed as it is", "\x7f", "\"\x7f\""},
        {"valid two, three and four byte characters", "\u00b0 \u20ac \U0001F52D",
         "\"\u00b0 \u20ac \U0001F52D\""},
        {"a slash needs no escape", "Europe/Paris", "\"Europe/Paris\""},
        {"a stray continuation byte", "a\x80z", "\"a\uFFFDz\""},
        {"a byte that starts nothing", "\xff", "\"\uFFFD\""},
        {"an overlong form is two parts", "\xc0\xaf", "\"\uFFFD\uFFFD\""},
        {"an overlong three-byte form", "\xe0\x80\xaf", "\"\uFFFD\uFFFD\uFFFD\""},
        {"a surrogate", "\xed\xa0\x80", "\"\uFFFD\uFFFD\uFFFD\""},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\"\uFFFD\uFFFD\uFFFD\uFFFD\""},
        {"a sequence cut short is one part", "\xe2\x82z", "\"\uFFFDz\""},
        {"a sequence cut short at the end", "x\xf0\x9f\x94", "\"x\uFFFD\""},
        {"a quote after a cut sequence stays escaped", "\xe2\"", "\"\uFFFD\\\"\""},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(jsonString(c.given), c.expected) << c.name;
    }
}

TEST(JsonString, AppendsAfterWhatIsThere) {
    std::string out = "{\"zone\":";
    appendJsonString(out, "UTC");
    EXPECT_EQ(out, "{\"zone\":\"UTC\"");
}

// The result is a bare number only if json's grammar can be met by dropping a plus, a blank or
// leading zeros, or by adding the zero before a point. Anything else comes back as a quoted
// string, so no text is lost.
TEST(JsonFigure, MakesPanelFiguresJsonNumbers) {
    const std::vector<TextCase> cases{
        {"whole", "12", "12"},
        {"negative", "-0.3", "-0.3"},
        {"a plus sign goes", "+12.5", "12.5"},
        {"a signed zero", "+0.0", "0.0"},
        {"a bare point gets its zero", ".5", "0.5"},
        {"a negative bare point", "-.5", "-0.5"},
        {"the sign place's blank goes", " .05", "0.05"},
        {"a leading zero goes", "007.5", "7.5"},
        {"a zero alone stays", "0", "0"},
        {"an overflowed picture stays a string", "%123.4", "\"%123.4\""},
        {"a point without digits after it is no number", "12.", "\"12.\""},
        {"a point alone is no number", ".", "\".\""},
        {"a sign alone is no number", "-", "\"-\""},
        {"an exponent is not a panel figure", "1E+07", "\"1E+07\""},
        {"empty", "", "\"\""},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(jsonFigure(c.given), c.expected) << c.name;
    }
}

// Unlike jsonFigure, which quotes an empty text, this writer turns it into null and lets exponents
// through.
TEST(JsonValue, WritesNullForWhatJsonCannotHold) {
    const std::vector<TextCase> cases{
        {"a value", "1.5", "1.5"},
        {"an exponent", "-2e-07", "-2e-07"},
        {"infinity", "inf", "null"},
        {"negative infinity", "-inf", "null"},
        {"nan", "nan", "null"},
        {"nothing", "", "null"},
    };
    // The string is new in each round because the call appends; a shared one would hold 1.5-2e-07
    // at the second case.
    for (const TextCase& c : cases) {
        std::string out;
        appendJsonValue(out, c.given);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace vantrill::text
