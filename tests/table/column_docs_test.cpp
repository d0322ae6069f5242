// The columns' names as the documentation gives them: --help, the manual
// page and the README name every column of the csv and json outputs, and
// every unit that the names end in.
#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include "moments/table_columns.hpp"
#include "table/command_line.hpp"

namespace vantrill::table {

namespace {

// Climbs two directories from the test data to the root of the sources, so moving the data
// directory breaks the path. A file that cannot be opened fails the test and gives an empty text,
// in which no name is found.
std::string fileText(const std::string& relative) {
    std::ifstream in(std::string(VANTRILL_TEST_DATA_DIR) + "/../../" + relative);
    EXPECT_TRUE(in.good()) << relative;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ColumnDocs, HelpAndTheManualPageNameEveryColumn) {
    const std::string help = usageText();
    const std::string manual = fileText("docs/vantrill-table.1");
    const auto check = [&](const moments::TableColumn& column) {
        EXPECT_NE(help.find(std::string(column.name)), std::string::npos) << column.name;
        EXPECT_NE(manual.find(std::string(column.name)), std::string::npos) << column.name;
    };
    for (const moments::TableColumn& column : moments::rowColumns) {
        check(column);
    }
    for (const moments::TableColumn& column : moments::elongationColumns) {
        check(column);
    }
}

TEST(ColumnDocs, EveryUnitIsExplainedEverywhere) {
    const std::string help = usageText();
    const std::string manual = fileText("docs/vantrill-table.1");
    const std::string readme = fileText("README.md");
    // Takes the name from its last underscore on, so a name ending in _deg gives _deg. A column
    // that is not text has to have an underscore: without one rfind gives npos and substr throws.
    const auto unitOf = [](std::string_view name) { return name.substr(name.rfind('_')); };
    for (const auto& columns : {std::span<const moments::TableColumn>(moments::rowColumns),
                                std::span<const moments::TableColumn>(moments::elongationColumns)}) {
        for (const moments::TableColumn& column : columns) {
            if (column.kind == moments::FieldKind::text) {
                continue;
            }
            const std::string unit(unitOf(column.name));
            // The characters around the unit differ by document, and the one after it keeps a unit
            // from being found only as the start of a longer one.
            EXPECT_NE(help.find(unit + " "), std::string::npos) << unit;
            EXPECT_NE(manual.find(".B " + unit + "\n"), std::string::npos) << unit;
            EXPECT_NE(readme.find("| `" + unit + "` |"), std::string::npos) << unit;
        }
    }
}

}  // namespace
}  // namespace vantrill::table
