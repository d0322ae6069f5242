/*
 * Puts one text through readNumber and parseNumber and holds the results against each other,
 * against the reading of a copy without blanks, and against std::strtod on the characters taken.
 */
#include "number_reading_check.hpp"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_check.hpp"
#include "text/parse_number.hpp"

namespace vantrill::fuzzing {
namespace {

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string withoutBlanks(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (!isSkipped(c)) kept.push_back(c);
    }
    return kept;
}

// The characters taken, as strtod writes a number: no blanks, "E" for "D".
std::string strtodForm(std::string_view taken) {
    // "1 .5d 2" becomes "1.5E2", which strtod reads as 150; unchanged, it would stop at the first
    // blank and give 1.
    std::string form = withoutBlanks(taken);
    for (char& c : form) {
        if (c == 'd' || c == 'D') c = 'E';
    }
    return form;
}

// Compares bit patterns, so 0.0 and -0.0 differ although == calls them equal.
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

void checkNumberReading(std::string_view text) {
    const text::NumberReading reading = text::readNumber(text);
    require(reading.end <= text.size(), "the reading ends within the text");
    require(reading.anyDigit || sameBits(reading.value, 0.0), "no digit reads as 0");
    require(sameBits(text::parseNumber(text), reading.value), "parseNumber is the reading's value");

    // Only the value is compared, since the end position can move when blanks go.
    const std::string compact = withoutBlanks(text);
    require(sameBits(text::readNumber(compact).value, reading.value),
            "blanks anywhere leave the value unchanged");

    if (reading.anyDigit) {
        const std::string form = strtodForm(text.substr(0, reading.end));
        require(sameBits(std::strtod(form.c_str(), nullptr), reading.value),
                "the value is the correctly rounded decimal value");
    }
}

}  // namespace vantrill::fuzzing
