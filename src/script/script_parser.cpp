/*
 * Turns the text of a key script into a Script, or throws a ScriptError with the line and column
 * of the first mistake found. parseScript runs a ScriptReader once: read() walks the text, hands
 * "{" to readToken and ordinary characters to readCharacter, and turns line ends and tabs into
 * keys itself. A token is split into name and argument, checked by tokenStep, counted against the
 * script's totals and then appended. index_ counts bytes while position_ counts characters, so
 * both have to move on together.
 */
#include "script/script_parser.hpp"

#include <array>
#include <cassert>
#include <cstdio>
#include <optional>

#include "screen/key_codes.hpp"
#include "screen/typed_character.hpp"
#include "screen/utf8_codec.hpp"

namespace vantrill::script {
namespace {

// The key a token names: one of the keys other than characters, or "{",
// which a script cannot type as itself because it opens a token.
std::optional<screen::KeyPress> namedKey(std::string_view name) {
    if (name == "lbrace") {
        return screen::characterKey('{');
    }
    // Names are compared exactly, so case matters.
    for (const screen::NamedKey& named : screen::namedKeys) {
        if (named.scriptName == name) {
            return named.key;
        }
    }
    return std::nullopt;
}

struct ControlCharacter {
    static constexpr char tab = '\t';
    static constexpr char lineFeed = '\n';
    static constexpr char carriageReturn = '\r';
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The ranges are spelled out so that the result does not depend on the locale; bytes of non-ASCII
// characters fall outside them.
bool isNameCharacter(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

// digits is the least width, filled up with zeros: 0x9 with 2 gives "09", while 0x1F600 with 4
// still shows its five digits.
std::string hexCode(unsigned value, int digits) {
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%0*X", digits, value);
    return buffer.data();
}

// The seconds of a {wait}: digits with an optional point and up to six
// places, in microseconds; nothing when the text is not such a number or
// the wait is too long.
std::optional<std::chrono::microseconds> waitDuration(std::string_view text) {
    // Without a point, find gives npos and substr takes the whole text.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // One side of the point may be missing: ".5" is half a second and "5." is five seconds, but
    // "." alone is refused.
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    if (fraction.size() > static_cast<std::size_t>(ScriptLimits::waitFractionDigits)) {
        return std::nullopt;
    }
    long long seconds = 0;
    for (const char c : whole) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        seconds = seconds * 10 + (c - '0');
        // Checked after each digit, so a long run of digits is refused before the number can
        // overflow.
        if (seconds > ScriptLimits::waitSeconds) {
            return std::nullopt;
        }
    }
    long long microseconds = 0;
    // Missing places count as zeros, which scales the fraction to microseconds: "25" is read as
    // 250000. A second point ends up in the fraction and is refused here as no digit.
    for (int k = 0; k < ScriptLimits::waitFractionDigits; ++k) {
        const char c = k < static_cast<int>(fraction.size()) ? fraction[k] : '0';
        if (!isDigit(c)) {
            return std::nullopt;
        }
        microseconds = microseconds * 10 + (c - '0');
    }
    // The longest wait itself is allowed, but not a fraction on top of it.
    if (seconds == ScriptLimits::waitSeconds && microseconds > 0) {
        return std::nullopt;
    }
    return std::chrono::seconds{seconds} + std::chrono::microseconds{microseconds};
}

// Takes plain digits only, so a sign, a point or a blank is refused. Zero is accepted and gives an
// idle that holds up no poll.
std::optional<long long> idlePolls(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    long long polls = 0;
    for (const char c : text) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        polls = polls * 10 + (c - '0');
        // The limit for the whole script also bounds a single idle, and testing it at each digit
        // stops the number before it overflows.
        if (polls > ScriptLimits::totalIdlePolls) {
            return std::nullopt;
        }
    }
    return polls;
}

// Neither a point nor a slash passes, so a name cannot contain a path separator or an extension.
bool isSnapName(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (!isNameCharacter(c)) {
            return false;
        }
    }
    return true;
}

// Holds the state of one pass over the text: where it is, the steps so far and the running totals.
// text_ is a view, so the caller's text must outlive the reader.
class ScriptReader {
public:
    ScriptReader(std::string_view text, bool snapDirectoryGiven)
        : text_(text), snapDirectoryGiven_(snapDirectoryGiven) {}

