/*
 * Gives the difference of the two time scales from ERFA's leap-second table where that answers
 * without a warning, and from polynomials in the decimal year everywhere else. The table is tried
 * first, and each way it can decline falls through to the polynomials.
 */
#include "site/delta_t.hpp"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace vantrill::site {

namespace {

constexpr double ttMinusTai = 32.184;  // seconds
// The table is not asked about earlier years: before 1972 UTC drifted against TAI instead of
// differing by whole seconds.
constexpr int firstLeapSecondYear = 1972;

// Espenak and Meeus (2006), with y the decimal year.
double espenakMeeus(double y) {
    // Centuries from a base year. Most branches below count in plain years instead, so a
    // coefficient fits only its own branch's t.
    auto u = [y](double from) { return (y - from) / 100; };
    if (y < -500 || y >= 2150) {
        const double t = u(1820);
        return -20 + 32 * t * t;
    }
    // The tests run in rising order, so each needs only its upper limit.
    if (y < 500) {
        const double t = y / 100;
        return 10583.6 + t * (-1014.41 + t * (33.78311 + t * (-5.952053 +
               t * (-0.1798452 + t * (0.022174192 + t * 0.0090316521)))));
    }
    if (y < 1600) {
        const double t = u(1000);
        return 1574.2 + t * (-556.01 + t * (71.23472 + t * (0.319781 +
               t * (-0.8503463 + t * (-0.005050998 + t * 0.0083572073)))));
    }
    if (y < 1700) {
        const double t = y - 1600;
        return 120 + t * (-0.9808 + t * (-0.01532 + t / 7129));
    }
    if (y < 1800) {
        const double t = y - 1700;
        return 8.83 + t * (0.1603 + t * (-0.0059285 + t * (0.00013336 - t / 1174000)));
    }
    if (y < 1860) {
        const double t = y - 1800;
        return 13.72 + t * (-0.332447 + t * (0.0068612 + t * (0.0041116 + t * (-0.00037436 +
               t * (0.0000121272 + t * (-0.0000001699 + t * 0.000000000875))))));
    }
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 +
               t * (-0.0004473624 + t / 233174))));
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961) {
        const double t = y - 1950;
        // The .0 matters: -1 / 233 in whole numbers would be 0 and drop the term.
        return 29.07 + t * (0.407 + t * (-1 / 233.0 + t / 2547));
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + t * (1.067 + t * (-1 / 260.0 - t / 718));
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 +
               t * 0.00002373599))));
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + t * (0.32217 + t * 0.005589);
    }
    // The last term shrinks to 0 at 2150, where the plain parabola takes over. At 2050 it is
    // 56.28, and 149.28 - 56.28 = 93.0 meets the branch before.
    const double t = u(1820);
    return -20 + 32 * t * t - 0.5628 * (2150 - y);
}

}  // namespace

double deltaT(double jdUt) {
    int year = 0;
    int month = 0;
    int day = 0;
    double fraction = 0;
    // The year is tested only after the conversion has succeeded, since otherwise it says nothing
    // about the date.
    if (eraJd2cal(jdUt, 0, &year, &month, &day, &fraction) == 0 && year >= firstLeapSecondYear) {
        double taiMinusUtc = 0;
        if (eraDat(year, month, day, fraction, &taiMinusUtc) == 0) {
            return ttMinusTai + taiMinusUtc;
        }
    }
    constexpr double daysPerYear = 365.25;
    // Julian date 2415020 lies 36525 days before 2000, which gives 1900 and so -2.79 s.
    const double decimalYear = 2000 + (jdUt - ERFA_DJ00) / daysPerYear;
    return espenakMeeus(decimalYear);
}

}  // namespace vantrill::site
