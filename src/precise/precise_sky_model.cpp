/*
 * Converts the vectors of a PreciseGeometry into the angles, distances and magnitudes of a Sky,
 * and a MarsSystem into the moons' transit, occultation and eclipse flags. The work is done in
 * double precision and most results are rounded to single only when they are stored. Vectors in
 * ICRF pass through toDate before an angle of date is taken, whereas marsOfDate and moonOfDate are
 * already of date. The model class only finds the Julian date and Delta T and hands the geometry
 * to skyOf or moonStatesOf.
 */
#include "precise/precise_sky_model.hpp"

#include <erfam.h>

#include <cmath>

#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"
#include "precise/moon_photometry.hpp"
#include "site/delta_t.hpp"
#include "time/julian_date.hpp"

namespace vantrill::precise {

namespace {

using numeric::toSingle;

// Mars' equatorial radius and the Sun's (IAU 2015 nominal values), km.
struct BodyRadii {
    static constexpr double marsEquatorial = 3396.19;
    static constexpr double sun = 695700;
};

constexpr double kmPerAu = ERFA_DAU / 1000;

// x reduced to 0 up to `turn`.
double reduced(double x, double turn) {
    // fmod keeps the sign of x, so a negative remainder needs one more turn: -30 with a turn of
    // 360 becomes 330.
    const double r = std::fmod(x, turn);
    return r < 0 ? r + turn : r;
}

// The ecliptic longitude and latitude of date (radians) of a vector of date.
struct Spherical {
    double longitude;
    double latitude;
};

// The length of v cancels in both angles, so v need not be a unit vector. The latitude uses atan2
// rather than asin, which keeps its accuracy near the poles.
Spherical sphericalOf(const Vector3& v) {
    return {reduced(std::atan2(v.y, v.x), ERFA_D2PI), std::atan2(v.z, std::hypot(v.x, v.y))};
}

// Turns the axes about x, the direction of the equinox, by the obliquity. The ecliptic pole (0,
// -s, c) comes out as (0, 0, 1).
Vector3 eclipticOf(const Vector3& ofDate, double obliquity) {
    const double c = std::cos(obliquity);
    const double s = std::sin(obliquity);
    return {ofDate.x, c * ofDate.y + s * ofDate.z, -s * ofDate.y + c * ofDate.z};
}

// East and north on the sky at the unit vector m of date.
struct SkyAxes {
    Vector3 east;
    Vector3 north;
};

// East is perpendicular to both the celestial pole and m, so m must not point at a celestial pole,
// where the cross product vanishes. North is a unit vector only because m is one.
SkyAxes skyAxesAt(const Vector3& m) {
    const Vector3 east = unit(cross(Vector3{0, 0, 1}, m));
    return {east, cross(m, east)};
}

// The position angle (radians, 0 up to 2 pi) of the direction v seen
// beside m, from the north through the east.
double positionAngleOf(const Vector3& v, const SkyAxes& axes) {
    // The part of v along the line of sight drops out, and its length cancels in the quotient.
    return reduced(std::atan2(dot(v, axes.east), dot(v, axes.north)), ERFA_D2PI);
}

// The Sun seen from the Earth is the Earth's heliocentric vector reversed. No aberration is
// applied, as the longitude is the true one. It is stored in degrees, the obliquity in radians.
ephemeris::SunPosition sunOf(const PreciseGeometry& g) {
    const Vector3 sun = -1.0 * g.system.place.earth;
    const Spherical place = sphericalOf(eclipticOf(g.toDate * sun, g.obliquity));
    ephemeris::SunPosition position;
    position.trueLongitude = place.longitude * ERFA_DR2D;
    position.radiusVector = toSingle(norm(sun));
    position.obliquity = toSingle(g.obliquity);
    return position;
}

// The heliocentric place is turned to the frame of date here; marsOfDate already is, and turning
// it again would apply precession twice. The angles stay in radians. The distance comes from the
// astrometric vector because marsOfDate has unit length.
ephemeris::MarsEphemeris marsOf(const PreciseGeometry& g) {
    ephemeris::MarsEphemeris mars;
    const Spherical heliocentric = sphericalOf(eclipticOf(g.toDate * g.system.place.mars, g.obliquity));
    const Spherical geocentric = sphericalOf(eclipticOf(g.marsOfDate, g.obliquity));
    const Spherical equatorial = sphericalOf(g.marsOfDate);
    mars.radiusVector = toSingle(norm(g.system.place.mars));
    mars.heliocentricLongitude = toSingle(heliocentric.longitude);
    mars.heliocentricLatitude = toSingle(heliocentric.latitude);
    mars.geocentricLongitude = toSingle(geocentric.longitude);
    mars.geocentricLatitude = toSingle(geocentric.latitude);
    mars.distance = toSingle(norm(g.system.place.astrometric));
    mars.rightAscension = toSingle(equatorial.longitude);
    mars.declination = toSingle(equatorial.latitude);
    return mars;
}

// The pole line's offsets and limb distance, as the classic model defines
// them: the projected pole's east offset divided by cos(declination).
void writePoleLine(double subEarthLatitude, double positionAngle, double distance,
                   double declination, ephemeris::MarsOrientation& orientation) {
    const double diameter = ephemeris::bodyConstants.marsDiameterAt1Au;
    // The disc's radius foreshortened by the tilt: at a sub-Earth latitude of 60 degrees the pole
    // lies half a radius from the centre.
    const double reach = std::cos(subEarthLatitude) / (2 * distance) * diameter;
    const double east = reach * std::sin(positionAngle) / std::cos(declination);
    const double north = reach * std::cos(positionAngle);
    // Dividing the east offset by cos(declination) can push the pole past the limb, so the
    // difference is taken as an absolute value.
    const double limb = std::fabs(diameter / (2 * distance) - std::hypot(east, north));
    orientation.poleOffsetEast = toSingle(east);
    orientation.poleOffsetNorth = toSingle(north);
    // The sign tells which way the north pole leans: negative when it is turned away from the
    // Earth.
    orientation.poleLimbDistance = toSingle(subEarthLatitude < 0 ? -limb : limb);
}

ephemeris::MarsOrientation orientationOf(const PreciseGeometry& g) {
    const MarsRotation& rotation = g.rotation;
    // Both this direction and rotation.pole are in ICRF, so the latitude and K are found there
    // without toDate.
    const Vector3 toEarth = unit(-1.0 * g.system.place.astrometric);
    const double subEarthLatitude = std::asin(dot(toEarth, rotation.pole));
    // K: from the node of Mars' equator on the ICRF equator, eastwards
    // along that equator, to the meridian through the sub-Earth point.
    const Vector3 node{-std::sin(rotation.poleRightAscension), std::cos(rotation.poleRightAscension), 0};
    // The point of Mars' equator 90 degrees east of the node; with the node it forms the axes in
    // which K is measured.
    const Vector3 ninety = cross(rotation.pole, node);
    const double k = std::atan2(dot(toEarth, ninety), dot(toEarth, node)) * ERFA_DR2D;
    const Vector3 poleOfDate = g.toDate * rotation.pole;
    const Spherical pole = sphericalOf(poleOfDate);
    // The pole has to be of date here because the axes at marsOfDate are.
    const double positionAngle = positionAngleOf(poleOfDate, skyAxesAt(g.marsOfDate));

    ephemeris::MarsOrientation orientation;
    orientation.poleRightAscensionOfDate = toSingle(pole.longitude);
    orientation.poleDeclinationOfDate = toSingle(pole.latitude);
    orientation.meridianAngle = toSingle(rotation.primeMeridian);
    orientation.subEarthLatitude = toSingle(subEarthLatitude);
    // Longitude grows westwards: a sub-Earth point 40 degrees east of the prime meridian has K = W
    // + 40, and -40 is reduced to 320.
    orientation.subEarthLongitude = toSingle(reduced(rotation.primeMeridian - k, 360));
    orientation.polePositionAngle = toSingle(positionAngle * ERFA_DR2D);
    writePoleLine(subEarthLatitude, positionAngle, norm(g.system.place.astrometric),
                  std::asin(g.marsOfDate.z), orientation);
    return orientation;
}

// The phase angle Sun-Mars-Earth, degrees.
double phaseAngleOf(const PreciseGeometry& g) {
    const Vector3 toSun = unit(-1.0 * g.system.place.mars);
    const Vector3 toEarth = unit(-1.0 * g.system.place.astrometric);
    // atan2 of the sine and cosine keeps small angles accurate near opposition, where acos would
    // lose digits.
    return std::atan2(norm(cross(toSun, toEarth)), dot(toSun, toEarth)) * ERFA_DR2D;
}

ephemeris::MoonPosition moonOf(const PreciseGeometry& g, MartianMoon moon,
                               const MoonPhotometry& photometry) {
    const std::size_t i = indexOf(moon);
    const Vector3& n = g.moonOfDate[i];
    // The axes stand at Mars, not at the moon, so the position angle and separation are measured
    // from Mars' centre.
    const SkyAxes axes = skyAxesAt(g.marsOfDate);
    const double east = dot(n, axes.east);
    const double north = dot(n, axes.north);
    const Vector3 offset = (1 / kmPerAu) * g.system.moonOffset[i];
    ephemeris::MoonPosition position;
    position.positionAngle = toSingle(positionAngleOf(n, axes));
    // The part of n across the line of sight over the part along it. A moon 9400 km to the side at
    // 0.5 AU is about 26 arcseconds away.
    position.separation =
        toSingle(std::atan2(std::hypot(east, north), dot(n, g.marsOfDate)) * ERFA_DR2AS);
    // The distances from the Sun and the Earth are the moon's own, but the phase angle is that of
    // Mars' centre.
    position.magnitude = toSingle(moonMagnitude(photometry, norm(g.system.place.mars + offset),
                                                norm(g.system.place.astrometric + offset),
                                                phaseAngleOf(g)));
    return position;
}

ephemeris::MoonState moonStateOf(const MarsSystem& s, MartianMoon moon) {
    const Vector3& offset = s.moonOffset[indexOf(moon)];
    const double squared = dot(offset, offset);
    // Positive on the far side of Mars from the Earth, negative on the near side.
    const double depth = dot(offset, unit(s.place.astrometric));
    // By Pythagoras the left side is the squared distance from the line of sight, so no root is
    // needed. Mars counts as a sphere of its equatorial radius.
    const bool onDisc = squared - depth * depth < BodyRadii::marsEquatorial * BodyRadii::marsEquatorial;
    const double shadowDepth = dot(offset, unit(s.place.mars));
    // Rounding can make the difference slightly negative when the moon is near the shadow's axis;
    // without fmax the root would be NaN.
    const double shadowOffset = std::sqrt(std::fmax(squared - shadowDepth * shadowDepth, 0.0));
    const double sunDistance = norm(s.place.mars) * kmPerAu;
    // The umbra narrows with depth: 9400 km behind Mars, with the Sun 228 million km away, its
    // radius is 3396.19 - 28.54, about 3367.65 km.
    const double umbraRadius =
        BodyRadii::marsEquatorial -
        shadowDepth * (BodyRadii::sun - BodyRadii::marsEquatorial) / sunDistance;
    ephemeris::MoonState state;
    state.transit = onDisc && depth < 0;
    state.occultation = onDisc && depth > 0;
    // The depth test is needed because on the sunward side the formula gives a radius larger than
    // Mars and would report an eclipse. Eclipse and occultation can both hold at once.
    state.eclipse = shadowDepth > 0 && shadowOffset < umbraRadius;
    return state;
}

PreciseGeometry geometryAt(double jdUt) { return computePreciseGeometry(jdUt, site::deltaT(jdUt)); }

MarsSystem systemAt(double jdUt) { return computeMarsSystem(jdUt, site::deltaT(jdUt)); }

class PreciseSkyModel final : public ephemeris::SkyModel {
public:
    std::string_view name() const override { return "precise"; }

