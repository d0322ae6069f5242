/*
 * Appends json text at the end of a string the caller owns, leaving what it already holds in
 * place. Strings are walked from front to back, with bytes from 0x80 up handed to the UTF-8
 * scanner. Figures are split into sign, whole part and fraction, and go to the string writer when
 * those parts make no number. The functions that return a string wrap the appending ones.
 */
#include "text/json_text.hpp"

#include <algorithm>
#include <array>

#include "text/utf8_scan.hpp"

namespace vantrill::text {

namespace {

void appendControlEscape(std::string& out, unsigned char c) {
    switch (c) {
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                       '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    out += "\\u00";
    out += hex[c >> 4];
    out += hex[c & 0xF];
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            out += static_cast<char>(c);
            ++at;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++at;
        } else if (c < 0x20) {
            appendControlEscape(out, c);
            ++at;
        } else {
            // The step's length moves the loop on, so it must be at least 1 even for ill-formed
            // bytes.
            const Utf8Step step = utf8StepAt(text, at);
            if (step.valid) {
                out.append(text.substr(at, step.length));
            } else {
                appendUtf8(out, step.codePoint);
            }
            at += step.length;
        }
    }
    out += '"';
}

std::string jsonString(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

void appendJsonFigure(std::string& out, std::string_view figure) {
    const std::size_t first = figure.find_first_not_of(' ');
    std::string_view text = first == std::string_view::npos ? std::string_view() : figure.substr(first);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const auto isNumeral = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    // Digits must follow a point if there is one: ".5" passes, while "5.", "-" and an empty text
    // do not.
    const bool number = (!whole.empty() || !fraction.empty()) &&
                        (point == std::string_view::npos || !fraction.empty()) &&
                        std::all_of(whole.begin(), whole.end(), isNumeral) &&
                        std::all_of(fraction.begin(), fraction.end(), isNumeral);
    if (!number) {
        // The figure goes out as it came, with the blanks or plus sign skipped above.
        appendJsonString(out, figure);
        return;
    }
    // json allows no leading zeros: "007.5" is 7.5.
    const std::size_t zeros = std::min(whole.find_first_not_of('0'), whole.size() - (whole.empty() ? 0 : 1));
    // The whole part keeps its last digit, so "000" gives "0"; an empty one gains a zero, so
    // "-.05" gives "-0.05".
    out.append(negative ? "-" : "").append(whole.empty() ? "0" : "").append(digits.substr(zeros));
}

std::string jsonFigure(std::string_view figure) {
    std::string out;
    appendJsonFigure(out, figure);
    return out;
}

void appendJsonValue(std::string& out, std::string_view shortest) {
    // The last character decides: "-2e-07" ends in a digit, "inf" and "nan" do not, and an empty
    // text also becomes null.
    const bool finite = !shortest.empty() && shortest.back() >= '0' && shortest.back() <= '9';
    out.append(finite ? shortest : std::string_view("null"));
}

}  // namespace vantrill::text
