#include "table/table_request.hpp"

namespace vantrill::table {

const ephemeris::SkyModel& skyModelOf(const TableRequest& request) {
    return request.model != nullptr ? *request.model : ephemeris::classicSkyModel();
}

}  // namespace vantrill::table
