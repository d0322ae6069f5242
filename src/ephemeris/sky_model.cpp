/*
 * Wraps the folder's free functions as a SkyModel and hands out one shared instance.
 */
#include "ephemeris/sky_model.hpp"

namespace vantrill::ephemeris {

namespace {

class ClassicSkyModel final : public SkyModel {
public:
    std::string_view name() const override { return "classic"; }

    std::string_view description() const override { return "the model of Vantrill's panel"; }

    Sky computeSky(const timekeeping::Observation& observation) const override {
        // The namespace is needed: the bare name would find this member and call itself without
        // end.
        return ephemeris::computeSky(observation);
    }

    MoonStates computeMoonStates(const Sky& sky) const override {
        return ephemeris::computeMoonStates(sky);
    }
};

}  // namespace

const SkyModel& classicSkyModel() {
    // One object for the whole program, built on the first call; isClassic compares its address,
    // so a second instance would not count as classic.
    static const ClassicSkyModel model;
    return model;
}

}  // namespace vantrill::ephemeris
