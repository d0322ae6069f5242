#include "ephemeris/moon_state.hpp"

#include <cmath>

#include "ephemeris/body_constants.hpp"

namespace vantrill::ephemeris {

namespace {

constexpr double arcsecondsPerRadian = 206264.80624709636;

struct Direction {
    double x, y, z;

    double dot(const Direction& o) const { return x * o.x + y * o.y + z * o.z; }
};

// The unit vector at right ascension a and declination d.
Direction equatorialDirection(double a, double d) {
    return Direction{std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}

// The moon's offset from Mars' centre on its circle, equatorial of date.
Direction moonOffset(const MoonOrbit& orbit, double radius) {
    const double node = orbit.equatorNode;
    const double inclination = orbit.inclination;
    const double u = double(orbit.meanLongitude) - node;
    const double c = std::cos(u);
    const double s = std::sin(u);
    return Direction{radius * (c * std::cos(node) - s * std::sin(node) * std::cos(inclination)),
                     radius * (c * std::sin(node) + s * std::cos(node) * std::cos(inclination)),
                     radius * s * std::sin(inclination)};
}

// Mars' heliocentric direction, ecliptic of date turned to the equator.
Direction marsFromSun(const Sky& sky) {
    const double l = sky.mars.heliocentricLongitude;
    const double b = sky.mars.heliocentricLatitude;
    const double e = sky.sun.obliquity;
    const double x = std::cos(b) * std::cos(l);
    const double y = std::cos(b) * std::sin(l);
    const double z = std::sin(b);
    return Direction{x, y * std::cos(e) - z * std::sin(e), y * std::sin(e) + z * std::cos(e)};
}

// The directions that both moons' places are measured along: the line of
// sight and the line from the Sun.
struct PlaceFrame {
    Direction sight;
    Direction antiSun;
};

PlaceFrame placeFrameOf(const Sky& sky) {
    return PlaceFrame{equatorialDirection(sky.mars.rightAscension, sky.mars.declination),
                      marsFromSun(sky)};
}

MoonPlace placeIn(const PlaceFrame& frame, const MoonElements& elements, float distanceAt1Au,
                  const Sky& sky) {
    const MoonOrbit orbit = computeMoonOrbit(elements, sky.arguments);
    const Direction offset = moonOffset(orbit, distanceAt1Au);
    const double shadowDepth = offset.dot(frame.antiSun);
    const double squared = offset.dot(offset) - shadowDepth * shadowDepth;
    return MoonPlace{offset.dot(frame.sight), shadowDepth, std::sqrt(std::fmax(squared, 0.0))};
}

constexpr double marsRadius = double(bodyConstants.marsDiameterAt1Au) / 2;

// Whether the model's separation puts the moon on the disc.
bool onDisc(const MoonPosition& moon, const Sky& sky) {
    return double(moon.separation) < marsRadius / double(sky.mars.distance);
}

MoonState stateAt(const MoonPlace& place, const MoonPosition& moon, const Sky& sky) {
    const bool onTheDisc = onDisc(moon, sky);
    const double sunDistance = double(sky.mars.radiusVector) * arcsecondsPerRadian;
    const double umbraRadius =
        marsRadius - place.shadowDepth * (sunRadiusAt1Au - marsRadius) / sunDistance;
    MoonState state;
    state.transit = onTheDisc && place.depth < 0;
    state.occultation = onTheDisc && place.depth > 0;
    state.eclipse = place.shadowDepth > 0 && place.shadowOffset < umbraRadius;
    return state;
}

}  // namespace

MoonPlace computeMoonPlace(const MoonElements& elements, float distanceAt1Au, const Sky& sky) {
    return placeIn(placeFrameOf(sky), elements, distanceAt1Au, sky);
}

MoonState computeMoonState(const MoonElements& elements, float distanceAt1Au,
                           const MoonPosition& moon, const Sky& sky) {
    return stateAt(computeMoonPlace(elements, distanceAt1Au, sky), moon, sky);
}

MoonStates computeMoonStates(const Sky& sky) {
    // The line of sight tells only a transit from an occultation: it is left
    // out (a depth of 0) when neither moon is on the disc, as mostly.
    const bool sightNeeded = onDisc(sky.phobos, sky) || onDisc(sky.deimos, sky);
    const PlaceFrame frame = sightNeeded ? placeFrameOf(sky) : PlaceFrame{{}, marsFromSun(sky)};
    return MoonStates{
        stateAt(placeIn(frame, phobosElements, bodyConstants.phobosDistanceAt1Au, sky), sky.phobos,
                sky),
        stateAt(placeIn(frame, deimosElements, bodyConstants.deimosDistanceAt1Au, sky), sky.deimos,
                sky)};
}

std::string_view moonStateText(const MoonState& state) {
    if (state.occultation) {
        return state.eclipse ? "occultation+eclipse" : "occultation";
    }
    if (state.transit) {
        return "transit";
    }
    return state.eclipse ? "eclipse" : "clear";
}

}  // namespace vantrill::ephemeris
