// One evaluation of Lainey's theory for both moons at one instant: the
// precise model's moons cost this once per moment (201 periodic terms).
#include <benchmark/benchmark.h>

#include "precise/martian_moon_theory.hpp"

namespace {

using namespace vantrill::precise;

void martianMoonsFromTheory(benchmark::State& bench) {
    double tdbJulianDate = 2452878.5;  // 2003 August 27, the closest approach
    for (auto _ : bench) {
        benchmark::DoNotOptimize(tdbJulianDate);
        const Vector3 phobos = martianMoonPosition(MartianMoon::phobos, tdbJulianDate);
        const Vector3 deimos = martianMoonPosition(MartianMoon::deimos, tdbJulianDate);
        benchmark::DoNotOptimize(phobos);
        benchmark::DoNotOptimize(deimos);
        tdbJulianDate += 1.0 / 1440;  // a minute on, so no two calls are alike
    }
}
BENCHMARK(martianMoonsFromTheory);

}  // namespace
