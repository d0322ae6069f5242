/*
 * Finds a sky model by exact, case-sensitive comparison with its own name.
 */
#include "precise/sky_model_names.hpp"

#include "precise/precise_sky_model.hpp"

namespace vantrill::precise {

const ephemeris::SkyModel* skyModelNamed(std::string_view name) {
    // Both functions return references, so the caller owns nothing.
    for (const ephemeris::SkyModel* model : {&ephemeris::classicSkyModel(), &preciseSkyModel()}) {
        if (model->name() == name) {
            return model;
        }
    }
    return nullptr;
}

}  // namespace vantrill::precise