    Script read() {
        assert(text_.size() <= ScriptLimits::scriptBytes);
        // Every step takes at least one byte of the text: room for the most
        // steps it can hold, instead of moving them all as they grow.
        script_.reserve(text_.size());
        while (index_ < text_.size()) {
            const char c = text_[index_];
            if (c == '{') {
                readToken();
            } else if (c == ControlCharacter::lineFeed) {
                // Added before the line number moves on, since the line feed still belongs to the
                // line it ends.
                addKey(screen::characterKey(screen::KeyCharacter::enter));
                ++index_;
                ++position_.line;
                position_.column = 1;
            } else if (c == ControlCharacter::carriageReturn) {
                // A carriage return before a line feed belongs to that line end.
                const bool beforeLineFeed =
                    index_ + 1 < text_.size() && text_[index_ + 1] == ControlCharacter::lineFeed;
                // "\r\n" gives one Enter, from the line feed; a carriage return elsewhere, even as
                // the last byte, gives an Enter of its own but starts no new line in position_.
                if (!beforeLineFeed) {
                    addKey(screen::characterKey(screen::KeyCharacter::enter));
                }
                ++index_;
                ++position_.column;
            } else if (c == ControlCharacter::tab) {
                addKey(screen::characterKey(screen::KeyCharacter::tab));
                ++index_;
                ++position_.column;
            } else {
                readCharacter();
            }
        }
        // The steps are moved out, so read() can be called only once on a reader.
        return std::move(script_);
    }

private:
    void addKey(screen::KeyPress key) { script_.append(key); }

    void readCharacter() {
        // decodeUtf8 moves index_ even when it fails, so the start is kept for the message.
        const std::size_t start = index_;
        const std::optional<char32_t> codePoint = screen::decodeUtf8(text_, index_);
        if (!codePoint) {
            throw ScriptError(position_,
                              "byte 0x" + hexCode(static_cast<std::uint8_t>(text_[start]), 2) +
                                  " is not part of a UTF-8 character");
        }
        const std::optional<std::uint8_t> character = screen::typedCharacter(*codePoint);
        if (!character) {
            // Control characters without a branch of their own in read(), such as a raw backspace,
            // end here as well, because typedCharacter refuses codes below the printable ones.
            throw ScriptError(position_, "character U+" + hexCode(*codePoint, 4) +
                                             " cannot be typed (code page 437 has no such "
                                             "character; control keys are written as tokens)");
        }
        addKey(screen::characterKey(*character));
        // One column per character, however many bytes it took: after "é" index_ has moved by 2
        // and the column by 1.
        ++position_.column;
    }

    void readToken() {
        const ScriptPosition tokenPosition = position_;
        // Looks for whichever comes first, so a "}" on a later line cannot close the token.
        const std::size_t close = text_.find_first_of("}\n", index_);
        if (close == std::string_view::npos || text_[close] != '}') {
            throw ScriptError(tokenPosition,
                              "\"{\" opens a token that is not closed on its line (a literal "
                              "\"{\" is written {lbrace})");
        }
        // The text between the braces. For "{}" it is empty and tokenStep gets an empty name.
        const std::string_view body = text_.substr(index_ + 1, close - index_ - 1);
        const std::size_t blank = body.find(' ');
        const std::string_view name = body.substr(0, blank);
        std::string_view argument;
        ScriptPosition argumentPosition = tokenPosition;
        if (blank != std::string_view::npos) {
            // Several blanks may stand before the argument; blanks after it stay part of it, so
            // "{wait 5 }" is refused as no number.
            const std::size_t argumentStart = body.find_first_not_of(' ', blank);
            argument = argumentStart == std::string_view::npos ? std::string_view{}
                                                               : body.substr(argumentStart);
            // The 1 stands for the opening brace: in "{wait x}" at column 1 the argument starts at
            // 5 in the body, so the error names column 7.
            argumentPosition.column = tokenPosition.column + 1 +
                                      static_cast<int>(argumentStart == std::string_view::npos
                                                           ? body.size()
                                                           : argumentStart);
        }
        // The blank's presence is passed apart from the argument, so "{lbrace }" is refused
        // although its argument is empty.
        const ScriptStep step =
            tokenStep(name, blank != std::string_view::npos, argument, tokenPosition, argumentPosition);
        // Waits and idles are the steps with a total to keep; a token that breaks it is reported
        // at its opening brace.
        if (const auto* pause = std::get_if<ScriptWait>(&step)) {
            addWait(pause->duration, tokenPosition);
        } else if (const auto* idle = std::get_if<ScriptIdle>(&step)) {
            addIdle(idle->polls, tokenPosition);
        }
        script_.append(step);
        // The token's characters: all ASCII when it was taken, so bytes count as columns.
        position_.column += static_cast<int>(close - index_ + 1);
        // Moved last, because the column step above still measures from the opening brace.
        index_ = close + 1;
    }

