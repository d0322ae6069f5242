// The model's figures computed by a separate program, as the tests read
// them: the cases of tests/data/model/model-cases.json (its README says what
// each case holds).
#pragma once

#include <vector>

#include "table/json_value.hpp"

namespace vantrill::tools {

// Every case of model-cases.json, in the file's order; read once, on the
// first call. Empty when the file cannot be read or is not JSON, so that a
// test's count of the cases fails.
const std::vector<table::testing::JsonValue>& modelCases();

}  // namespace vantrill::tools
