/*
 * Settles which sky model a request uses: a model it names wins, otherwise night, nightsFrom or
 * finder selects the precise one.
 */
#include "table/table_request.hpp"

#include "precise/precise_sky_model.hpp"

namespace vantrill::table {

const ephemeris::SkyModel& skyModelOf(const TableRequest& request) {
    if (request.model != nullptr) {
        return *request.model;
    }
    return request.site.night || request.site.nightsFrom || request.finder ? precise::preciseSkyModel()
                                                          : ephemeris::classicSkyModel();
}

}  // namespace vantrill::table
