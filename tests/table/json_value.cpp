/*
 * Parses JSON by recursive descent: read() looks at the next character and hands over to the
 * reader for that kind, and arrays and objects call read() again for their contents. The methods
 * share one position that only moves forward, so there is no backtracking. A syntax error becomes
 * an empty optional that each caller passes up to parseJson. Lookups on the finished value report
 * errors by throwing instead.
 */
#include "json_value.hpp"

#include <charconv>
#include <stdexcept>

namespace vantrill::table::testing {

namespace {

// Good for one text, since the position is not reset. It holds only a view, so the text must
// outlive the reader.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    std::optional<JsonValue> whole() {
        std::optional<JsonValue> value = read();
        skipBlanks();
        // The value must use up the text apart from blanks: "1 " is accepted and "1 2" is not.
        if (!value || at_ != text_.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    void skipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    // Skips blanks first, so callers need not. On a mismatch only blanks are consumed, and a
    // different character can then be tried.
    bool take(char c) {
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // Does not look at what follows the word. In "nullx" the null is taken, and the x is then
    // refused by whoever expects a comma, a bracket or the end.
    bool takeWord(std::string_view word) {
        if (text_.substr(at_, word.size()) == word) {
            at_ += word.size();
            return true;
        }
        return false;
    }

    std::optional<JsonValue> read() {
        skipBlanks();
        if (at_ == text_.size()) {
            return std::nullopt;
        }
        const char c = text_[at_];
        if (c == '{') return readObject();
        if (c == '[') return readArray();
        if (c == '"') {
            auto s = readString();
            return s ? std::optional<JsonValue>(JsonValue{*s}) : std::nullopt;
        }
        if (takeWord("null")) return JsonValue{nullptr};
        if (takeWord("true")) return JsonValue{true};
        if (takeWord("false")) return JsonValue{false};
        return readNumber();
    }

    std::optional<JsonValue> readNumber() {
        const std::size_t start = at_;
        while (at_ < text_.size() && std::string_view("+-.0123456789eE").find(text_[at_]) !=
                                         std::string_view::npos) {
            ++at_;
        }
        const std::string_view digits = text_.substr(start, at_ - start);
        // from_chars would accept ".5" and "-.5", which JSON does not allow, so these are refused
        // beforehand.
        if (digits.empty() || digits.front() == '+' || digits.front() == '.' ||
            (digits.size() > 1 && digits.front() == '-' && digits[1] == '.')) {
            return std::nullopt;
        }
        double value = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The loop above gathers characters without checking their order, so the parse must reach
        // the end: "1-2" stops after the 1 and fails. A number out of a double's range fails
        // through ec.
        if (result.ec != std::errc{} || result.ptr != digits.data() + digits.size()) {
            return std::nullopt;
        }
        return JsonValue{value};
    }

    std::optional<std::string> readString() {
        if (!take('"')) {
            return std::nullopt;
        }
        std::string s;
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] == '\\') {
                ++at_;
                if (at_ == text_.size()) {
                    return std::nullopt;
                }
            }
            s.push_back(text_[at_++]);
        }
        // The text ran out before the closing quote.
        if (at_ == text_.size()) {
            return std::nullopt;
        }
        ++at_;
        return s;
    }

    std::optional<JsonValue> readArray() {
        take('[');
        JsonArray array;
        // The empty array is settled here, so that after a comma an element is required: "[1,]"
        // fails when read() meets the bracket.
        if (take(']')) {
            return JsonValue{std::move(array)};
        }
        do {
            std::optional<JsonValue> element = read();
            if (!element) {
                return std::nullopt;
            }
            array.push_back(std::move(*element));
        } while (take(','));
        return take(']') ? std::optional<JsonValue>(JsonValue{std::move(array)}) : std::nullopt;
    }

    std::optional<JsonValue> readObject() {
        take('{');
        JsonObject object;
        if (take('}')) {
            return JsonValue{std::move(object)};
        }
        do {
            skipBlanks();
            std::optional<std::string> key = readString();
            if (!key || !take(':')) {
                return std::nullopt;
            }
            std::optional<JsonValue> member = read();
            if (!member) {
                return std::nullopt;
            }
            // emplace keeps the first of two equal keys: {"a":1,"a":2} gives 1.
            object.emplace(std::move(*key), std::move(*member));
        } while (take(','));
        return take('}') ? std::optional<JsonValue>(JsonValue{std::move(object)}) : std::nullopt;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

bool JsonValue::has(std::string_view key) const {
    // On a value that is not an object, object() throws std::bad_variant_access, so false means an
    // object without the key. The map's transparent comparison lets find take the view without
    // building a string.
    const JsonObject& members = object();
    return members.find(key) != members.end();
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    const JsonObject& members = object();
    const auto member = members.find(key);
    if (member == members.end()) {
        throw std::out_of_range("no member " + std::string(key));
    }
    return member->second;
}

// The result owns its strings, so the text may go once this returns.
std::optional<JsonValue> parseJson(std::string_view text) { return JsonReader(text).whole(); }

}  // namespace vantrill::table::testing
