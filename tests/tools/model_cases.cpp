/*
 * Parses the model's case file into a list that the tests share.
 */
#include "tools/model_cases.hpp"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace vantrill::tools {

using table::testing::JsonValue;

const std::vector<JsonValue>& modelCases() {
    // The static list lives until the program ends, so callers may keep the reference.
    static const std::vector<JsonValue> cases = [] {
        const std::string path = std::string(VANTRILL_TEST_DATA_DIR) + "/model/model-cases.json";
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        const std::optional<JsonValue> whole = table::testing::parseJson(text.str());
        // The result is a vector by value, independent of the parsed document, which ends with the
        // lambda.
        return whole ? (*whole)["cases"].array() : std::vector<JsonValue>{};
    }();
    return cases;
}

}  // namespace vantrill::tools
