#include "precise/martian_moon_theory.hpp"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "numeric/rounding.hpp"
#include "precise/martian_moon_terms.hpp"

namespace vantrill::precise {
namespace {

constexpr double daysPerJulianCentury = 36525;
constexpr double j2000JulianDate = 2451545;
constexpr double degreesToRadians = std::numbers::pi / 180;

// Pi / 2 in two parts: the first to 33 bits, so that a whole number of
// quarter turns below 2^20 times it is exact, and the rest, to the double's
// pi (whose own error, n times 6e-17, stays below the angle's rounding).
constexpr double twoToThe32 = 4294967296.0;
constexpr double halfPiHigh =
    static_cast<double>(static_cast<long long>(std::numbers::pi / 2 * twoToThe32)) / twoToThe32;
constexpr double halfPiLow = std::numbers::pi / 2 - halfPiHigh;

// 1.5 * 2^52: a double of magnitude below 2^51 plus this and less it again
// is rounded to the nearest whole number (halves to even) by the addition
// itself, in the default rounding mode, without a library call.
constexpr double roundingShift = 6755399441055744.0;

double nearestWhole(double value) { return (value + roundingShift) - roundingShift; }

struct SineCosine {
    double sine = 0;
    double cosine = 0;
};

// The signs of sin(r + n pi/2) and cos(r + n pi/2) against sin r or cos r,
// by n modulo 4.
constexpr double sineSigns[4] = {1, 1, -1, -1};
constexpr double cosineSigns[4] = {1, -1, -1, 1};

// The sine and cosine of an angle in radians, in line with the series
// instead of library calls for each of the 201 terms (which made the
// evaluation take twice as long). The angle less its nearest whole number
// n of quarter turns leaves |r| <= pi/4, where the Taylor series to r^15
// and r^16 are within 5e-17; n modulo 4 then places the quadrant. Error,
// measured against long double: 2e-16 for |angle| < 1, and within a third
// of the angle's own rounding (its ulp) beyond, up to 1e7 (the fastest
// series' arguments reach 1.6e6 in 2055). The magic-number rounding limits
// the angle to 2^51 quarter turns; non-finite angles give NaN.
SineCosine sineCosine(double angle) {
    const double turns = nearestWhole(angle * (2 / std::numbers::pi));
    const double r = (angle - turns * halfPiHigh) - turns * halfPiLow;
    const double r2 = r * r;
    // Both series in Estrin's order (pairs, then pairs of pairs), so that
    // their steps do not wait on one another as Horner's would.
    const double r4 = r2 * r2;
    const double r8 = r4 * r4;
    const double s = r + r * r2 *
        (((-1.0 / 6 + r2 * (1.0 / 120)) + r4 * (-1.0 / 5040 + r2 * (1.0 / 362880))) +
         r8 * ((-1.0 / 39916800 + r2 * (1.0 / 6227020800)) + r4 * (-1.0 / 1307674368000)));
    const double c = 1 + r2 *
        (((-1.0 / 2 + r2 * (1.0 / 24)) + r4 * (-1.0 / 720 + r2 * (1.0 / 40320))) +
         r8 * ((-1.0 / 3628800 + r2 * (1.0 / 479001600)) +
               r4 * (-1.0 / 87178291200 + r2 * (1.0 / 20922789888000))));
    // The quadrant picks the pair and the signs by index, not by branches
    // that the random quadrants of successive terms would mislead.
    const auto quadrant = numeric::saturatingCast<std::int64_t>(turns) & 3;
    const double values[2] = {s, c};
    const auto odd = quadrant & 1;
    return {values[odd] * sineSigns[quadrant], values[1 - odd] * cosineSigns[quadrant]};
}

// The cosine alone, for the series of cosines, in fewer operations: the
// angle less its nearest whole number n of half turns leaves |r| <= pi/2,
// where the Taylor series to r^20 is within 2e-17; odd n turn the sign.
// Error as sineCosine's.
double cosine(double angle) {
    const double halfTurns = nearestWhole(angle * (1 / std::numbers::pi));
    const double r = (angle - halfTurns * (2 * halfPiHigh)) - halfTurns * (2 * halfPiLow);
    const double r2 = r * r;
    const double r4 = r2 * r2;
    const double r8 = r4 * r4;
    const double c = 1 + r2 *
        (((-1.0 / 2 + r2 * (1.0 / 24)) + r4 * (-1.0 / 720 + r2 * (1.0 / 40320))) +
         r8 * (((-1.0 / 3628800 + r2 * (1.0 / 479001600)) +
                r4 * (-1.0 / 87178291200 + r2 * (1.0 / 20922789888000))) +
               r8 * (-1.0 / 6402373705728000 + r2 * (1.0 / 2432902008176640000))));
    constexpr double signs[2] = {1, -1};
    return c * signs[numeric::saturatingCast<std::int64_t>(halfTurns) & 1];
}

// The sum of amplitude * cos(argument) over a series, t in days.
double cosineSeries(std::span<const PeriodicTerm> terms, double t) {
    double sum = 0;
    for (const PeriodicTerm& term : terms) {
        sum += term.amplitude * cosine(term.phase + term.frequency * t);
    }
    return sum;
}

// The two components of a series of a complex element: the cosines and
// the sines of its terms, summed.
struct Pair {
    double cosines = 0;
    double sines = 0;
};

Pair complexSeries(std::span<const PeriodicTerm> terms, double t) {
    Pair sum;
    for (const PeriodicTerm& term : terms) {
        const SineCosine trig = sineCosine(term.phase + term.frequency * t);
        sum.cosines += term.amplitude * trig.cosine;
        sum.sines += term.amplitude * trig.sine;
    }
    return sum;
}

// The elements of one moon at t days from the theory's epoch.
EquinoctialElements elementsAt(const MoonSeries& series, double t) {
    EquinoctialElements elements = series.constantParts;
    elements.semiMajorAxis += cosineSeries(series.semiMajorAxisTerms, t);
    elements.meanLongitude += cosineSeries(series.meanLongitudeTerms, t) +
                              (series.meanMotion + series.meanLongitudeAcceleration * t) * t;
    const Pair eccentricity = complexSeries(series.eccentricityTerms, t);
    elements.k += eccentricity.cosines;
    elements.h += eccentricity.sines;
    const Pair inclination = complexSeries(series.inclinationTerms, t);
    elements.q += inclination.cosines;
    elements.p += inclination.sines;
    return elements;
}

// The eccentric longitude F of Kepler's equation in equinoctial form,
// lambda = F - k sin F + h cos F, by Newton's method from F = lambda. The
// moons' eccentricities (below 0.02) make each step gain more than three
// digits, so four steps reach the double's precision; the loop is bounded.
double eccentricLongitude(double meanLongitude, double k, double h) {
    const double lambda = meanLongitude - 2 * std::numbers::pi *
                                              nearestWhole(meanLongitude / (2 * std::numbers::pi));
    double f = lambda;
    for (int step = 0; step < 8; ++step) {
        const SineCosine trig = sineCosine(f);
        const double change = (lambda - f + k * trig.sine - h * trig.cosine) /
                              (1 - k * trig.cosine - h * trig.sine);
        f += change;
        if (std::fabs(change) < 1e-15) {
            break;
        }
    }
    return f;
}

// The moon's place in the frame of the elements, in AU. In the orbit's
// plane the eccentric longitude gives, with beta = 1 / (1 + sqrt(1 - e^2)),
//   X = a ((1 - beta h^2) cos F + beta h k sin F - k)
//   Y = a ((1 - beta k^2) sin F + beta h k cos F - h)
// on axes that the rotation by the inclination i about the line of nodes
// Omega (q, p = sin(i/2) cos, sin Omega) carries into the reference plane:
//   f = (1 - 2p^2, 2pq, -2p c),  g = (2pq, 1 - 2q^2, 2q c),  c = cos(i/2).
Vector3 placeInEquatorOfDate(const EquinoctialElements& elements) {
    const double k = elements.k;
    const double h = elements.h;
    const double f = eccentricLongitude(elements.meanLongitude, k, h);
    const SineCosine trig = sineCosine(f);
    const double sinF = trig.sine;
    const double cosF = trig.cosine;
    const double beta = 1 / (1 + std::sqrt(1 - k * k - h * h));
    const double a = elements.semiMajorAxis;
    const double x = a * ((1 - beta * h * h) * cosF + beta * h * k * sinF - k);
    const double y = a * ((1 - beta * k * k) * sinF + beta * h * k * cosF - h);
    const double p = elements.p;
    const double q = elements.q;
    const double twoCosHalfI = 2 * std::sqrt(1 - p * p - q * q);
    return {
        x * (1 - 2 * p * p) + y * 2 * p * q,
        x * 2 * p * q + y * (1 - 2 * q * q),
        (y * q - x * p) * twoCosHalfI,
    };
}

// Rotates a vector from Mars' mean equator of date (x towards its node on
// the Earth's equator of J2000) onto the Earth's equator of J2000: by the
// inclination about x, then by the node about z.
Vector3 marsEquatorToJ2000(const Vector3& v, double tdbJulianDate) {
    const double centuries = (tdbJulianDate - j2000JulianDate) / daysPerJulianCentury;
    const MarsEquatorFrame& frame = marsEquatorFrame;
    const double node = (frame.nodeAtJ2000 + frame.nodeRate * centuries) * degreesToRadians;
    const double inclination =
        (frame.inclinationAtJ2000 + frame.inclinationRate * centuries) * degreesToRadians;
    const double cosN = std::cos(node);
    const double sinN = std::sin(node);
    const double cosI = std::cos(inclination);
    const double sinI = std::sin(inclination);
    const double y = cosI * v.y - sinI * v.z;
    const double z = sinI * v.y + cosI * v.z;
    return {cosN * v.x - sinN * y, sinN * v.x + cosN * y, z};
}

const MoonSeries& seriesOf(MartianMoon moon) {
    switch (moon) {
        case MartianMoon::phobos: return phobosSeries;
        case MartianMoon::deimos: return deimosSeries;
    }
    assert(!"a moon the theory does not have");
    return phobosSeries;
}

}  // namespace

Vector3 martianMoonPosition(MartianMoon moon, double tdbJulianDate) {
    const double t = tdbJulianDate - theoryEpochJulianDate;
    const Vector3 au =
        marsEquatorToJ2000(placeInEquatorOfDate(elementsAt(seriesOf(moon), t)), tdbJulianDate);
    return {au.x * kilometresPerAu, au.y * kilometresPerAu, au.z * kilometresPerAu};
}

}  // namespace vantrill::precise
