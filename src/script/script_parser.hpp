// The key script of the headless display: the text that stands for what a
// person types, read whole and checked before the program starts.
//
// Every character is one key press as typed, except "{", which opens a
// token. The text is UTF-8; each character is taken as the code page 437
// character that shows it (so "°" is character 248). A line feed is Enter,
// with a carriage return before it dropped; a carriage return elsewhere is
// Enter too, and a tab character is Tab. Tokens, lower case:
//   {enter} {bs} {tab} {esc}    Enter, Backspace, Tab, Escape
//   {lbrace}                    the character "{"
//   {up} {down} {left} {right} {home} {end} {pgup} {pgdn} {ins} {del}
//   {f1} .. {f10}               extended keys: character 0 and the scan code
//   {wait S}                    the clock moves on by S seconds (a decimal
//                               number, up to six places after the point);
//                               the key poll that reaches it finds no key
//   {idle N}                    the next N key polls find no key
//   {snap NAME}                 the screen as it stands is written to
//                               NAME.txt and NAME.png in the snapshot
//                               directory; NAME is letters, digits, - and _
// A token and its argument are separated by blanks and the whole token lies
// on one line.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "script/script.hpp"

namespace vantrill::script {

struct ScriptLimits {
    // Bytes of a script's text, at most (64 MiB): the most the program reads,
    // some 256 MiB of steps once parsed.
    static constexpr std::size_t scriptBytes = std::size_t{64} << 20;
    static constexpr long long waitSeconds = 1'000'000'000;  // seconds of one {wait}, at most
    // Seconds of all {wait} of a script together, at most (some 3,169 years):
    // from any clock setting the clock stays within the calendar's years.
    static constexpr long long totalWaitSeconds = 100'000'000'000;
    static constexpr int waitFractionDigits = 6;             // digits after the point, at most
    // Polls of all {idle} of a script together (and so of one), at most: ten
    // times the longest animation the project's tests run; in animation,
    // where every poll is a step, some half a minute of work.
    static constexpr long long totalIdlePolls = 1'000'000;
};

// 1-based; a column counts characters, not bytes.
struct ScriptPosition {
    int line = 1;
    int column = 1;
};

// A malformed script. what() is "line L, column C: " and the description.
class ScriptError : public std::runtime_error {
public:
    ScriptError(ScriptPosition position, const std::string& description);
    ScriptPosition position() const { return position_; }
    const std::string& description() const { return description_; }

private:
    ScriptPosition position_;
    std::string description_;
};

// The steps of a script, in order.
//
// Reads: text, the whole script, at most ScriptLimits::scriptBytes
// (asserted); snapDirectoryGiven, whether snapshots have a directory to go
// to.
// Throws: ScriptError at the first fault: a byte that is not UTF-8, a
// character that code page 437 cannot show as a typed character, a control
// character other than tab, line feed and carriage return, an unclosed or
// unknown token, a missing or malformed argument, waits that add up to more
// than ScriptLimits::totalWaitSeconds, idles that add up to more than
// ScriptLimits::totalIdlePolls, or a {snap} when no snapshot directory is
// given. The position is that of the token's "{", or
// of its argument when the argument is at fault.
Script parseScript(std::string_view text, bool snapDirectoryGiven);

}  // namespace vantrill::script
