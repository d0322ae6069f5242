// A long animation through the script display: 100,000 steps of one minute.
// Nothing is allocated per step that is not given back, and the figures of
// the last step are those of a sane moment.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>

#include "driver/script_run.hpp"
#include "ephemeris/body_constants.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define VANTRILL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTRILL_ADDRESS_SANITIZER 1
#endif
#endif

namespace vantrill::driver::testing {
namespace {

struct LongRun {
    static constexpr long long warmUpSteps = 100;
    static constexpr long long firstSteps = 10'000;
    static constexpr long long steps = 100'000;
    // Resident memory that may come and go between runs: the allocator's
    // own bookkeeping, not a cost per step (a leak of even 16 bytes a step
    // would add 1.6 MB over the long run).
    static constexpr long long slackBytes = 1 << 20;
};

// The usage agreement's key, five empty entries and an empty eyepiece
// entry: 2003 August 27, 10:00. Then a on, Hours empty and Minutes 1: the
// pass that took the a makes the first step, and each poll of the {idle}
// one step more.
std::string animation(long long steps) {
    return "x\n\n\n\n\n\na\n1\n{idle " + std::to_string(steps - 1) + "}";
}

long long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long sizePages = 0;
    long long residentPages = 0;
    statm >> sizePages >> residentPages;
    return residentPages * 4096;
}

bool within(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

void expectSaneFigures(const ProgramState& state) {
    const double twoPi = ephemeris::bodyConstants.twoPi;
    const double quarterTurn = std::numbers::pi / 2;
    for (const ephemeris::MoonPosition* moon : {&state.sky.phobos, &state.sky.deimos}) {
        EXPECT_TRUE(within(moon->positionAngle, 0, twoPi)) << moon->positionAngle;
        EXPECT_TRUE(within(moon->separation, 0, 1e6)) << moon->separation;
        EXPECT_TRUE(std::isfinite(moon->magnitude)) << moon->magnitude;
    }
    EXPECT_TRUE(within(state.sky.mars.rightAscension, 0, twoPi)) << state.sky.mars.rightAscension;
    EXPECT_TRUE(within(state.sky.mars.declination, -quarterTurn, quarterTurn))
        << state.sky.mars.declination;
    EXPECT_TRUE(within(state.sky.mars.distance, 0.3, 2.7)) << state.sky.mars.distance;
    EXPECT_TRUE(within(state.sky.orientation.subEarthLongitude, 0, 360))
        << state.sky.orientation.subEarthLongitude;
    EXPECT_TRUE(within(state.sky.orientation.subEarthLatitude, -quarterTurn, quarterTurn))
        << state.sky.orientation.subEarthLatitude;
    EXPECT_TRUE(within(state.sky.orientation.polePositionAngle, 0, 360))
        << state.sky.orientation.polePositionAngle;
    EXPECT_TRUE(std::isfinite(state.sky.orientation.poleLimbDistance));
}

TEST(LongRun, AHundredThousandAnimationStepsKeepMemoryFlatAndFiguresSane) {
    runScript(animation(LongRun::warmUpSteps));
    const long long before = residentBytes();
    const ScriptRun first = runScript(animation(LongRun::firstSteps));
    const long long afterFirst = residentBytes();
    const ScriptRun run = runScript(animation(LongRun::steps));
    const long long afterAll = residentBytes();
    std::cout << "resident bytes: " << before << " before, " << afterFirst << " after "
              << LongRun::firstSteps << " steps, " << afterAll << " after " << LongRun::steps
              << " steps\n";
#if !defined(VANTRILL_ADDRESS_SANITIZER)
    // Under AddressSanitizer freed memory stays in its quarantine, so the
    // resident size grows by design; its leak check covers that build.
    EXPECT_LE(afterFirst - before, LongRun::slackBytes);
    EXPECT_LE(afterAll - afterFirst, LongRun::slackBytes);
#endif

    // 10,000 minutes after 10:00 on August 27 is 8:40 on September 3;
    // 100,000 minutes is 20:40 on November 4: every step was made, and
    // rolled over.
    const timekeeping::Observation& firstEnd = first.state->observation;
    EXPECT_EQ(firstEnd.month, 9);
    EXPECT_EQ(firstEnd.day, 3);
    EXPECT_EQ(firstEnd.hour, 8);
    EXPECT_EQ(firstEnd.minute, 40);
    const timekeeping::Observation& end = run.state->observation;
    EXPECT_EQ(end.year, 2003);
    EXPECT_EQ(end.month, 11);
    EXPECT_EQ(end.day, 4);
    EXPECT_EQ(end.hour, 20);
    EXPECT_EQ(end.minute, 40);
    EXPECT_TRUE(run.state->mode.animate);
    expectSaneFigures(*run.state);
    EXPECT_EQ(run.finalText.substr(0, 28), "Time:  20  h   40  m  U.T.  ");
}

}  // namespace
}  // namespace vantrill::driver::testing
