// A small reader of JSON texts, for the reference data and for checking the
// json outputs. Numbers are doubles; objects keep their members in order.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantrill::table::testing {

struct JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::map<std::string, JsonValue, std::less<>>;

struct JsonValue {
    std::variant<std::nullptr_t, bool, double, std::string, JsonArray, JsonObject> value;

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(value); }
    double number() const { return std::get<double>(value); }
    const std::string& text() const { return std::get<std::string>(value); }
    const JsonArray& array() const { return std::get<JsonArray>(value); }
    const JsonObject& object() const { return std::get<JsonObject>(value); }
    bool has(std::string_view key) const;
    // The member named key of an object; throws when there is none.
    const JsonValue& operator[](std::string_view key) const;
};

// The value of the whole text, or nothing when it is not one JSON value.
std::optional<JsonValue> parseJson(std::string_view text);

}  // namespace vantrill::table::testing
