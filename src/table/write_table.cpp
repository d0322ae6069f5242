#include "table/write_table.hpp"

#include "table/moment_positions.hpp"
#include "table/tracker_chart.hpp"

namespace vantrill::table {

void writeRows(const TableRequest& request, const ephemeris::BodyConstants& constants,
               std::ostream& out) {
    const auto writer = makeRowWriter(request.format, momentsNeedSeconds(request), constants, out);
    MomentPositions positions;
    for (UtMoment moment = request.from; moment <= request.to;
         moment.seconds += request.stepSeconds) {
        computeMomentPositions(moment, constants, positions);
        writer->writeRow(positions);
    }
    writer->finish();
}

void writeElongations(const TableRequest& request, const ephemeris::BodyConstants& constants,
                      std::ostream& out) {
    const auto writer = makeElongationWriter(request.format, constants, out);
    findElongations(request.from, request.to, constants,
                    [&writer](const Elongation& elongation) { writer->writeElongation(elongation); });
    writer->finish();
}

void writeRequested(const TableRequest& request, const ephemeris::BodyConstants& constants,
                    std::ostream& out) {
    if (request.format == OutputFormat::svg) {
        writeTrackerChart(request, constants, out);
    } else if (request.elongations) {
        writeElongations(request, constants, out);
    } else {
        writeRows(request, constants, out);
    }
}

}  // namespace vantrill::table
