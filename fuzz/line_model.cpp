/*
 * Predicts what an entry line holds and what is read from it. LineModel keeps the text and an
 * insertion point as keys arrive; the two free functions judge a finished line and share no state
 * with it. They refuse with nullopt, which differs from an accepted empty text.
 */
#include "line_model.hpp"

#include <cmath>

#include "numeric/rounding.hpp"
#include "screen/console.hpp"
#include "screen/key_codes.hpp"
#include "text/parse_number.hpp"

namespace vantrill::fuzzing {
namespace {

constexpr std::uint8_t deleteCharacter = 127;

// At the line's ends these keys change nothing, which keeps the point within 0 to line.size().
void applyExtended(std::uint8_t scanCode, std::string& line, std::size_t& at) {
    using screen::ScanCode;
    if (scanCode == ScanCode::del && at < line.size()) line.erase(at, 1);
    if (scanCode == ScanCode::left && at > 0) --at;
    if (scanCode == ScanCode::right && at < line.size()) ++at;
    if (scanCode == ScanCode::home) at = 0;
    if (scanCode == ScanCode::end) at = line.size();
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

void LineModel::apply(const screen::KeyPress& key) {
    using screen::KeyCharacter;
    const std::uint8_t c = key.character;
    if (c >= KeyCharacter::firstPrintable && c != deleteCharacter) {
        // A full line drops the character and leaves the point where it was.
        if (line_.size() < static_cast<std::size_t>(screen::ConsoleLimits::entryLength)) {
            line_.insert(at_++, 1, static_cast<char>(c));
        }
    } else if (c == KeyCharacter::backspace) {
        // With abc and the point at 2, this leaves ac and the point at 1.
        if (at_ > 0) line_.erase(--at_, 1);
    } else if (c == KeyCharacter::escape) {
        clear();
    } else if (c == 0) {
        applyExtended(key.scanCode, line_, at_);
    }
}

void LineModel::clear() {
    line_.clear();
    at_ = 0;
}

std::optional<std::string> expectedTextItem(std::string_view line) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (line.empty() || line.front() != '"') {
        // Outside quotes a comma refuses the line: a,b fails, while "a,b" gives a,b.
        if (line.find(',') != std::string_view::npos) return std::nullopt;
        return std::string(withoutTrailingBlanks(line));
    }
    const std::string_view quoted = line.substr(1);
    const std::size_t close = quoted.find('"');
    // An unclosed quote takes the rest of the line, trailing blanks included.
    if (close == std::string_view::npos) return std::string(quoted);
    if (!withoutTrailingBlanks(quoted.substr(close + 1)).empty()) return std::nullopt;
    return std::string(quoted.substr(0, close));
}

std::optional<float> expectedNumberItem(std::string_view line) {
    const text::NumberReading reading = text::readNumber(line);
    const float value = numeric::toSingle(reading.value);
    // The first test refuses text left after the number, the second a value that is not finite as
    // a float.
    if (reading.end != line.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace vantrill::fuzzing
