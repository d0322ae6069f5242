#include "table/write_table.hpp"

#include "table/moment_positions.hpp"
#include "table/tracker_chart.hpp"

namespace vantrill::table {

void writeRows(const TableRequest& request, std::ostream& out, const ProgressReport& reached) {
    const auto writer = makeRowWriter(request.format, momentsNeedSeconds(request), out);
    MomentPositions positions;
    for (UtMoment moment = request.from; moment <= request.to;
         moment.seconds += request.stepSeconds) {
        computeMomentPositions(moment, positions);
        writer->writeRow(positions);
        if (reached) {
            reached(moment);
        }
    }
    writer->finish();
}

void writeElongations(const TableRequest& request, std::ostream& out,
                      const ProgressReport& reached) {
    const auto writer = makeElongationWriter(request.format, out);
    findElongations(
        request.from, request.to, request.elongationKind,
        [&writer](const Elongation& elongation) { writer->writeElongation(elongation); }, reached);
    writer->finish();
}

void writeRequested(const TableRequest& request, std::ostream& out,
                    const ProgressReport& reached) {
    if (request.format == OutputFormat::svg) {
        writeTrackerChart(request, out, reached);
    } else if (request.elongations) {
        writeElongations(request, out, reached);
    } else {
        writeRows(request, out, reached);
    }
}

}  // namespace vantrill::table
