/*
 * Computes where Mars and the Sun stand in a site's sky at a moment, using ERFA. earthStateAt
 * works out what depends on the time alone; siteSkyFrom adds the site, the Earth's rotation and
 * the refraction. Both bodies then take the same path, from a vector that starts at the observer
 * through cirsPlace to horizontal. eraApco has to fill astrom first, since these steps read the
 * observer's place, motion and frame from it.
 */
#include "site/site_sky.hpp"

#include <erfa.h>
#include <erfam.h>

#include <cassert>
#include <cmath>

#include "site/delta_t.hpp"

namespace vantrill::site {

namespace {

// Passed to ERFA as the first part of a two-part date, with the days since 1970 as the second: one
// sum would lose digits of the time.
constexpr double unixEpochJd = 2440587.5;
constexpr int marsPlanetNumber = 4;
constexpr double degreesPerRadian = 180 / ERFA_DPI;
constexpr double rightAngle = 90;

struct Vector {
    double p[3];
};

Vector minus(const double a[3], const double b[3]) {
    return Vector{{a[0] - b[0], a[1] - b[1], a[2] - b[2]}};
}

// The apparent (CIRS) direction of a body whose astrometric direction from
// the observer is p: aberration, then the bias-precession-nutation matrix.
// The Sun's light deflection is left out: it is below 0.01 arcseconds for
// Mars and undefined for the Sun itself.
void cirsPlace(const Vector& p, eraASTROM& astrom, double& ri, double& di) {
    double unit[3];
    double modulus = 0;
    // eraAb needs a unit vector. The cast only suits ERFA's parameter type; eraPn does not change
    // its input.
    eraPn(const_cast<double*>(p.p), &modulus, unit);
    double aberrated[3];
    eraAb(unit, astrom.v, astrom.em, astrom.bm1, aberrated);
    double cirs[3];
    eraRxp(astrom.bpn, aberrated, cirs);
    double ra = 0;
    eraC2s(cirs, &ra, &di);
    ri = eraAnp(ra);
}

struct Horizontal {
    double altitude;    // degrees
    double azimuth;     // degrees, 0..360
    double hourAngle;   // degrees, -180..180
};

// Refraction depends on the astrom passed in: eraAtioq applies its refa and refb, and with both at
// zero the place is geometric.
Horizontal horizontal(double ri, double di, eraASTROM& astrom) {
    double azimuth = 0;
    double zenithDistance = 0;
    double hourAngle = 0;
    double declination = 0;
    double rightAscension = 0;
    eraAtioq(ri, di, &astrom, &azimuth, &zenithDistance, &hourAngle, &declination,
             &rightAscension);
    return Horizontal{rightAngle - zenithDistance * degreesPerRadian,
                      eraAnp(azimuth) * degreesPerRadian, eraAnpm(hourAngle) * degreesPerRadian};
}

}  // namespace

EarthState earthStateAt(double utSeconds) {
    // UT serves as UT1, which drives the Earth's rotation; deltaT leads from it to the TT that the
    // ephemerides need.
    const double ut1 = utSeconds / ERFA_DAYSEC;
    const double tt = ut1 + deltaT(unixEpochJd + ut1) / ERFA_DAYSEC;
    EarthState earth;
    double heliocentric[2][3];
    double barycentric[2][3];
    // A non-zero status is a warning: the vectors are filled all the same.
    earth.beyondItsYears = eraEpv00(unixEpochJd, tt, heliocentric, barycentric) != 0;
    for (int k = 0; k < 3; ++k) {
        earth.heliocentricPosition[k] = heliocentric[0][k];
        earth.heliocentricVelocity[k] = heliocentric[1][k];
        earth.barycentricPosition[k] = barycentric[0][k];
        earth.barycentricVelocity[k] = barycentric[1][k];
    }
    eraXys00b(unixEpochJd, tt, &earth.x, &earth.y, &earth.s);
    return earth;
}

SiteSky siteSkyAt(const Site& site, double utSeconds) {
    return siteSkyFrom(site, utSeconds, earthStateAt(utSeconds));
}

// earth has to belong to utSeconds, as it is combined with a rotation angle and a Mars computed
// from that moment. It holds nothing of the site, so one state can serve several sites.
SiteSky siteSkyFrom(const Site& site, double utSeconds, const EarthState& earth) {
    const double ut1 = utSeconds / ERFA_DAYSEC;
    const double tt = ut1 + deltaT(unixEpochJd + ut1) / ERFA_DAYSEC;

    double earthHeliocentric[2][3];
    double earthBarycentric[2][3];
    for (int k = 0; k < 3; ++k) {
        earthHeliocentric[0][k] = earth.heliocentricPosition[k];
        earthHeliocentric[1][k] = earth.heliocentricVelocity[k];
        earthBarycentric[0][k] = earth.barycentricPosition[k];
        earthBarycentric[1][k] = earth.barycentricVelocity[k];
    }
    SiteSky sky;
    sky.warnings.earthBeyondItsYears = earth.beyondItsYears;
    const double x = earth.x;
    const double y = earth.y;
    const double s = earth.s;
    const double theta = eraEra00(unixEpochJd, ut1);
    // Falls by a factor of e for each scaleHeight climbed, which weakens the refraction at high
    // sites.
    const double pressure =
        Weather::seaLevelPressure * std::exp(-site.height / Weather::scaleHeight);
    double refractionA = 0;
    double refractionB = 0;
    eraRefco(pressure, Weather::temperature, Weather::humidity, Weather::wavelength, &refractionA,
             &refractionB);
    eraASTROM astrom{};
    eraApco(unixEpochJd, tt, earthBarycentric, earthHeliocentric[0], x, y, s, theta,
            site.longitude / degreesPerRadian, site.latitude / degreesPerRadian, site.height, 0, 0,
            eraSp00(unixEpochJd, tt), refractionA, refractionB, &astrom);
    // Copied once eraApco has filled it, so that the two differ in refraction alone.
    eraASTROM geometric = astrom;
    geometric.refa = 0;
    geometric.refb = 0;

    // The Sun's barycentric place is the Earth's barycentric less its
    // heliocentric place; astrom.eb is the observer's barycentric place.
    const Vector sunBarycentric = minus(earthBarycentric[0], earthHeliocentric[0]);
    // No light time is needed here: the Sun moves about the barycentre by only some kilometres
    // while its light travels.
    const Vector towardsSun = minus(sunBarycentric.p, astrom.eb);

    double mars[2][3];
    const int marsStatus = eraPlan94(unixEpochJd, tt, marsPlanetNumber, mars);
    assert(marsStatus >= 0);  // -1 would be a planet number outside 1..8
    sky.warnings.marsBeyondItsYears = marsStatus != 0;
    Vector towardsMars{};
    double lightTime = 0;  // days
    constexpr int lightTimeIterations = 3;
    // The first pass takes Mars where it is now; later ones move it back along its velocity by the
    // light time just found, 499 s or 0.0058 days at 1 au. Adding the Sun's place makes
    // heliocentric Mars barycentric before the observer's place is taken off.
    for (int i = 0; i < lightTimeIterations; ++i) {
        for (int k = 0; k < 3; ++k) {
            towardsMars.p[k] =
                mars[0][k] - mars[1][k] * lightTime + sunBarycentric.p[k] - astrom.eb[k];
        }
        lightTime = eraPm(towardsMars.p) * ERFA_AULT / ERFA_DAYSEC;
    }

    double ri = 0;
    double di = 0;
    cirsPlace(towardsMars, astrom, ri, di);
    // Both conversions of Mars come before the next cirsPlace, which overwrites ri and di with the
    // Sun's.
    const Horizontal marsObserved = horizontal(ri, di, astrom);
    const Horizontal marsGeometric = horizontal(ri, di, geometric);
    sky.marsAltitude = marsObserved.altitude;
    sky.marsAzimuth = marsObserved.azimuth;
    sky.marsHourAngle = marsGeometric.hourAngle;
    sky.marsGeometricAltitude = marsGeometric.altitude;
    cirsPlace(towardsSun, astrom, ri, di);
    const Horizontal sun = horizontal(ri, di, geometric);
    sky.sunAltitude = sun.altitude;
    sky.sunAzimuth = sun.azimuth;
    // Measured between the directions before aberration; eraSepp does not need unit vectors.
    sky.sunElongation = eraSepp(towardsMars.p, const_cast<double*>(towardsSun.p)) * degreesPerRadian;
    return sky;
}

}  // namespace vantrill::site
