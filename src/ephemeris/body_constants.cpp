#include "ephemeris/body_constants.hpp"

namespace vantrill::ephemeris {

namespace {

// The model's values; the singles are the floats nearest these decimals.
struct BodyConstantValues {
    static constexpr float marsDiameterAt1Au = 9.309f;   // arcseconds
    static constexpr float poleRightAscension = 317.58f; // degrees, equinox 1985.0
    static constexpr float poleDeclination = 52.83f;     // degrees
    static constexpr float meridianAtEpoch = 223.94f;    // degrees at JD 2446065.5
    static constexpr float rotationRate = 350.892f;      // degrees per day
    // Pi to eight digits, not to double precision: every conversion and every
    // half or whole turn of the model uses this value, and the figures shown
    // depend on it.
    static constexpr double eightDigitPi = 3.1415927;
    static constexpr float phobosDistanceAt1Au = 12.94f; // arcseconds
    static constexpr float deimosDistanceAt1Au = 32.4f;  // arcseconds
};

}  // namespace

void initBodyConstants(BodyConstants& constants) {
    using V = BodyConstantValues;
    constants.marsDiameterAt1Au = V::marsDiameterAt1Au;
    constants.poleRightAscension = V::poleRightAscension;
    constants.poleDeclination = V::poleDeclination;
    constants.meridianAtEpoch = V::meridianAtEpoch;
    constants.rotationRate = V::rotationRate;
    constants.pi = V::eightDigitPi;
    constants.twoPi = 2 * V::eightDigitPi;
    constants.degreesToRadians = V::eightDigitPi / 180;
    constants.phobosDistanceAt1Au = V::phobosDistanceAt1Au;
    constants.deimosDistanceAt1Au = V::deimosDistanceAt1Au;
}

}  // namespace vantrill::ephemeris
