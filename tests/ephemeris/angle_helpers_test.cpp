/*
 * Pins down the small angle functions and the Kepler solver that the rest of the ephemeris rests
 * on. Expected values are built from the eight-digit pi in bodyConstants and rounded at the same
 * places as the results, so many comparisons are exact and a change of precision or rounding order
 * shows as a failure. The solver is checked twice: its answer is put back into Kepler's equation,
 * and it is compared with a reference iteration kept here, whose limit the caller chooses.
 */
#include "ephemeris/angle_helpers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"
#include "ephemeris/sky.hpp"

namespace vantrill::ephemeris {
namespace {

using numeric::toSingle;

TEST(QuadrantArctangent, QuadrantsAndAxes) {
    const BodyConstants& c = bodyConstants;
    const double pi = c.pi;
    struct Case {
        const char* name;
        float y, x;
        float expected;
    };
    // The expected values round twice: the arctangent goes to single first, then pi is added in
    // double and the sum is rounded again. Adding before the first rounding could change the last
    // bit and break the exact comparison.
    const Case cases[] = {
        {"first quadrant", 1, 1, toSingle(double(toSingle(std::atan(1.0))))},
        {"second quadrant", 1, -1, toSingle(double(toSingle(std::atan(-1.0))) + pi)},
        {"third quadrant", -1, -1, toSingle(double(toSingle(std::atan(1.0))) + pi)},
        {"fourth quadrant", -1, 1, toSingle(double(toSingle(std::atan(-1.0))) + 2 * pi)},
        {"positive x axis", 0, 1, 0},
        {"negative x axis", 0, -1, toSingle(pi)},
        {"y just below 0 reaches twoPi", -1e-30f, 1, toSingle(2 * pi)},
        {"positive y axis", 1, 0, toSingle(pi / 2)},
        {"negative y axis", -2, 0, toSingle(pi * 3 / 2)},
        {"negative zero x", 1, -0.0f, toSingle(pi / 2)},
        {"origin", 0, 0, 0},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(quadrantArctangent(k.y, k.x), k.expected) << k.name;
    }
    // The eight-digit pi shows in the results: pi/4 + pi, not 5 pi/4 exactly.
    EXPECT_EQ(quadrantArctangent(-1, -1), 3.92699099f);
    EXPECT_EQ(quadrantArctangent(0, -1), 3.1415927f);
    EXPECT_EQ(quadrantArctangent(-1e-30f, 1), 6.28318548f);
}

// A NaN in either argument has to come through, even when x is 0 and no quotient can be formed. An
// infinite x makes the quotient 0 and so the angle 0, while an infinite y over x = 0 is still the
// positive y axis.
TEST(QuadrantArctangent, NonFiniteInputsGiveNaNOrAnAngle) {
    const BodyConstants& c = bodyConstants;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(std::isnan(quadrantArctangent(nan, 1)));
    EXPECT_TRUE(std::isnan(quadrantArctangent(1, nan)));
    EXPECT_TRUE(std::isnan(quadrantArctangent(nan, 0)));
    EXPECT_EQ(quadrantArctangent(1, inf), 0);
    EXPECT_EQ(quadrantArctangent(inf, 0), toSingle(c.pi / 2));
}

// The arcsine is the arctangent of x / sqrt(1 - x * x), so 0.5 gives atan(0.5 / sqrt(0.75)). At 1
// and -1 that divisor is 0, and beyond them the root has no real value; there the result is held
// at plus or minus pi / 2.
TEST(ArcsineOf, InsideAndAtTheLimits) {
    const BodyConstants& c = bodyConstants;
    EXPECT_EQ(arcsineOf(0.5f), std::atan(0.5 / std::sqrt(0.75)));
    EXPECT_EQ(arcsineOf(-0.25f), std::atan(-0.25 / std::sqrt(1 - 0.0625)));
    EXPECT_EQ(arcsineOf(0), 0);
    EXPECT_EQ(arcsineOf(1), c.pi / 2);
    EXPECT_EQ(arcsineOf(-1), -c.pi / 2);
    EXPECT_EQ(arcsineOf(3), c.pi / 2);
    EXPECT_EQ(arcsineOf(-std::numeric_limits<float>::infinity()), -c.pi / 2);
    EXPECT_TRUE(std::isnan(arcsineOf(std::numeric_limits<float>::quiet_NaN())));
}

// The fraction is cut towards zero: -1.25 gives -0.25, where a floor would give 0.75. The 1e20
// case lies beyond the range of a 64-bit integer, so the whole part cannot be taken by converting
// to one.
TEST(TurnFraction, KeepsTheSign) {
    EXPECT_EQ(turnFraction(2.75), 0.75);
    EXPECT_EQ(turnFraction(-1.25), -0.25);
    EXPECT_EQ(turnFraction(-0.5), -0.5);
    EXPECT_EQ(turnFraction(3.0), 0.0);
    EXPECT_EQ(turnFraction(1e20), 0.0);
}

// At most one turn is added or taken away, so inputs further out stay out of range: 720.5 becomes
// 360.5 and -361 becomes -1. Exactly 360 is not reduced.
TEST(WrapDegrees, OneTestEachWay) {
    struct Case {
        const char* name;
        double angle, expected;
    };
    const Case cases[] = {
        {"360 stays", 360, 360},       {"0 stays", 0, 0},
        {"-0.5 to 359.5", -0.5, 359.5}, {"720.5 to 360.5", 720.5, 360.5},
        {"-361 to -1", -361, -1},       {"360.25 to 0.25", 360.25, 0.25},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(wrapDegrees(k.angle), k.expected) << k.name;
        // Each angle in the table, and each result, is exact in single, so both overloads can be
        // held to the same figures.
        EXPECT_EQ(wrapDegrees(float(k.angle)), float(k.expected)) << k.name << " (single)";
    }
    // In single the subtraction is rounded to single.
    EXPECT_EQ(wrapDegrees(-1e-6f), toSingle(360 - double(1e-6f)));
    // Singles just below 360 are about 0.00003 apart, so 360 - 0.000001 rounds up to 360 itself.
    // Callers must accept 360 as a result.
    EXPECT_EQ(wrapDegrees(-1e-6f), 360.0f);
}

// Negative angles pass unchanged, and only one turn is removed: 13 becomes about 6.717, which is
// still above twoPi.
TEST(WrapAboveTwoPi, SubtractsOnceAtTheTopOnly) {
    const BodyConstants& c = bodyConstants;
    EXPECT_EQ(wrapAboveTwoPi(6.3f), toSingle(double(6.3f) - c.twoPi));
    EXPECT_EQ(wrapAboveTwoPi(-0.1f), -0.1f);
    EXPECT_EQ(wrapAboveTwoPi(13), toSingle(13 - c.twoPi));
    // twoPi rounded to single lies above the double twoPi: it is wrapped.
    EXPECT_GT(double(toSingle(c.twoPi)), c.twoPi);
    // The excess of the single over the double is about 8e-8, and that small remainder is the
    // wrapped result.
    EXPECT_LT(wrapAboveTwoPi(toSingle(c.twoPi)), 1e-6f);
}

// The iteration as defined, without a cap, counting its refinements.
struct Refined {
    float anomaly;
    int refinements;
};
Refined keplerRefinements(double meanAnomaly, float eccentricity, int limit) {
    float anomaly = toSingle(eccentricity * std::sin(meanAnomaly) + meanAnomaly);
    float previous = toSingle(meanAnomaly);
    int refinements = 0;
    // The loop ends when two iterates differ by no more than 0.000001. A NaN difference compares
    // false and ends it too, so only finite or infinite swings can run to the limit.
    while (std::fabs(double(anomaly) - double(previous)) > double(0.000001f) &&
           refinements < limit) {
        previous = anomaly;
        anomaly = toSingle(std::sin(double(previous)) * eccentricity + meanAnomaly);
        ++refinements;
    }
    return {anomaly, refinements};
}

TEST(SolveKepler, ZeroAnomalyAndEquationHolds) {
    EXPECT_EQ(solveKepler(0, 0.09f), 0);
    EXPECT_EQ(solveKepler(0, 0.9f), 0);
    for (double m = -6.2; m < 6.3; m += 0.37) {
        const float e = 0.0934f;
        const float anomaly = solveKepler(m, e);
        // Kepler's equation, E - e * sin(E) = M, has to hold for the returned anomaly, for
        // negative mean anomalies as well.
        EXPECT_NEAR(anomaly - e * std::sin(double(anomaly)), m, 3e-6) << m;
        const Refined reference = keplerRefinements(m, e, 1000);
        EXPECT_EQ(anomaly, reference.anomaly) << m;
        EXPECT_LE(reference.refinements, 8) << m;
    }
}

TEST(SolveKepler, ReturnsForHopelessEccentricitiesAndNonFiniteInputs) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // These may iterate for ever without the cap (e of 1 or more); they stop
    // at the capped iterate.
    const int cap = KeplerSolverConstants::maxRefinements;
    for (const float e : {0.99999f, 1.0f, 1.5f, 1e30f, inf, nan}) {
        for (const double m : {0.5, 3.0, 5.9, 1e10}) {
            const float anomaly = solveKepler(m, e);
            const float capped = keplerRefinements(m, e, cap).anomaly;
            // NaN is unequal to itself, so two NaN results need their own test to count as
            // agreement.
            EXPECT_TRUE(anomaly == capped || (std::isnan(anomaly) && std::isnan(capped)))
                << "e " << e << ", M " << m;
        }
    }
    EXPECT_TRUE(std::isnan(solveKepler(std::numeric_limits<double>::infinity(), 0.09f)));
    EXPECT_TRUE(std::isnan(solveKepler(0.5, nan)));
    // Proves that such an eccentricity really uses up the cap; otherwise the comparisons above
    // might not exercise it.
    EXPECT_GE(keplerRefinements(3.0, 1.5f, 100000).refinements,
              KeplerSolverConstants::maxRefinements);
}

}  // namespace
}  // namespace vantrill::ephemeris
