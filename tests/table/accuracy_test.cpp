/*
 * Checks the reading of the reference moments, the arithmetic that turns moments into errors, and
 * then the errors of both models. The arithmetic is tested on small made-up numbers, so a failure
 * there points at the comparison and not at a model. The model tests take their moments from
 * referenceFile, pass them to compareWithReference, compareElongationTiming or the passage
 * functions, and bound either summaries or single errors. The tests share no state: each reads the
 * files it needs again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "accuracy_comparison.hpp"
#include "accuracy_report.hpp"
#include "elongation_timing.hpp"
#include "moments/output_format.hpp"
#include "precise/precise_sky_model.hpp"

namespace vantrill::table::testing {
namespace {

// Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a function
// that returns one. After a failed read the test goes on with an empty vector, so a caller must
// check the size before it takes an element.
std::vector<ReferenceMoment> referenceFile(const char* name) {
    const std::string path = std::string(VANTRILL_TEST_DATA_DIR) + "/reference/" + name;
    const std::optional<std::string> text = readWholeFile(path);
    EXPECT_TRUE(text.has_value()) << path;
    std::string problem;
    const auto moments = readReferenceSky(text.value_or(""), problem);
    EXPECT_TRUE(moments.has_value()) << problem;
    return moments.value_or(std::vector<ReferenceMoment>{});
}

TEST(ReferenceSky, ReadsBothFiles) {
    const std::vector<ReferenceMoment> wide = referenceFile("sky-1900-2100.json");
    ASSERT_EQ(wide.size(), 58u);
    EXPECT_EQ(wide.front().utc, "1988-09-22T03:00Z");
    EXPECT_DOUBLE_EQ(wide.front().phobos.separation, 32.774869);
    EXPECT_DOUBLE_EQ(wide.front().subEarthLongitude, 325.221805);
    const std::vector<ReferenceMoment> dense = referenceFile("sky-2003-08-27-dense.json");
    ASSERT_GT(dense.size(), 100u);
    for (std::size_t i = 1; i < dense.size(); ++i) {
        EXPECT_EQ(dense[i].moment.seconds - dense[i - 1].moment.seconds, 600) << dense[i].utc;
    }
}

TEST(ReferenceSky, RefusesTextThatIsNotTheReferenceData) {
    const char* texts[] = {"", "{}", "[{\"utc\":\"1988-09-22T03:00Z\"}]", "[{\"utc\":\"yesterday\"}]",
                           "[1, 2", "[{\"utc\":\"1988-09-22T03:00Z\",}]"};
    for (const char* text : texts) {
        // Fresh for each text, so that a message left by the one before cannot satisfy the check
        // that a refusal gives its reason.
        std::string problem;
        EXPECT_FALSE(readReferenceSky(text, problem).has_value()) << text;
        EXPECT_FALSE(problem.empty()) << text;
    }
}

TEST(AccuracyComparison, TakesAngleDifferencesTheShortWayRound) {
    // The sign is that of a minus b after whole turns are taken out: 10 - 350 = -340 becomes 20,
    // 90 - 300 = -210 becomes 150, and 725 - 5 = 720 is two turns and becomes 0.
    const struct {
        double a, b, difference;
    } cases[] = {{10, 350, 20}, {350, 10, -20}, {725, 5, 0}, {90, 300, 150}, {0.25, 0, 0.25}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(angleDifference(c.a, c.b), c.difference) << c.a << " " << c.b;
    }
    // Half a turn is equally short both ways, so only the size is fixed and the sign is left open.
    EXPECT_DOUBLE_EQ(std::fabs(angleDifference(180, 0)), 180);
}

TEST(AccuracyComparison, MeasuresPlacesOnTheSky) {
    // In one direction the separations subtract, 10 - 7 = 3; in opposite directions they add to
    // 20; at a right angle 3 and 4 give 5. At separation 0 the angle has no meaning, so 359 and
    // 123 are the same place.
    const struct {
        double angleA, separationA, angleB, separationB, distance;
    } cases[] = {{90, 10, 90, 7, 3}, {90, 10, 270, 10, 20}, {0, 3, 90, 4, 5}, {359, 0, 123, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(placeDistance(c.angleA, c.separationA, c.angleB, c.separationB), c.distance, 1e-12);
    }
}

TEST(AccuracyComparison, SummarisesByMedianNearestRankPercentileAndMaximum) {
    // The median of an even count is the mean of the middle two, (2 + 3) / 2 = 2.5. The percentile
    // is the value at rank 0.95 n rounded up: rank 4 of 4 is also the maximum, but rank 19 of 20
    // tells the two apart. The inputs are out of order, so summarise cannot rely on sorted errors.
    const struct {
        std::vector<double> errors;
        double median, percentile95, maximum;
    } cases[] = {
        {{3, 1, 2}, 2, 3, 3},
        {{4, 1, 3, 2}, 2.5, 4, 4},
        {{20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 10.5, 19, 20},
        {{7}, 7, 7, 7},
    };
    for (const auto& c : cases) {
        const ErrorSummary s = summarise(c.errors);
        EXPECT_DOUBLE_EQ(s.median, c.median);
        EXPECT_DOUBLE_EQ(s.percentile95, c.percentile95);
        EXPECT_DOUBLE_EQ(s.maximum, c.maximum);
    }
}

// The model is simple, but a unit or a sign taken the wrong way in the
// comparison would show as errors of tens or hundreds of degrees.
TEST(AccuracyComparison, LinesUpWithTheModelsConventions) {
    const std::vector<ReferenceMoment> reference = referenceFile("sky-1900-2100.json");
    const std::vector<FigureErrors> errors = compareWithReference(reference);
    // One entry per figure, in the order of the enumerators, because the lambdas below use a
    // figure's value as its index.
    ASSERT_EQ(errors.size(), std::size(allFigures));
    for (const FigureErrors& figure : errors) {
        EXPECT_EQ(figure.errors.size(), reference.size());
    }
    const auto maximum = [&](Figure f) { return summarise(errors[static_cast<std::size_t>(f)].errors).maximum; };
    const auto median = [&](Figure f) { return summarise(errors[static_cast<std::size_t>(f)].errors).median; };
    // The moons are held by the median, which a few bad moments do not move much; the globe's
    // figures are held by the maximum, so one bad moment is enough to fail.
    EXPECT_LT(median(Figure::phobosPlace), 5.0);
    EXPECT_LT(median(Figure::deimosPlace), 5.0);
    EXPECT_LT(median(Figure::phobosPositionAngle), 20.0);
    EXPECT_LT(median(Figure::deimosPositionAngle), 20.0);
    EXPECT_LT(maximum(Figure::centralMeridian), 5.0);
    EXPECT_LT(maximum(Figure::subEarthLatitude), 1.0);
    EXPECT_LT(maximum(Figure::polePositionAngle), 1.0);

    const std::vector<ReferenceMoment> dense = referenceFile("sky-2003-08-27-dense.json");
    const std::string report = accuracyReport(
        reference, dense, ModelAccuracy{errors, compareElongationTiming(dense)},
        ModelAccuracy{compareWithReference(reference, skyOfModel(precise::preciseSkyModel())),
                      compareElongationTiming(dense, precise::preciseSkyModel())});
    EXPECT_NE(report.find("58 moments from 1900 to 2100"), std::string::npos) << report;
    EXPECT_NE(report.find("| Central meridian (sub-Earth longitude) |"), std::string::npos);
    EXPECT_EQ(report.find("nan"), std::string::npos);
    EXPECT_EQ(report.find("accuracy-table:"), std::string::npos);  // the markers are the script's
    EXPECT_NE(report.find("| Phobos, greatest separation | 7 | +16."), std::string::npos) << report;
}

TEST(ElongationTiming, FindsTheVertexBetweenTheSamples) {
    // A separation that peaks at minute 1000 + 3.7 of each 460-minute half
    // orbit, sampled every 10 minutes: the vertices come back to a tenth.
    std::vector<ReferenceMoment> dense;
    const double peak = 1003.7;
    for (int minute = 0; minute <= 3000; minute += 10) {
        ReferenceMoment m;
        m.moment = moments::UtMoment{static_cast<std::int64_t>(minute) * 60};
        // One half orbit of 460 minutes is a phase of pi, and the absolute cosine peaks at each
        // multiple of pi: at minutes 83.7, 543.7, 1003.7 and so on, never on a ten-minute sample.
        const double phase = (minute - peak) / 460.0 * std::numbers::pi;
        m.phobos.separation = 30 * std::abs(std::cos(phase)) + 1;
        m.phobos.positionAngle = 90;
        m.deimos.separation = 50;  // level: never a maximum
        dense.push_back(m);
    }
    const std::vector<ReferenceElongation> found = referenceElongations(dense, moments::ElongationKind::separation);
    ASSERT_GE(found.size(), 5u);
    for (const ReferenceElongation& e : found) {
        EXPECT_EQ(e.moon, moments::Moon::phobos);
        const double halfOrbits = (e.minute - peak) / 460.0;
        // A true peak is a whole number of half orbits from 1003.7, as minute 543.7 is at -1. The
        // tolerance is a tenth of a minute in that unit; taking the highest sample, 540, would
        // miss by 3.7 minutes.
        EXPECT_NEAR(halfOrbits, std::round(halfOrbits), 0.1 / 460.0) << e.minute;
    }
}

TEST(ElongationTiming, MeasuresTheModelsBiasAtThe2003Opposition) {
    // Against the modern ephemerides the model's Phobos runs about a quarter
    // of an hour late along its orbit near this opposition, steadily, and
    // its Deimos about ten minutes early.
    const std::vector<ReferenceMoment> dense = referenceFile("sky-2003-08-27-dense.json");
    const std::vector<TimingErrors> timing = compareElongationTiming(dense);
    ASSERT_EQ(timing.size(), 4u);
    for (const TimingErrors& t : timing) {
        const TimingSummary s = summariseTiming(t.minutes);
        // A positive error means that the model is late, a negative one that it is early. The
        // small scatter shows that the delay of Phobos is steady.
        if (t.moon == moments::Moon::phobos) {
            EXPECT_GE(t.minutes.size(), 6u);
            EXPECT_GT(s.mean, 12.0);
            EXPECT_LT(s.mean, 22.0);
            EXPECT_LT(s.scatter, 2.0);
        } else {
            EXPECT_GE(t.minutes.size(), 2u);
            EXPECT_LT(s.mean, -4.0);
            EXPECT_GT(s.mean, -15.0);
        }
    }
    const TimingSummary known = summariseTiming({1, 2, 3, 6});
    EXPECT_DOUBLE_EQ(known.mean, 3);
    // The deviations from 3 are -2, -1, 0 and 3, their squares sum to 14, and the divisor is n - 1
    // = 3.
    EXPECT_DOUBLE_EQ(known.scatter, std::sqrt(14.0 / 3.0));
    EXPECT_DOUBLE_EQ(known.earliest, 1);
    EXPECT_DOUBLE_EQ(known.latest, 6);
}

}  // namespace
}  // namespace vantrill::table::testing

namespace vantrill::table::testing {
namespace {

double worstOf(const std::vector<FigureErrors>& errors, Figure figure) {
    return summarise(errors[static_cast<std::size_t>(figure)].errors).maximum;
}

double medianOf(const std::vector<FigureErrors>& errors, Figure figure) {
    return summarise(errors[static_cast<std::size_t>(figure)].errors).median;
}

// The precise model against the modern reference at the reference's own TT:
// the theories are the same, so what remains is Mars' own place from
// eraPlan94 (which barely moves the moons' offsets), the Delta T of the
// moons' light time and the reference's own interpolation on the dense day.
TEST(PreciseAccuracy, MatchesTheModernReferenceAtItsOwnTime) {
    for (const char* file : {"sky-1900-2100.json", "sky-2003-08-27-dense.json"}) {
        const std::vector<ReferenceMoment> reference = referenceFile(file);
        const std::vector<FigureErrors> errors =
            compareWithReference(reference, preciseSkyAtReferenceTime());
        for (const Figure place : {Figure::phobosPlace, Figure::deimosPlace}) {
            EXPECT_LE(medianOf(errors, place), 0.05) << file;
            EXPECT_LE(worstOf(errors, place), 0.3) << file;
        }
        EXPECT_LE(worstOf(errors, Figure::centralMeridian), 0.02) << file;
        EXPECT_LE(worstOf(errors, Figure::subEarthLatitude), 0.01) << file;
        EXPECT_LE(worstOf(errors, Figure::polePositionAngle), 0.01) << file;
        EXPECT_LE(worstOf(errors, Figure::phobosMagnitude), 0.4) << file;
        EXPECT_LE(worstOf(errors, Figure::deimosMagnitude), 0.4) << file;
    }
}

// As vantrill-table computes it, with the leap seconds' Delta T: 6.4 s less
// than the reference's polynomial in late 2026 (the real value is the leap
// seconds'), which turns the globe by 0.027 degree there.
TEST(PreciseAccuracy, AsTheModelComputesItWithTheLeapSecondsDeltaT) {
    const std::vector<ReferenceMoment> reference = referenceFile("sky-1900-2100.json");
    const std::vector<FigureErrors> errors =
        compareWithReference(reference, skyOfModel(precise::preciseSkyModel()));
    EXPECT_LE(worstOf(errors, Figure::phobosPlace), 0.3);
    EXPECT_LE(worstOf(errors, Figure::deimosPlace), 0.3);
    // At least half of the moments have to stay within 0.01 degree; the limit on the maximum, 0.03
    // against 0.02 in the test above, leaves room for the turn that the other Delta T brings.
    EXPECT_LE(medianOf(errors, Figure::centralMeridian), 0.01);
    EXPECT_LE(worstOf(errors, Figure::centralMeridian), 0.03);
    EXPECT_LE(worstOf(errors, Figure::polePositionAngle), 0.01);
}

TEST(PreciseAccuracy, ListsTheDenseDaysElongationsWithinAMinute) {
    const std::vector<ReferenceMoment> dense = referenceFile("sky-2003-08-27-dense.json");
    const std::vector<TimingErrors> timing = compareElongationTiming(dense, precise::preciseSkyModel());
    ASSERT_EQ(timing.size(), 4u);
    for (const TimingErrors& t : timing) {
        EXPECT_GE(t.minutes.size(), t.moon == moments::Moon::phobos ? 6u : 2u);
        for (const double minutes : t.minutes) {
            // Each error is bounded by itself, because in a mean late and early ones would cancel:
            // +3 and -3 give 0.
            EXPECT_LE(std::abs(minutes), 1.0)
                << moments::moonName(t.moon) << " kind " << static_cast<int>(t.kind);
        }
    }
}

TEST(PreciseAccuracy, PutsTheDenseDaysPassagesAcrossTheDiscWithinAMinute) {
    const std::vector<ReferenceMoment> dense = referenceFile("sky-2003-08-27-dense.json");
    const std::vector<DiscPassage> reference = referencePassages(dense);
    const std::vector<DiscPassage> model = modelPassages(dense, precise::preciseSkyModel());
    ASSERT_GE(reference.size(), 4u);
    // The loop pairs the passages by index, so a passage missing from one list would shift the
    // pairs or read past the end.
    ASSERT_EQ(model.size(), reference.size());
    for (std::size_t i = 0; i < reference.size(); ++i) {
        EXPECT_EQ(model[i].moon, reference[i].moon) << i;
        EXPECT_LE(std::abs(model[i].begins - reference[i].begins), 1.0) << i;
        EXPECT_LE(std::abs(model[i].ends - reference[i].ends), 1.0) << i;
    }
}

}  // namespace
}  // namespace vantrill::table::testing
