// The Julian date of the moment and the time arguments derived from it.
#pragma once

namespace vantrill::timekeeping {

struct TimeArguments {
    double julianDate = 0;          // days
    double centuriesSince1900 = 0;  // (julianDate - 2415020) / 36525
    double daysSince1950 = 0;       // julianDate - 2433282.5
    double yearsSince1950 = 0;      // daysSince1950 / 365.25
};

}  // namespace vantrill::timekeeping
