/*
 * Supplies the wording the outputs share for moons, sides and models.
 */
#include "moments/output_format.hpp"

namespace vantrill::moments {

// The names are string literals, so callers may keep the pointers.
const char* moonName(Moon moon) { return moon == Moon::phobos ? "Phobos" : "Deimos"; }

const char* sideName(Side side) { return side == Side::east ? "east" : "west"; }

std::string modelCaption(const ephemeris::SkyModel& model) {
    if (ephemeris::isClassic(model)) {
        return "";
    }
    return ", " + std::string(model.name()) + " sky";
}

}  // namespace vantrill::moments
