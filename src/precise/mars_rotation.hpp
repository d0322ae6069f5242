// The orientation of Mars in space: the IAU Working Group on Cartographic
// Coordinates and Rotational Elements' model of 2015 (Archinal et al.,
// Celestial Mechanics and Dynamical Astronomy 130:22, 2018), with its
// periodic terms.
#pragma once

#include "precise/vector3.hpp"

namespace vantrill::precise {

struct MarsRotation {
    double poleRightAscension = 0;  // alpha0, radians, ICRF
    double poleDeclination = 0;     // delta0, radians, ICRF
    double primeMeridian = 0;       // W, degrees, 0 up to 360, from the node of Mars'
                                    // equator on the ICRF equator
    Vector3 pole;                   // the north pole's unit vector, ICRF
};

// Mars' pole and prime meridian at the TDB Julian date tdb1 + tdb2 (for the
// globe as seen: the instant the light left Mars). Double precision.
MarsRotation computeMarsRotation(double tdb1, double tdb2);

}  // namespace vantrill::precise
