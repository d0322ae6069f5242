#include "ephemeris/sky.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ephemeris/body_constants.hpp"

namespace vantrill::ephemeris {
namespace {

std::uint64_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }
std::uint64_t bitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }

template <typename... Fields>
std::vector<std::uint64_t> fieldBits(const Fields&... fields) {
    return {bitsOf(fields)...};
}

// The bits of every field of a record, field by field, so that the padding
// between them takes no part. The bindings name every field: a field added
// to a record breaks the build here until it is compared too.
std::vector<std::uint64_t> recordBits(const timekeeping::TimeArguments& r) {
    const auto& [a, b, c, d] = r;
    return fieldBits(a, b, c, d);
}
std::vector<std::uint64_t> recordBits(const SunPosition& r) {
    const auto& [a, b, c, d, e, f, g, h] = r;
    return fieldBits(a, b, c, d, e, f, g, h);
}
std::vector<std::uint64_t> recordBits(const MarsEphemeris& r) {
    const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, s, t] = r;
    return fieldBits(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, s, t);
}
std::vector<std::uint64_t> recordBits(const MarsOrientation& r) {
    const auto& [a, b, c, d, e, f, g, h, i] = r;
    return fieldBits(a, b, c, d, e, f, g, h, i);
}

// The computation keeps nothing from one moment to the next: the sky of a
// moment is the same bits when computed after another moment as when
// computed first. (That each step reads only fields written before it is
// pinned by the independent model cases, which a zero read would fail.)
TEST(ComputeSky, DependsOnlyOnTheObservation) {
    const timekeeping::Observation moment{1988, 9, 22, 3, 0};
    const Sky fresh = computeSky(moment);
    Sky reused = computeSky({2003, 8, 27, 10, 0});
    reused = computeSky(moment);
    EXPECT_EQ(recordBits(fresh.arguments), recordBits(reused.arguments));
    EXPECT_EQ(recordBits(fresh.sun), recordBits(reused.sun));
    EXPECT_EQ(recordBits(fresh.mars), recordBits(reused.mars));
    EXPECT_EQ(recordBits(fresh.orientation), recordBits(reused.orientation));
    EXPECT_EQ(fresh.phobos.positionAngle, reused.phobos.positionAngle);
    EXPECT_EQ(fresh.phobos.separation, reused.phobos.separation);
    EXPECT_EQ(fresh.phobos.magnitude, reused.phobos.magnitude);
    EXPECT_EQ(fresh.deimos.positionAngle, reused.deimos.positionAngle);
    EXPECT_EQ(fresh.deimos.separation, reused.deimos.separation);
    EXPECT_EQ(fresh.deimos.magnitude, reused.deimos.magnitude);
}

// A full moment, 1988 September 22, 3 h UT, close to that year's opposition.
TEST(ComputeSky, The1988Opposition) {
    const Sky sky = computeSky({1988, 9, 22, 3, 0});
    EXPECT_EQ(sky.arguments.julianDate, 2447426.625);
    EXPECT_NEAR(sky.mars.distance, 0.393, 0.001);
    EXPECT_NEAR(sky.mars.rightAscension / bodyConstants.degreesToRadians, 8.35, 0.1);
    EXPECT_NEAR(sky.orientation.subEarthLatitude / bodyConstants.degreesToRadians, -21.0, 0.2);
    // The south pole is tilted towards the Earth.
    EXPECT_LT(sky.orientation.poleLimbDistance, 0);
    EXPECT_NEAR(sky.deimos.magnitude - sky.phobos.magnitude, 1.1, 2e-6);
    EXPECT_LT(sky.phobos.magnitude, 11.3f);
    // Each separation is bounded by the orbit radius seen from the distance.
    EXPECT_LE(sky.phobos.separation, 12.94f / sky.mars.distance);
    EXPECT_LE(sky.deimos.separation, 32.4f / sky.mars.distance);
}

}  // namespace
}  // namespace vantrill::ephemeris
