// The formats of the tables, and the names the outputs give the moons and
// their sides.
#pragma once

#include <string>

#include "moments/elongation_search.hpp"
#include "moments/moment_positions.hpp"

namespace vantrill::moments {

enum class OutputFormat {
    text,  // aligned columns under a header
    csv,   // the columns of table_columns.hpp, one line each
    json,  // the same as an array of objects, one a line
    svg,   // the tracker chart
};

// Names as the outputs write them: "Phobos", "Deimos"; "east", "west".
const char* moonName(Moon moon);
const char* sideName(Side side);

// What a chart's title adds for its model: nothing for the classic one,
// whose charts stay as they were, else ", precise sky".
std::string modelCaption(const ephemeris::SkyModel& model);

}  // namespace vantrill::moments
