// Greatest eastern and western elongations of Phobos and Deimos, to the
// minute of UT.
#pragma once

#include <cstdint>
#include <functional>

#include "moments/elongation_kind.hpp"
#include "moments/moment_positions.hpp"
#include "moments/ut_moment.hpp"

namespace vantrill::moments {

enum class Side { east, west };

struct Elongation {
    Moon moon = Moon::phobos;
    Side side = Side::east;
    MomentPositions positions;  // of the elongation's minute
};

// A quarter of the moon's orbital period, in whole minutes: the reach of
// the comparison that makes a minute a greatest elongation.
std::int64_t elongationWindowMinutes(Moon moon);

// East when the position angle lies below a half turn (north through east
// to south), west from there on: the side of the east-west offset's sign.
Side sideOf(const ephemeris::MoonPosition& moon);

// Reports, in time order (Phobos first at the same minute), every greatest
// elongation of either moon at a whole minute from `from` to `to`, in the
// meaning of `kind`, in the sky of `model`. A minute is a greatest elongation of a moon when the
// kind's measure (elongationMeasure: the separation from Mars' centre as the
// computation holds it in single precision, or the size of the east-west
// offset) is greater there than at every whole minute of the window before
// it and not smaller than at every whole minute of the window after it.
// That makes it the first minute of a level maximum, and it ignores the
// small rises of the measure while the moon's mean longitude stays on one of
// its single-precision steps and Mars' distance shrinks: such a rise ends at
// the next step, within a few minutes, while the measure near an elongation
// stays ahead of it for a quarter orbit. Minutes outside the range take part
// in the comparison, so an elongation does not depend on where the range
// ends.
//
// The search samples the measures every few minutes, takes each sample
// that leads the samples of its window, and scans the minutes around it;
// it holds a bounded number of records whatever the length of the range.
// `reached`, when given, is told each sampled moment, in time order.
void findElongations(const ephemeris::SkyModel& model, UtMoment from, UtMoment to,
                     ElongationKind kind,
                     const std::function<void(const Elongation&)>& report,
                     const std::function<void(UtMoment)>& reached = {});

}  // namespace vantrill::moments