    // Checks one token by itself and gives its step, changing nothing in the reader. Errors about
    // the token as a whole carry tokenPosition, errors about the argument's content
    // argumentPosition.
    ScriptStep tokenStep(std::string_view name, bool hasArgument, std::string_view argument,
                         ScriptPosition tokenPosition, ScriptPosition argumentPosition) const {
        // Key names are tried first, so a key with the script name "wait" would hide the token of
        // that name.
        if (const std::optional<screen::KeyPress> key = namedKey(name)) {
            if (hasArgument) {
                throw ScriptError(tokenPosition, "{" + std::string(name) + "} takes no argument");
            }
            return *key;
        }
        if (name == "wait") {
            // "{wait}" and "{wait }" are both reported as a missing argument, before waitDuration
            // could call the empty text a bad number.
            requireArgument(hasArgument && !argument.empty(), name, "S", tokenPosition);
            const std::optional<std::chrono::microseconds> duration = waitDuration(argument);
            if (!duration) {
                throw ScriptError(argumentPosition,
                                  "{wait} needs a number of seconds such as 5 or 0.25 (at most " +
                                      std::to_string(ScriptLimits::waitSeconds) + ", up to " +
                                      std::to_string(ScriptLimits::waitFractionDigits) +
                                      " places after the point), not \"" + std::string(argument) +
                                      "\"");
            }
            return ScriptWait{*duration};
        }
        if (name == "idle") {
            requireArgument(hasArgument && !argument.empty(), name, "N", tokenPosition);
            const std::optional<long long> polls = idlePolls(argument);
            if (!polls) {
                throw ScriptError(argumentPosition, "{idle} needs a whole number of polls up to " +
                                                        std::to_string(ScriptLimits::totalIdlePolls) +
                                                        ", not \"" + std::string(argument) + "\"");
            }
            return ScriptIdle{*polls};
        }
        if (name == "snap") {
            requireArgument(hasArgument && !argument.empty(), name, "NAME", tokenPosition);
            if (!isSnapName(argument)) {
                throw ScriptError(argumentPosition,
                                  "a snapshot name is letters, digits, - and _, not \"" +
                                      std::string(argument) + "\"");
            }
            // Tested while parsing, so a script with snapshots but no directory fails before any
            // of its keys is played.
            if (!snapDirectoryGiven_) {
                throw ScriptError(tokenPosition,
                                  "{snap} needs VANTRILL_SNAP_DIR set to the directory for "
                                  "the snapshots");
            }
            return ScriptSnap{std::string(argument)};
        }
        throw ScriptError(tokenPosition, "unknown token {" + std::string(name) + "}" +
                                             (hasArgument ? " with an argument" : ""));
    }

    // Only keeps the sum and checks it; readToken appends the step. A sum of exactly the limit
    // passes.
    void addWait(std::chrono::microseconds duration, ScriptPosition tokenPosition) {
        totalWait_ += duration;
        if (totalWait_ > std::chrono::seconds{ScriptLimits::totalWaitSeconds}) {
            throw ScriptError(tokenPosition, "the waits add up to more than " +
                                                 std::to_string(ScriptLimits::totalWaitSeconds) +
                                                 " seconds");
        }
    }

    void addIdle(long long polls, ScriptPosition tokenPosition) {
        // idlePolls has already held polls to this same limit, so the sum is at most twice the
        // limit when it is tested.
        totalIdle_ += polls;
        if (totalIdle_ > ScriptLimits::totalIdlePolls) {
            throw ScriptError(tokenPosition, "the idles add up to more than " +
                                                 std::to_string(ScriptLimits::totalIdlePolls) +
                                                 " polls");
        }
    }

    // present is worked out by the caller; what stands for the argument in the message, as in
    // "{idle} is written {idle N}".
    static void requireArgument(bool present, std::string_view name, std::string_view what,
                                ScriptPosition tokenPosition) {
        if (!present) {
            throw ScriptError(tokenPosition, "{" + std::string(name) + "} is written {" +
                                                 std::string(name) + " " + std::string(what) + "}");
        }
    }

    std::string_view text_;
    bool snapDirectoryGiven_;
    std::size_t index_ = 0;
    // Where index_ stands, as line and column, for error messages. It has to be updated wherever
    // index_ is.
    ScriptPosition position_;
    Script script_;
    std::chrono::microseconds totalWait_{0};  // of the {wait} steps so far
    long long totalIdle_ = 0;                 // polls of the {idle} steps so far
};

}  // namespace

// what() carries the position in front of the description, while description_ keeps the bare text
// for callers that place the position themselves.
ScriptError::ScriptError(ScriptPosition position, const std::string& description)
    : std::runtime_error("line " + std::to_string(position.line) + ", column " +
                         std::to_string(position.column) + ": " + description),
      position_(position),
      description_(description) {}

// A script is accepted whole or not at all: the first error leaves through the exception, and the
// steps read until then are discarded with the reader.
Script parseScript(std::string_view text, bool snapDirectoryGiven) {
    return ScriptReader(text, snapDirectoryGiven).read();
}

}  // namespace vantrill::script
