// What the user asked vantrill-table for.
#pragma once

#include <cstdint>

#include "table/output_format.hpp"
#include "table/ut_moment.hpp"

namespace vantrill::table {

struct TableRequest {
    UtMoment from;                     // first moment
    UtMoment to;                       // last moment, not before from
    std::int64_t stepSeconds = 600;    // between the rows and the chart's samples
    OutputFormat format = OutputFormat::text;
    bool elongations = false;          // list the greatest elongations instead of rows
};

// Whether the moments of the rows need their seconds to be told apart.
inline bool momentsNeedSeconds(const TableRequest& request) {
    return request.from.seconds % MomentLimits::secondsPerMinute != 0 ||
           request.stepSeconds % MomentLimits::secondsPerMinute != 0;
}

}  // namespace vantrill::table
