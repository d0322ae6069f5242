// The outputs of vantrill-table, streamed to a stream as they are computed.
#pragma once

#include <ostream>

#include "table/table_request.hpp"

namespace vantrill::table {

// One row per moment from request.from to request.to in steps of
// request.stepSeconds, in request.format (text, csv or json).
void writeRows(const TableRequest& request, std::ostream& out);

// The greatest elongations from request.from to request.to, in
// request.format (text, csv or json).
void writeElongations(const TableRequest& request, std::ostream& out);

// Whichever of the rows, the elongations and the chart the request asks for.
void writeRequested(const TableRequest& request, std::ostream& out);

}  // namespace vantrill::table
