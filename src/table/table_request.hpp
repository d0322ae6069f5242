// What the user asked vantrill-table for.
#pragma once

#include <cstdint>

#include "ephemeris/sky_model.hpp"
#include "moments/elongation_kind.hpp"
#include "moments/ut_moment.hpp"
#include "night/finder_request.hpp"
#include "night/site_request.hpp"
#include "table/row_writers.hpp"

namespace vantrill::table {


struct TableRequest {
    moments::UtMoment from;                     // first moment
    moments::UtMoment to;                       // last moment, not before from
    std::int64_t stepSeconds = 600;    // between the rows
    moments::OutputFormat format = moments::OutputFormat::text;
    bool elongations = false;          // list the greatest elongations instead of rows
    moments::ElongationKind elongationKind = moments::ElongationKind::separation;
    night::SiteRequest site;                  // the observer's site, zone and night
    const ephemeris::SkyModel* model = nullptr;  // --model; none: the default of what is written
    std::optional<night::FinderRequest> finder;  // --finder and its options
};

// The sky model of the request: the one --model names, else the precise
// sky for a night plan and a season calendar (the observer's question is
// the real sky's) and the classic model for everything else (the panel's
// figures).
const ephemeris::SkyModel& skyModelOf(const TableRequest& request);

// The most rows a table, or points a chart, may have: far more than a year
// of one-minute rows, far fewer than would fill a disk.
struct RequestLimits {
    static constexpr std::int64_t maximumRows = 10'000'000;
};

// Whether the moments of the rows need their seconds to be told apart.
inline bool momentsNeedSeconds(const TableRequest& request) {
    return request.from.seconds % timekeeping::CivilLimits::secondsPerMinute != 0 ||
           request.stepSeconds % timekeeping::CivilLimits::secondsPerMinute != 0;
}

// The number of rows from request.from to request.to in steps of
// request.stepSeconds: the first moment and every step that does not pass
// the last.
inline std::int64_t rowCount(const TableRequest& request) {
    return (request.to.seconds - request.from.seconds) / request.stepSeconds + 1;
}

}  // namespace vantrill::table
