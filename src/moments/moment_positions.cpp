/*
 * Fills one moment's record by running the given model on its observation.
 */
#include "moments/moment_positions.hpp"

namespace vantrill::moments {

void computeMomentPositions(const ephemeris::SkyModel& model, UtMoment moment,
                            MomentPositions& positions) {
    positions.moment = moment;
    positions.observation = observationOf(moment);
    positions.sky = model.computeSky(positions.observation);
    // Only the address is kept, so the model must outlive positions.
    positions.model = &model;
}

}  // namespace vantrill::moments
