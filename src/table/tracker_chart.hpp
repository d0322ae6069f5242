// The tracker chart: each moon's offset east or west of Mars' centre against
// time, as an SVG picture.
#pragma once

#include <cstdint>
#include <ostream>

#include "moments/moment_positions.hpp"
#include "table/table_request.hpp"
#include "table/write_table.hpp"

namespace vantrill::table {


// The chart samples the moons on its own, at every whole multiple of this
// step of UT and at both ends of the range: Phobos, the faster moon, moves
// through less than 2 degrees of its orbit in it, so the curves follow the
// motion to well under a pixel whatever the range.
inline constexpr std::int64_t chartSampleSeconds = 2 * timekeeping::CivilLimits::secondsPerMinute;

// The points of both curves of the chart of a range: what limits its size.
std::int64_t chartPointCount(moments::UtMoment from, moments::UtMoment to);

// Time runs down the page in UT (ChartLayout: one tall column for up to two
// days, one panel per UT day beyond); east is to the right, as in the
// telescope view, and across the page runs each moon's offset from the
// centre of Mars in Mars diameters. Mars' disc is the band one diameter
// wide in the middle. Every greatest elongation of request.elongationKind in
// the range is marked with its minute. The picture is streamed: its size
// follows from the range before any point is computed, and the curves go
// out in pieces of bounded length. `reached` is told each sampled moment.
void writeTrackerChart(const TableRequest& request, std::ostream& out,
                       const ProgressReport& reached = {});

// The moon's offset from Mars' centre towards the east (negative: west), in
// apparent diameters of Mars.
double eastOffsetInDiameters(const moments::MomentPositions& positions, moments::Moon moon);

}  // namespace vantrill::table
