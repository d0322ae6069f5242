// Sums of periodic terms in time, as the IAU rotation models and the
// low-precision lunar formulae write them.
#pragma once

#include <erfam.h>

#include <cmath>
#include <span>

namespace vantrill::precise {

// amplitude x sin (or cos) of (phase + rate T), with T in Julian centuries
// of TT (or TDB) from J2000.
struct PeriodicTerm {
    double amplitude;  // in the unit of the sum
    double phase;      // degrees
    double rate;       // degrees per century
};

// The sum of the terms' sines at T (centuries), double.
inline double sineSeries(std::span<const PeriodicTerm> terms, double t) {
    double sum = 0;
    for (const PeriodicTerm& term : terms) {
        sum += term.amplitude * std::sin((term.phase + term.rate * t) * ERFA_DD2R);
    }
    return sum;
}

// The sum of the terms' cosines at T (centuries), double.
inline double cosineSeries(std::span<const PeriodicTerm> terms, double t) {
    double sum = 0;
    for (const PeriodicTerm& term : terms) {
        sum += term.amplitude * std::cos((term.phase + term.rate * t) * ERFA_DD2R);
    }
    return sum;
}

}  // namespace vantrill::precise
