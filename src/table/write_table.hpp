// The outputs of vantrill-table, streamed to a stream as they are computed.
#pragma once

#include <functional>
#include <ostream>

#include "table/table_request.hpp"

namespace vantrill::table {

// Told, in time order, each moment that the output has been computed for;
// may be empty.
using ProgressReport = std::function<void(moments::UtMoment)>;

// One row per moment from request.from to request.to in steps of
// request.stepSeconds, in request.format (text, csv or json).
void writeRows(const TableRequest& request, std::ostream& out, const ProgressReport& reached = {});

// The greatest elongations of request.elongationKind from request.from to
// request.to, in request.format (text, csv or json).
void writeElongations(const TableRequest& request, std::ostream& out,
                      const ProgressReport& reached = {});

// The night plan of request.site.night in request.format (text, csv, json
// or its svg chart).
void writeNight(const TableRequest& request, std::ostream& out);

// The finder chart of request.finder.
void writeFinder(const TableRequest& request, std::ostream& out);

// Whichever of the rows, the elongations and the chart the request asks for.
// A stream whose exceptions mask holds badbit stops it at the first write
// that fails.
void writeRequested(const TableRequest& request, std::ostream& out,
                    const ProgressReport& reached = {});

}  // namespace vantrill::table
