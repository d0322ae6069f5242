// The tracker chart: each moon's offset east or west of Mars' centre against
// time, as an SVG picture.
#pragma once

#include <ostream>

#include "table/moment_positions.hpp"
#include "table/table_request.hpp"

namespace vantrill::table {

// Time runs down the page in UT at a fixed scale; east is to the right, as
// in the telescope view. Mars' disc is the band one diameter wide in the
// middle; the curves join the moons' offsets at the request's steps, and
// every greatest elongation in the range is marked with its minute. The
// picture is streamed: its size follows from the range before any point is
// computed, and the curves go out in pieces of bounded length.
void writeTrackerChart(const TableRequest& request, std::ostream& out);

// The moon's offset from Mars' centre towards the east (negative: west), in
// apparent diameters of Mars.
double eastOffsetInDiameters(const MomentPositions& positions, Moon moon);

}  // namespace vantrill::table
