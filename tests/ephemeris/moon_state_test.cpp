// The moons' transits, occultations and eclipses through the day of the
// 2003 opposition, minute by minute, against a computation of the same
// geometry written here from first principles: the moon's circle built by
// rotation matrices from the model's orbit figures, the line of sight from
// the model's right ascension and declination, the Sun's direction from
// its heliocentric place, and the umbra as a cone with its apex beyond
// Mars. Also the disc's figures against a modern ephemeris.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "ephemeris/body_constants.hpp"
#include "ephemeris/disc_figures.hpp"
#include "ephemeris/moon_state.hpp"
#include "ephemeris/sky.hpp"

namespace vantrill::ephemeris {
namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

Vector times(const Matrix& m, const Vector& v) {
    Vector r{};
    for (int i = 0; i < 3; ++i) {
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    }
    return r;
}

Matrix aboutZ(double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return Matrix{{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

Matrix aboutX(double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return Matrix{{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}

Matrix aboutY(double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return Matrix{{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}

double dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

struct Independent {
    double positionAngle;  // degrees
    double separation;     // arcseconds
    double discRadius;     // arcseconds
    double depth;          // arcseconds at 1 AU, positive behind Mars
    double umbraMargin;    // arcseconds at 1 AU, positive inside the umbra
};

Independent independentGeometry(const MoonElements& elements, float radius, const Sky& sky) {
    const MoonOrbit orbit = computeMoonOrbit(elements, sky.arguments);
    const double u = double(orbit.meanLongitude) - double(orbit.equatorNode);
    // The circle in its own plane, tilted by J2 about its node, the node
    // turned to N2 along the equator.
    const Vector offset = times(aboutZ(orbit.equatorNode),
                                times(aboutX(orbit.inclination),
                                      Vector{radius * std::cos(u), radius * std::sin(u), 0}));
    // Sight line, east and north at Mars: the x, y and z axes turned by
    // -declination about y, then by right ascension about z.
    const Matrix toMars = [&] {
        const Matrix a = aboutZ(sky.mars.rightAscension);
        const Matrix d = aboutY(-double(sky.mars.declination));
        Matrix m{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] = a[i][0] * d[0][j] + a[i][1] * d[1][j] + a[i][2] * d[2][j];
        return m;
    }();
    const Vector sight = times(toMars, {1, 0, 0});
    const Vector east = times(toMars, {0, 1, 0});
    const Vector north = times(toMars, {0, 0, 1});
    const double distance = sky.mars.distance;
    Independent result{};
    result.positionAngle =
        std::remainder(std::atan2(dot(offset, east), dot(offset, north)) * 180 / M_PI, 360.0);
    result.separation = std::hypot(dot(offset, east), dot(offset, north)) / distance;
    result.discRadius = bodyConstants.marsDiameterAt1Au / 2 / distance;
    result.depth = dot(offset, sight);
    // The Sun is at -h from Mars, h the heliocentric unit vector on the
    // ecliptic turned to the equator by the obliquity about x.
    const Vector h = times(aboutX(sky.sun.obliquity),
                           times(aboutZ(sky.mars.heliocentricLongitude),
                                 times(aboutY(-double(sky.mars.heliocentricLatitude)), {1, 0, 0})));
    const double along = dot(offset, h);
    const double across = std::sqrt(dot(offset, offset) - along * along);
    const double marsRadius = bodyConstants.marsDiameterAt1Au / 2;
    const double sunDistance = sky.mars.radiusVector * 648000 / M_PI;
    const double apex = marsRadius * sunDistance / (sunRadiusAt1Au - marsRadius);
    result.umbraMargin = along > 0 ? marsRadius * (1 - along / apex) - across : -1;
    return result;
}

struct StateCounts {
    int transits = 0, occultations = 0, eclipses = 0, clear = 0;
};

// Every minute of the day: the states against the independent geometry;
// both moons' states at once (computeMoonStates) the same as each moon's own.
StateCounts checkDay(const MoonElements& elements, float radius, MoonPosition Sky::*position,
                     MoonState MoonStates::*inBoth, float month, float day) {
    StateCounts counts;
    for (int minute = 0; minute < 24 * 60; ++minute) {
        const Sky sky = computeSky({2003, month, day, float(minute / 60), float(minute % 60)});
        const MoonPosition& moon = sky.*position;
        const Independent expected = independentGeometry(elements, radius, sky);
        SCOPED_TRACE("minute " + std::to_string(minute));
        // The construction reproduces the model's own projection.
        EXPECT_NEAR(expected.separation, moon.separation, 0.002);
        if (expected.separation > 0.1) {
            EXPECT_NEAR(std::remainder(expected.positionAngle -
                                           moon.positionAngle * 180 / eightDigitPi, 360.0),
                        0, 0.02);
        }
        const MoonState state = computeMoonState(elements, radius, moon, sky);
        EXPECT_EQ(computeMoonStates(sky).*inBoth, state);
        if (std::fabs(expected.separation - expected.discRadius) > 0.003) {
            const bool onDisc = expected.separation < expected.discRadius;
            EXPECT_EQ(state.transit, onDisc && expected.depth < 0);
            EXPECT_EQ(state.occultation, onDisc && expected.depth > 0);
        }
        if (std::fabs(expected.umbraMargin) > 1e-4) {
            EXPECT_EQ(state.eclipse, expected.umbraMargin > 0);
        }
        counts.transits += state.transit;
        counts.occultations += state.occultation;
        counts.eclipses += state.eclipse;
        counts.clear += moonStateText(state) == "clear";
    }
    return counts;
}

// 2003-08-01, four weeks before the opposition: Phobos passes in front of
// the disc, behind it and through the umbra (the Sun still stands within
// 21 degrees of its orbit's plane; by mid-August it no longer does), each
// on every revolution; Deimos, 19 degrees out of the Earth's line, is never
// on the disc, and its eclipse season was in the spring (2003-05-01).
TEST(MoonState, TransitsOccultationsAndEclipsesNearTheOppositionOf2003) {
    const StateCounts phobos =
        checkDay(phobosElements, bodyConstants.phobosDistanceAt1Au, &Sky::phobos, &MoonStates::phobos, 8, 1);
    EXPECT_GT(phobos.transits, 40);
    EXPECT_GT(phobos.occultations, 40);
    EXPECT_GT(phobos.eclipses, 40);
    EXPECT_GT(phobos.clear, 1200);
    const StateCounts deimos =
        checkDay(deimosElements, bodyConstants.deimosDistanceAt1Au, &Sky::deimos, &MoonStates::deimos, 8, 1);
    EXPECT_EQ(deimos.clear, 1440);
    const StateCounts deimosInSpring =
        checkDay(deimosElements, bodyConstants.deimosDistanceAt1Au, &Sky::deimos, &MoonStates::deimos, 5, 1);
    EXPECT_GT(deimosInSpring.eclipses, 60);
    EXPECT_EQ(deimosInSpring.transits + deimosInSpring.occultations, 0);
}

TEST(MoonState, TextsNameEveryState) {
    EXPECT_EQ(moonStateText({}), "clear");
    EXPECT_EQ(moonStateText({true, false, false}), "transit");
    EXPECT_EQ(moonStateText({false, true, false}), "occultation");
    EXPECT_EQ(moonStateText({false, false, true}), "eclipse");
    EXPECT_EQ(moonStateText({false, true, true}), "occultation+eclipse");
}

TEST(DiscFigures, AgreeWithAModernEphemerisAndTheAlmanacs) {
    struct Moment {
        timekeeping::Observation observation;
        double phaseAngle;  // degrees, modern ephemeris (tests/data/reference)
        double magnitude;   // published for the opposition, or nan
    };
    const Moment moments[] = {
        {{2003, 8, 27, 10, 0}, 5.001146, -2.9},
        {{2018, 7, 27, 12, 0}, 4.704086, -2.8},
        {{2020, 10, 13, 23, 0}, 2.112016, -2.6},
        {{1988, 9, 22, 3, 0}, 6.523582, NAN},
        {{1900, 1, 1, 12, 0}, 2.564604, NAN},
        {{2100, 3, 1, 0, 0}, 37.893562, NAN},
    };
    for (const Moment& m : moments) {
        const Sky sky = computeSky(m.observation);
        const DiscFigures disc = computeDiscFigures(sky);
        SCOPED_TRACE(m.observation.year);
        EXPECT_NEAR(disc.phaseAngle, m.phaseAngle, 0.3);
        EXPECT_NEAR(disc.illuminatedFraction, (1 + std::cos(m.phaseAngle * M_PI / 180)) / 2, 0.005);
        EXPECT_NEAR(disc.apparentDiameter * sky.mars.distance, 9.309, 1e-5);
        if (!std::isnan(m.magnitude)) {
            EXPECT_NEAR(disc.magnitude, m.magnitude, 0.1);
        }
    }
}

}  // namespace
}  // namespace vantrill::ephemeris
