#include "table/write_table.hpp"

#include "table/moment_positions.hpp"
#include "table/tracker_chart.hpp"

namespace vantrill::table {

void writeRows(const TableRequest& request, std::ostream& out) {
    const auto writer = makeRowWriter(request.format, momentsNeedSeconds(request), out);
    MomentPositions positions;
    for (UtMoment moment = request.from; moment <= request.to;
         moment.seconds += request.stepSeconds) {
        computeMomentPositions(moment, positions);
        writer->writeRow(positions);
    }
    writer->finish();
}

void writeElongations(const TableRequest& request, std::ostream& out) {
    const auto writer = makeElongationWriter(request.format, out);
    findElongations(request.from, request.to, [&writer](const Elongation& elongation) {
        writer->writeElongation(elongation);
    });
    writer->finish();
}

void writeRequested(const TableRequest& request, std::ostream& out) {
    if (request.format == OutputFormat::svg) {
        writeTrackerChart(request, out);
    } else if (request.elongations) {
        writeElongations(request, out);
    } else {
        writeRows(request, out);
    }
}

}  // namespace vantrill::table
