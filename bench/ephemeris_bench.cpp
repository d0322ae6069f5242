// One full computation of a moment, and beside it its floor: the bare
// mathematical-library operations that one computation makes, called with
// varying arguments. The ratio of the two shows what the rest of the
// computation (roundings to single, wraps, the calendar) costs.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>

#include "ephemeris/sky.hpp"

namespace {

using namespace vantrill;

void fullComputation(benchmark::State& bench) {
    const timekeeping::Observation observation{1988, 9, 22, 3, 0};
    for (auto _ : bench) {
        benchmark::DoNotOptimize(observation);
        const ephemeris::Sky sky = ephemeris::computeSky(observation);
        benchmark::DoNotOptimize(sky.phobos);
        benchmark::DoNotOptimize(sky.deimos);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(fullComputation);

// What one computation of 1988 September 22, 3 h calls, counted by reading
// the code (and confirmed by wrapping the library functions in a trial
// link): 24 sines and cosines of one argument each, which the compiler
// joins into sincos calls as it does in the computation; 13 further sines
// (six of them in the Kepler solver: the first guess and five
// refinements), 8 further cosines, 3 tangents, 20 arctangents, 1 logarithm
// (the one of 10 is folded at compile time), 10 square roots, 11
// truncations and 1 floor.
struct FloorCounts {
    static constexpr int sineCosinePairs = 24;
    static constexpr int sines = 13;
    static constexpr int cosines = 8;
    static constexpr int tangents = 3;
    static constexpr int arctangents = 20;
    static constexpr int logarithms = 1;
    static constexpr int squareRoots = 10;
    static constexpr int truncations = 11;
    static constexpr int floors = 1;
};

void libraryFloor(benchmark::State& bench) {
    using C = FloorCounts;
    std::array<double, 256> angles{};
    for (std::size_t i = 0; i < angles.size(); ++i) {
        angles[i] = 0.0247 * double(i) - 3.1;
    }
    std::size_t next = 0;
    const auto argument = [&] {
        next = (next + 1) % angles.size();
        return angles[next];
    };
    for (auto _ : bench) {
        for (int i = 0; i < C::sineCosinePairs; ++i) {
            const double x = argument();
            benchmark::DoNotOptimize(std::sin(x));
            benchmark::DoNotOptimize(std::cos(x));
        }
        for (int i = 0; i < C::sines; ++i) {
            benchmark::DoNotOptimize(std::sin(argument()));
        }
        for (int i = 0; i < C::cosines; ++i) {
            benchmark::DoNotOptimize(std::cos(argument()));
        }
        for (int i = 0; i < C::tangents; ++i) {
            benchmark::DoNotOptimize(std::tan(argument()));
        }
        for (int i = 0; i < C::arctangents; ++i) {
            benchmark::DoNotOptimize(std::atan(argument()));
        }
        for (int i = 0; i < C::logarithms; ++i) {
            benchmark::DoNotOptimize(std::log(argument() + 4));
        }
        for (int i = 0; i < C::squareRoots; ++i) {
            benchmark::DoNotOptimize(std::sqrt(argument() + 4));
        }
        for (int i = 0; i < C::truncations; ++i) {
            benchmark::DoNotOptimize(std::trunc(argument() * 1e5));
        }
        for (int i = 0; i < C::floors; ++i) {
            benchmark::DoNotOptimize(std::floor(argument() * 1e5));
        }
    }
}
BENCHMARK(libraryFloor);

}  // namespace
