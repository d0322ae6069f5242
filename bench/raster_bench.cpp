// Flood fills of the sizes the picture needs: the field of view inside its
// circle, and the whole raster.
#include <benchmark/benchmark.h>

#include <memory>

#include "screen/raster.hpp"

namespace {

using vantrill::screen::Raster;

// The picture's field: the circle of radius 180 about the raster's centre in
// colour 8, filled with colour 8 from inside. Each iteration starts from a
// copy of the bare outline, so the copy (224 000 bytes) is timed too.
void fieldFill(benchmark::State& state) {
    const auto outline = std::make_unique<Raster>();
    vantrill::screen::drawCircle(*outline, 320, 175, 180.0f, 8);
    const auto raster = std::make_unique<Raster>();
    for (auto _ : state) {
        *raster = *outline;
        vantrill::screen::floodFill(*raster, 300, 170, 8, 8);
        benchmark::DoNotOptimize(raster->pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(fieldFill)->Unit(benchmark::kMicrosecond);

// Every pixel of an empty raster, in alternating colours so that each
// iteration refills all 224 000 pixels without a copy.
void fullScreenFill(benchmark::State& state) {
    const auto raster = std::make_unique<Raster>();
    std::uint8_t colour = 1;
    for (auto _ : state) {
        colour = colour == 1 ? 2 : 1;
        vantrill::screen::floodFill(*raster, 0, 0, colour, 15);
        benchmark::DoNotOptimize(raster->pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(fullScreenFill)->Unit(benchmark::kMicrosecond);

}  // namespace
