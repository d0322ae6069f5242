// The whole program's first drawing of each of the model cases against the
// panel that a separate program computed (tests/data/model/README.md): the
// moment and the scales typed at the entries, as a user would, and the 25
// rows of the snapshot compared cell for cell.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "driver/script_run.hpp"
#include "table/json_value.hpp"
#include "tools/model_cases.hpp"

namespace vantrill::driver::testing {
namespace {

using table::testing::JsonArray;
using table::testing::JsonValue;

std::string entry(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The keys of one case: agreement, the five moment entries, the eyepiece
// field (Enter for the default 40), then x with the magnification when the
// case has one other than the field's own.
std::string keysOf(const JsonValue& c) {
    const JsonValue& in = c["input"];
    std::string keys = "x";
    for (const char* name : {"year", "month", "day", "hour", "minute"}) {
        keys += entry(in[name].number()) + "\n";
    }
    const double field = in["eyepieceField"].number();
    keys += (field == 40 ? std::string() : entry(field)) + "\n";
    const double magnification = in["magnification"].number();
    const bool ownMagnification = magnification == 17600 / field;
    if (!ownMagnification) {
        keys += "x" + entry(magnification) + "\n";
    }
    return keys + "{snap first}";
}

TEST(ModelPanels, TheProgramsFirstDrawingIsTheIndependentPanelCellForCell) {
    const std::vector<JsonValue>& cases = tools::modelCases();
    ASSERT_EQ(cases.size(), 42u);
    for (const JsonValue& c : cases) {
        const std::string keys = keysOf(c);
        SCOPED_TRACE(keys);
        const ScriptRun run = runScript(keys);
        ASSERT_TRUE(run.snaps.count("first"));
        const Snapshot& shot = run.snap("first");
        const JsonArray& rows = c["panel"].array();
        ASSERT_EQ(rows.size(), 25u);
        for (std::size_t row = 0; row < 25; ++row) {
            EXPECT_EQ(shot.rows.at(row), rows[row].text()) << "row " << row + 1;
        }
    }
}

}  // namespace
}  // namespace vantrill::driver::testing
