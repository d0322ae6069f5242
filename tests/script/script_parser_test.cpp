/*
 * Feeds script texts to parseScript and checks the steps that come back, or the ScriptError thrown
 * in their place. Texts made only of keys go through keysOf, which reduces a script to pairs that
 * compare in one go; waits, idles and snaps are taken out of the step variant by index. Refused
 * texts are held to a line, a column and a part of the description. The second argument of
 * parseScript decides whether {snap} is accepted, so the tests that use snaps pass true.
 */
#include "script/script_parser.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/key_codes.hpp"

namespace vantrill::script {
namespace {

using std::chrono::microseconds;

// A key press as {character, scan code}.
using Key = std::pair<int, int>;

// The key presses of a script that holds nothing else.
std::vector<Key> keysOf(std::string_view text) {
    std::vector<Key> keys;
    const Script script = parseScript(text, false);
    for (std::size_t k = 0; k < script.size(); ++k) {
        // The step needs a name of its own, because the pointer from get_if points into it.
        const ScriptStep step = script[k];
        const auto* key = std::get_if<screen::KeyPress>(&step);
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the null pointer is skipped below.
        EXPECT_NE(key, nullptr) << "a step of \"" << text << "\" is not a key";
        if (key != nullptr) keys.emplace_back(key->character, key->scanCode);
    }
    return keys;
}

TEST(ScriptParser, EveryKeyTokenGivesItsKey) {
    struct Case {
        std::string_view token;
        Key key;
    };
    // One half of each pair is 0: keys with a character have scan code 0, and the arrows, function
    // keys and their like have character 0 and are told apart by scan code. The left brace needs a
    // token because a bare one opens a token.
    const Case cases[] = {
        {"{enter}", {13, 0}}, {"{bs}", {8, 0}},     {"{tab}", {9, 0}},    {"{esc}", {27, 0}},
        {"{lbrace}", {'{', 0}}, {"{up}", {0, 72}},  {"{down}", {0, 80}},  {"{left}", {0, 75}},
        {"{right}", {0, 77}}, {"{home}", {0, 71}},  {"{end}", {0, 79}},   {"{pgup}", {0, 73}},
        {"{pgdn}", {0, 81}},  {"{ins}", {0, 82}},   {"{del}", {0, 83}},   {"{f1}", {0, 59}},
        {"{f2}", {0, 60}},    {"{f3}", {0, 61}},    {"{f4}", {0, 62}},    {"{f5}", {0, 63}},
        {"{f6}", {0, 64}},    {"{f7}", {0, 65}},    {"{f8}", {0, 66}},    {"{f9}", {0, 67}},
        {"{f10}", {0, 68}},
    };
    for (const Case& c : cases) {
        // Comparing with a list of one key also catches a token that gives no key or more than
        // one.
        EXPECT_EQ(keysOf(c.token), std::vector<Key>{c.key}) << c.token;
    }
}

TEST(ScriptParser, CharactersAreKeysAsTyped) {
    // UTF-8 in, code page 437 out: ° is 248, é is 130, ▒ is 177; "}" alone is a character.
    EXPECT_EQ(keysOf("aZ 9}°é▒"),
              (std::vector<Key>{{'a', 0}, {'Z', 0}, {' ', 0}, {'9', 0}, {'}', 0}, {248, 0},
                                     {130, 0}, {177, 0}}));
    // Line feed is Enter; a carriage return before it is dropped, one alone
    // is Enter; a tab character is Tab.
    EXPECT_EQ(keysOf("a\nb\r\nc\rd\te"),
              (std::vector<Key>{{'a', 0}, {13, 0}, {'b', 0}, {13, 0}, {'c', 0}, {13, 0},
                                     {'d', 0}, {9, 0}, {'e', 0}}));
    EXPECT_TRUE(parseScript("", false).empty());
}

TEST(ScriptParser, WaitIdleAndSnapCarryTheirArguments) {
    // The six waits come first, so that their indexes match those of the array below; the two
    // idles and the snap follow as steps 6 to 8.
    const Script script =
        parseScript("{wait 5}{wait 0.25}{wait .5}{wait 3.}{wait 1000000000}{wait  2.000001}"
                    "{idle 3}{idle 0}{snap intro-1_B}",
                    true);
    ASSERT_EQ(script.size(), 9u);
    // Seconds become whole microseconds: 0.25 gives 250'000, and 2.000001 uses all six decimal
    // places a wait may have. The longest wait, 10^9 seconds, gives 10^15 microseconds. Digits may
    // be left out on one side of the point, and a second blank before the number is skipped.
    const microseconds waits[] = {microseconds{5'000'000}, microseconds{250'000},
                                  microseconds{500'000},   microseconds{3'000'000},
                                  microseconds{1'000'000'000'000'000}, microseconds{2'000'001}};
    for (std::size_t k = 0; k < std::size(waits); ++k) {
        ASSERT_TRUE(std::holds_alternative<ScriptWait>(script[k])) << k;
        EXPECT_EQ(std::get<ScriptWait>(script[k]).duration, waits[k]) << k;
    }
    EXPECT_EQ(std::get<ScriptIdle>(script[6]).polls, 3);
    EXPECT_EQ(std::get<ScriptIdle>(script[7]).polls, 0);
    EXPECT_EQ(std::get<ScriptSnap>(script[8]).name, "intro-1_B");
}

// The idles of a script add up to 10^6 polls at most; a {wait} or a key
// between them does not start the count again.
TEST(ScriptParser, IdlesUpToTheirTotalAreTaken) {
    // 400000 + 599999 + 1 is exactly 1000000, so the last idle reaches the limit without passing
    // it.
    const Script script = parseScript("{idle 400000}a{wait 1}{idle 599999}{idle 1}", false);
    ASSERT_EQ(script.size(), 5u);
    EXPECT_EQ(std::get<ScriptIdle>(script[0]).polls, 400'000);
    EXPECT_EQ(std::get<ScriptIdle>(script[3]).polls, 599'999);
    EXPECT_EQ(std::get<ScriptIdle>(script[4]).polls, 1);
    EXPECT_EQ(std::get<ScriptIdle>(parseScript("{idle 1000000}", false)[0]).polls, 1'000'000);
}

TEST(ScriptParser, StepsKeepTheirOrder) {
    const Script script = parseScript("x{wait 1}\n{idle 2}{snap s}{up}", true);
    // The line feed is a step too: x, wait, Enter, idle, snap and up make six. The size is
    // asserted first because the lines below index up to 5.
    ASSERT_EQ(script.size(), 6u);
    EXPECT_TRUE(std::holds_alternative<screen::KeyPress>(script[0]));
    EXPECT_TRUE(std::holds_alternative<ScriptWait>(script[1]));
    EXPECT_EQ(std::get<screen::KeyPress>(script[2]).character, screen::KeyCharacter::enter);
    EXPECT_TRUE(std::holds_alternative<ScriptIdle>(script[3]));
    EXPECT_TRUE(std::holds_alternative<ScriptSnap>(script[4]));
    EXPECT_EQ(std::get<screen::KeyPress>(script[5]).scanCode, screen::ScanCode::up);
}

TEST(ScriptParser, FaultsAreReportedAtTheirPosition) {
    struct Case {
        std::string_view name;
        std::string_view text;
        bool snapDirectory;
        int line;
        int column;
        std::string_view says;  // part of the description
    };
    // A fault in the token as a whole is placed at its opening brace, one in its argument at the
    // argument's first character: in "x{wait -1}" the brace is column 2 and the minus sign column
    // 8. Columns count characters, not bytes, so the two-byte degree signs before {x} take one
    // column each. The idle total is a fault of the whole token: {idle 999999} fills columns 1 to
    // 13, and the second idle is reported at 14.
    const Case cases[] = {
        {"unknown token", "ab{foo}", false, 1, 3, "unknown token {foo}"},
        {"upper case token", "{Enter}", false, 1, 1, "unknown token {Enter}"},
        {"unknown with argument", "{pause 3}", false, 1, 1, "unknown token {pause}"},
        {"key token with argument", "{enter 2}", false, 1, 1, "{enter} takes no argument"},
        {"unclosed at end", "x\n  {enter", false, 2, 3, "not closed"},
        {"unclosed on its line", "{enter\n}", false, 1, 1, "not closed"},
        {"column after a token", "{enter}{x}", false, 1, 8, "unknown token {x}"},
        {"column counts characters", "°°{x}", false, 1, 3, "unknown token {x}"},
        {"line after CRLF", "a\r\nb\r\n{x}", false, 3, 1, "unknown token"},
        {"wait without number", "{wait}", false, 1, 1, "{wait S}"},
        {"wait with blank only", "{wait }", false, 1, 1, "{wait S}"},
        {"wait two points", "{wait 1.2.3}", false, 1, 7, "\"1.2.3\""},
        {"wait letters", "{wait abc}", false, 1, 7, "\"abc\""},
        {"wait negative", "x{wait -1}", false, 1, 8, "\"-1\""},
        {"wait point alone", "{wait .}", false, 1, 7, "\".\""},
        {"wait seven places", "{wait 1.1234567}", false, 1, 7, "1.1234567"},
        {"wait too long", "{wait 1000000001}", false, 1, 7, "1000000001"},
        {"wait just too long", "{wait 1000000000.5}", false, 1, 7, "1000000000.5"},
        {"wait exponent", "{wait 1e3}", false, 1, 7, "1e3"},
        {"wait blank after", "{wait 2 }", false, 1, 7, "\"2 \""},
        {"idle fraction", "{idle 2.5}", false, 1, 7, "\"2.5\""},
        {"idle too many", "{idle 1000000001}", false, 1, 7, "1000000001"},
        {"idle without number", "{idle}", false, 1, 1, "{idle N}"},
        {"idle just too many", "{idle 1000001}", false, 1, 7, "up to 1000000,"},
        {"idles add up to too many", "x\n{idle 999999}{idle 2}", false, 2, 14,
         "the idles add up to more than 1000000 polls"},
        {"snap slash", "{snap a/b}", true, 1, 7, "\"a/b\""},
        {"snap dots", "{snap ..}", true, 1, 7, "\"..\""},
        {"snap blank inside", "{snap a b}", true, 1, 7, "\"a b\""},
        {"snap without name", "{snap}", true, 1, 1, "{snap NAME}"},
        {"snap without directory", "ok\n{snap s1}", false, 2, 1, "VANTRILL_SNAP_DIR"},
        {"no code page 437 form", "°x€", false, 1, 3, "U+20AC"},
        {"symbol of a control code", "♪", false, 1, 1, "U+266A"},
        {"control character", "ab\x01", false, 1, 3, "U+0001"},
        {"delete character", "\x7F", false, 1, 1, "U+007F"},
        {"byte not UTF-8", "a\xFF", false, 1, 2, "0xFF"},
        {"truncated sequence", "é\xC3", false, 1, 2, "0xC3"},
        {"overlong sequence", "\xC0\xAF", false, 1, 1, "0xC0"},
        {"surrogate", "\xED\xA0\x80", false, 1, 1, "0xED"},
    };
    for (const Case& c : cases) {
        try {
            parseScript(c.text, c.snapDirectory);
            // This records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.position().line, c.line) << c.name << ": " << error.what();
            EXPECT_EQ(error.position().column, c.column) << c.name << ": " << error.what();
            // Only a part of the description is looked for, so its other wording can change
            // without touching the table.
            EXPECT_NE(error.description().find(c.says), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

TEST(ScriptParser, ErrorTextLeadsWithThePosition) {
    try {
        // The count of columns starts again after the line feed: d is 1, e is 2 and the brace is
        // 3.
        parseScript("abc\nde{nope}", false);
        FAIL() << "accepted";
    } catch (const ScriptError& error) {
        EXPECT_EQ(std::string(error.what()), "line 2, column 3: unknown token {nope}");
    }
}

}  // namespace
}  // namespace vantrill::script
