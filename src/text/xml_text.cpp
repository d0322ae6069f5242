/*
 * Escapes text for xml by stepping through it with utf8StepAt and appending to the caller's string
 * an entity, the source bytes unchanged, or U+FFFD for each step.
 */
#include "text/xml_text.hpp"

#include "text/utf8_scan.hpp"

namespace vantrill::text {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool xmlAllows(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

}  // namespace

void appendXmlText(std::string& out, std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const Utf8Step step = utf8StepAt(text, at);
        switch (step.codePoint) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            // An invalid step carries U+FFFD, which xmlAllows accepts, so without the valid test
            // the ill-formed bytes themselves would be copied out.
            if (step.valid && xmlAllows(step.codePoint)) {
                out.append(text.substr(at, step.length));
            } else {
                appendUtf8(out, replacementCharacter);
            }
        }
        at += step.length;
    }
}

std::string xmlText(std::string_view text) {
    std::string out;
    appendXmlText(out, text);
    return out;
}

}  // namespace vantrill::text
