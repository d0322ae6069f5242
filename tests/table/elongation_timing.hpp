// How early or late the model's greatest elongations come, against the
// elongations that a dense reference of modern ephemerides shows.
#pragma once

#include <vector>

#include "moments/elongation_kind.hpp"
#include "moments/moment_positions.hpp"
#include "reference_sky.hpp"

namespace vantrill::table::testing {


// A greatest elongation in the reference: the vertex of the parabola
// through the greatest sample of the kind's measure and its two neighbours.
struct ReferenceElongation {
    moments::Moon moon = moments::Moon::phobos;
    double minute = 0;  // minutes of UT from 1970-01-01T00:00
};

// The greatest elongations of the kind in a reference whose moments are
// evenly spaced (and in time order): each interior sample whose measure
// (separation, or the size of its east-west offset) is greater than the one
// before and not smaller than the one after.
std::vector<ReferenceElongation> referenceElongations(const std::vector<ReferenceMoment>& dense,
                                                      moments::ElongationKind kind);

struct TimingErrors {
    moments::Moon moon = moments::Moon::phobos;
    moments::ElongationKind kind = moments::ElongationKind::separation;
    std::vector<double> minutes;  // the model's minute less the reference's: + late
};

// For each moon and kind, the model's elongation (findElongations, over the
// reference's span) nearest each reference elongation, within a quarter of
// the moon's orbit, less the reference's time.
std::vector<TimingErrors> compareElongationTiming(
    const std::vector<ReferenceMoment>& dense,
    const ephemeris::SkyModel& model = ephemeris::classicSkyModel());

// A moon's passage across the disc: the minutes (UT, from 1970) at which it
// comes onto the disc, in front of it or behind, and leaves it.
struct DiscPassage {
    moments::Moon moon = moments::Moon::phobos;
    double begins = 0;
    double ends = 0;
};

// The passages in a dense reference: where its separation crosses the radius
// of Mars' equator (3396.19 km) at the reference's distance, between two
// samples, on the parabola of the squared separation through them and the
// next sample on the disc.
std::vector<DiscPassage> referencePassages(const std::vector<ReferenceMoment>& dense);

// The model's passages over the same span, from its moons' states at every
// minute (in transit or occulted): each begins at the first minute on the
// disc and ends at the first minute off it.
std::vector<DiscPassage> modelPassages(const std::vector<ReferenceMoment>& dense,
                                       const ephemeris::SkyModel& model);

struct TimingSummary {
    double mean = 0;     // minutes: the bias
    double scatter = 0;  // minutes: the standard deviation about the mean
    double earliest = 0;
    double latest = 0;
};

TimingSummary summariseTiming(const std::vector<double>& minutes);

}  // namespace vantrill::table::testing
