/*
 * Sums short series for the Moon's ecliptic longitude, latitude and horizontal parallax, turns the
 * parallax into a distance, and tilts the resulting vector onto the equator of J2000. The
 * coefficients stay in degrees, so each sum is converted to radians once complete.
 */
#include "precise/low_precision_moon.hpp"

#include <erfam.h>

#include <array>
#include <cmath>

#include "precise/periodic_series.hpp"

namespace vantrill::precise {

namespace {

struct LowPrecisionMoon {
    static constexpr double meanLongitude = 218.32;          // degrees
    static constexpr double meanLongitudeRate = 481267.881;  // degrees per century
    static constexpr std::array<PeriodicTerm, 6> longitudeTerms{{
        {6.29, 135.0, 477198.87},
        {-1.27, 259.3, -413335.36},
        {0.66, 235.7, 890534.22},
        {0.21, 269.9, 954397.74},
        {-0.19, 357.5, 35999.05},
        {-0.11, 186.5, 966404.03},
    }};
    static constexpr std::array<PeriodicTerm, 4> latitudeTerms{{
        {5.13, 93.3, 483202.02},
        {0.28, 228.2, 960400.89},
        {-0.28, 318.3, 6003.15},
        {-0.17, 217.6, -407332.21},
    }};
    static constexpr double parallax = 0.9508;  // degrees
    static constexpr std::array<PeriodicTerm, 4> parallaxTerms{{
        {0.0518, 135.0, 477198.87},
        {0.0095, 259.3, -413335.36},
        {0.0078, 235.7, 890534.22},
        {0.0028, 269.9, 954397.74},
    }};
    static constexpr double precessionRate = 1.396971;    // degrees of longitude per century
    static constexpr double obliquityJ2000 = 84381.406;   // arcseconds (IAU 2006)
    static constexpr double earthRadius = 6378.1366;      // km (IERS 2010)
};

}  // namespace

Vector3 lowPrecisionMoon(double tt1, double tt2) {
    using M = LowPrecisionMoon;
    const double t = ((tt1 - ERFA_DJ00) + tt2) / ERFA_DJC;
    // The mean longitude grows from the moving equinox of date; taking the precession off leaves a
    // net 481266.484029 degrees per century from the fixed one.
    const double longitude = (M::meanLongitude + M::meanLongitudeRate * t +
                              sineSeries(M::longitudeTerms, t) - M::precessionRate * t) *
                             ERFA_DD2R;
    const double latitude = sineSeries(M::latitudeTerms, t) * ERFA_DD2R;
    const double parallax = (M::parallax + cosineSeries(M::parallaxTerms, t)) * ERFA_DD2R;
    // The four parallax terms add up to at most 0.0719 degrees, so the sine stays well above zero.
    // The mean 0.9508 degrees gives about 384,370 km, or 0.00257 AU; ERFA_DAU is in metres, hence
    // the division by 1000.
    const double distance = M::earthRadius / std::sin(parallax) / (ERFA_DAU / 1000);
    const Vector3 ecliptic = distance * directionAt(longitude, latitude);
    const double e = M::obliquityJ2000 * ERFA_DAS2R;
    // Ecliptic and equator share the x axis, towards the equinox, so the turn by the obliquity
    // mixes only y and z.
    return {ecliptic.x, std::cos(e) * ecliptic.y - std::sin(e) * ecliptic.z,
            std::sin(e) * ecliptic.y + std::cos(e) * ecliptic.z};
}

}  // namespace vantrill::precise
