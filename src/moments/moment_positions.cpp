#include "moments/moment_positions.hpp"

namespace vantrill::moments {

void computeMomentPositions(UtMoment moment, MomentPositions& positions) {
    positions.moment = moment;
    positions.observation = observationOf(moment);
    positions.sky = ephemeris::computeSky(positions.observation);
}

}  // namespace vantrill::moments