    std::string_view description() const override {
        return "ERFA's Earth and Mars, the IAU 2015 rotation of Mars, Lainey's moons";
    }

    ephemeris::Sky computeSky(const timekeeping::Observation& observation) const override {
        timekeeping::TimeArguments arguments;
        // Fills in the Julian date that the geometry is computed from, so it has to run first.
        timekeeping::computeTimeArguments(observation, arguments);
        return skyOf(geometryAt(arguments.julianDate), arguments);
    }

    ephemeris::MoonStates computeMoonStates(const ephemeris::Sky& sky) const override {
        // Recomputed in double from the date alone; the rounded places in the Sky are not used.
        return moonStatesOf(systemAt(sky.arguments.julianDate));
    }
};

}  // namespace

ephemeris::Sky skyOf(const PreciseGeometry& geometry, const timekeeping::TimeArguments& arguments) {
    ephemeris::Sky sky;
    sky.arguments = arguments;
    sky.sun = sunOf(geometry);
    sky.mars = marsOf(geometry);
    sky.orientation = orientationOf(geometry);
    sky.phobos = moonOf(geometry, MartianMoon::phobos, phobosPhotometry);
    sky.deimos = moonOf(geometry, MartianMoon::deimos, deimosPhotometry);
    return sky;
}

ephemeris::MoonStates moonStatesOf(const MarsSystem& system) {
    // The initialiser goes by position: Phobos first, then Deimos.
    return {moonStateOf(system, MartianMoon::phobos), moonStateOf(system, MartianMoon::deimos)};
}

bool planetaryTheoryHoldsAt(double jdUt) {
    // Computes the whole system, moons included, to read one flag.
    return systemAt(jdUt).place.range == TheoryRange::within;
}

const ephemeris::SkyModel& preciseSkyModel() {
    // Built once, on the first call; callers share this instance and do not own it.
    static const PreciseSkyModel model;
    return model;
}

}  // namespace vantrill::precise
