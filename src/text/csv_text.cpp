/*
 * Quotes a CSV field only when it holds a comma, quote or line break, doubling inner quotes: a"b
 * becomes "a""b".
 */
#include "text/csv_text.hpp"

namespace vantrill::text {

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char c : text) {
        field += c;
        if (c == '"') {
            field += '"';
        }
    }
    return field + "\"";
}

}  // namespace vantrill::text
