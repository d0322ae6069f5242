// Lainey's theory of Phobos and Deimos against figures made without this
// code: the examples its author gives with the theory, and the shared
// reference sky (tests/data/reference), made by a separate program from the
// same theory: there the moons' distances from Mars' centre and their
// places as seen from the Earth, which show the direction of the offset.
#include <gtest/gtest.h>

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "precise/martian_moon_theory.hpp"
#include "table/json_value.hpp"

namespace vantrill::precise {
namespace {

using table::testing::JsonValue;

constexpr double kilometresPerAu = 149597870.691;
constexpr double degreesToRadians = std::numbers::pi / 180;
constexpr double arcsecondsPerRadian = 180 * 3600 / std::numbers::pi;

double length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The author's examples (the README of MarsSatV1_0, IMCCE's server of
// satellite ephemerides, /pub/ephem/satel/martian): Phobos relative to Mars
// on the Earth's mean equator of J2000, AU to 12 decimals, at TDB dates.
TEST(MartianMoonTheory, GivesTheAuthorsExamples) {
    struct Case {
        const char* name;
        double tdbJulianDate;
        Vector3 au;
    };
    const Case cases[] = {
        {"J2000.0", 2451545.0, {-0.000013308157, -0.000058444725, -0.000021266023}},
        {"ten days on", 2451555.0, {0.000050907508, 0.000033574979, -0.000011296402}},
        {"twenty days on", 2451565.0, {-0.000051052809, 0.000012426617, 0.000033811410}},
    };
    // Half the last printed digit, and the conversion's rounding.
    const double tolerance = 0.6e-12;
    for (const Case& c : cases) {
        const Vector3 km = martianMoonPosition(MartianMoon::phobos, c.tdbJulianDate);
        EXPECT_NEAR(km.x / kilometresPerAu, c.au.x, tolerance) << c.name;
        EXPECT_NEAR(km.y / kilometresPerAu, c.au.y, tolerance) << c.name;
        EXPECT_NEAR(km.z / kilometresPerAu, c.au.z, tolerance) << c.name;
    }
}

std::vector<JsonValue> readReference(const char* name) {
    const std::string path = std::string(VANTRILL_TEST_DATA_DIR) + "/reference/" + name;
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    const auto json = table::testing::parseJson(text.str());
    if (!json) {
        ADD_FAILURE() << path << " is not JSON";
        return {};
    }
    return json->array();
}

struct Moon {
    const char* key;
    MartianMoon moon;
};
constexpr Moon moons[] = {{"phobos", MartianMoon::phobos}, {"deimos", MartianMoon::deimos}};
constexpr const char* referenceFiles[] = {"sky-1900-2100.json", "sky-2003-08-27-dense.json"};

// The instant at which the light seen at the record's moment left Mars.
double lightTimeInstant(const JsonValue& record) {
    return record["jd_tt"].number() - record["mars"]["lightTime_s"].number() / 86400;
}

// How closely a reference record states the theory. The program that made
// the reference evaluated the theory's elements once a day along the dense
// day (at its first moment and one day later) and interpolated them
// linearly between: exact at those two moments, off by up to 7.3 km for
// Phobos and 3.4 km for Deimos between them (0.027" at 0.37 AU), as the
// same interpolation of this theory's elements reproduces to 1.4 m. Its
// moments far apart (the 1900-2100 file) are evaluated directly.
struct Tolerance {
    double kilometres;
    double arcseconds;
};

Tolerance toleranceFor(const JsonValue& record) {
    const std::string& utc = record["utc"].text();
    const bool direct = record["group"].text() != "dense" || utc.ends_with("T00:00Z");
    return direct ? Tolerance{0.005, 0.01} : Tolerance{8.0, 0.035};
}

std::string nameOf(const char* file, const JsonValue& record, const Moon& m) {
    return std::string(file) + " " + record["utc"].text() + " " + m.key;
}

// The worst found where the reference evaluates the theory directly:
// 0.0012 km (the reference's dates are rounded to 0.09 s).
TEST(MartianMoonTheory, DistanceFromMarsMatchesTheReference) {
    for (const char* file : referenceFiles) {
        const std::vector<JsonValue> records = readReference(file);
        EXPECT_GT(records.size(), 50u) << file;
        for (const Moon& m : moons) {
            for (const JsonValue& record : records) {
                const double km = length(martianMoonPosition(m.moon, lightTimeInstant(record)));
                EXPECT_NEAR(km, record[m.key]["mars_centred_km"].number(),
                            toleranceFor(record).kilometres)
                    << nameOf(file, record, m);
            }
        }
    }
}

// The moon's place as seen from the Earth: the offset rotated onto the true
// equator of date (ERFA's IAU 2006/2000A precession-nutation) and set beside
// Mars' apparent place at its light-time distance, both from the reference.
// Its position angle and separation then follow from the frame alone; a
// wrong axis, sign or pole shows at once, and 1 km is 0.004" at 0.37 AU.
// Left out: the moons' own light time across the orbit (under 0.1 s) and
// the aberration of the small offset (1e-4 of it, 0.008" at Deimos).
struct SkyOffset {
    double positionAngle;  // degrees from north through east
    double separation;     // arcseconds from Mars' centre
};

SkyOffset skyOffset(const Vector3& icrfKm, const JsonValue& record) {
    double matrix[3][3];
    eraPnm06a(2400000.5, record["jd_tt"].number() - 2400000.5, matrix);
    double icrf[3] = {icrfKm.x, icrfKm.y, icrfKm.z};
    double offset[3];
    eraRxp(matrix, icrf, offset);
    const JsonValue& mars = record["mars"];
    const double marsRa = mars["ra_deg"].number() * degreesToRadians;
    const double marsDec = mars["dec_deg"].number() * degreesToRadians;
    double toMars[3];
    eraS2c(marsRa, marsDec, toMars);
    const double distance = mars["distance_au"].number() * kilometresPerAu;
    double toMoon[3];
    for (int i = 0; i < 3; ++i) {
        toMoon[i] = toMars[i] * distance + offset[i];
    }
    double moonRa = 0;
    double moonDec = 0;
    eraC2s(toMoon, &moonRa, &moonDec);
    return {eraAnp(eraPas(marsRa, marsDec, moonRa, moonDec)) / degreesToRadians,
            eraSepp(toMars, toMoon) * arcsecondsPerRadian};
}

// The worst found where the reference evaluates the theory directly:
// 0.0033" for Phobos, 0.0079" for Deimos (the offset's aberration).
TEST(MartianMoonTheory, DirectionMatchesTheReferenceSky) {
    for (const char* file : referenceFiles) {
        for (const Moon& m : moons) {
            for (const JsonValue& record : readReference(file)) {
                const SkyOffset got =
                    skyOffset(martianMoonPosition(m.moon, lightTimeInstant(record)), record);
                const JsonValue& expected = record[m.key];
                const double separation = expected["separation_arcsec"].number();
                const double turn = std::remainder(
                    got.positionAngle - expected["positionAngle_deg"].number(), 360.0);
                // The position angle's error as arcseconds across the line.
                const double across = std::fabs(turn * degreesToRadians) * separation;
                const double tolerance = toleranceFor(record).arcseconds;
                EXPECT_NEAR(got.separation, separation, tolerance) << nameOf(file, record, m);
                EXPECT_LT(across, tolerance)
                    << nameOf(file, record, m) << ": position angle off by " << turn << " degrees";
            }
        }
    }
}

}  // namespace
}  // namespace vantrill::precise
