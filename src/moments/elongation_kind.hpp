// The two meanings of a moon's greatest elongation, and the quantity whose
// maximum each one is.
#pragma once

#include "ephemeris/moon_position.hpp"

namespace vantrill::moments {

enum class ElongationKind {
    // The moon's separation from the centre of Mars is greatest (a local
    // maximum of the distance on the sky, in any direction).
    separation,
    // The moon stands farthest east or west of the centre of Mars, measured
    // along the sky's east-west line (a local maximum of the size of the
    // east-west offset, separation x sin(position angle)).
    eastWest,
};

// The quantity that kind maximises, in arcseconds, from the moon's record:
// the separation as the computation holds it, or the size of its east-west
// offset computed from it in double precision.
double elongationMeasure(const ephemeris::MoonPosition& moon, ElongationKind kind);

// The moon's offset east of the centre of Mars (negative: west), in
// arcseconds: separation x sin(position angle), in double precision.
double eastOffsetArcseconds(const ephemeris::MoonPosition& moon);

}  // namespace vantrill::moments
