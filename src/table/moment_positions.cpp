/*
 * Fills the caller's MomentPositions for one moment in two steps: the moment becomes an
 * observation, and computePositions then derives the time arguments and the records of the bodies
 * from it.
 */
#include "table/moment_positions.hpp"

#include "ephemeris/compute_positions.hpp"

namespace vantrill::table {

void computeMomentPositions(UtMoment moment, const ephemeris::BodyConstants& constants,
                            MomentPositions& positions) {
    positions.moment = moment;
    positions.observation = observationOf(moment);
    ephemeris::computePositions(positions.observation, constants, positions.arguments,
                                positions.sun, positions.mars, positions.orientation,
                                positions.phobos, positions.deimos);
}

}  // namespace vantrill::table
