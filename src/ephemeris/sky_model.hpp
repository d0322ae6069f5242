// A way of computing the sky of a moment. The classic model is the
// program's own single-precision astronomy; a precise model of the real
// sky fills the same records, so that the picture, the panel, the tables
// and the night plan take either unchanged.
#pragma once

#include <string_view>

#include "ephemeris/moon_state.hpp"
#include "ephemeris/sky.hpp"
#include "time/observation.hpp"

namespace vantrill::ephemeris {

class SkyModel {
public:
    virtual ~SkyModel() = default;

    // The model's name as the outputs and the --model option spell it.
    virtual std::string_view name() const = 0;

    // What the model is, in a few words, for the captions of the outputs.
    virtual std::string_view description() const = 0;

    // The sky at the observation's moment (UT), every field the picture,
    // the panel and the tables read written.
    virtual Sky computeSky(const timekeeping::Observation& observation) const = 0;

    // Whether each moon of sky (a Sky this model computed) is in transit,
    // occulted or eclipsed, from this model's own geometry.
    virtual MoonStates computeMoonStates(const Sky& sky) const = 0;
};

// The classic model: computeSky and computeMoonStates of this folder.
const SkyModel& classicSkyModel();

// Whether model is the classic one, whose outputs name no model.
inline bool isClassic(const SkyModel& model) { return &model == &classicSkyModel(); }

}  // namespace vantrill::ephemeris
