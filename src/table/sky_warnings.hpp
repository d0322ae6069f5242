// The warnings that go with a table whose site's sky or precise model lies,
// in part, outside the years for which ERFA states its routines' accuracy.
#pragma once

#include <string>
#include <vector>

#include "table/table_request.hpp"

namespace vantrill::table {

// One line each (without the program's name) for what eraPlan94 and
// eraEpv00 warn of at the first or the last moment of the request (none
// without a site), and for the precise model what eraPlan94 warns of there. The years they warn outside are one span each, so the
// two ends tell for every moment between.
std::vector<std::string> skyWarningsOf(const TableRequest& request);

}  // namespace vantrill::table
