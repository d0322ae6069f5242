// Writing a whole 80 x 25 screen of text through the console, in the
// graphics mode, where every character draws its 8 x 14 cell into the raster.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "screen/console.hpp"
#include "quiet_display.hpp"

namespace {

using namespace vantrill;
using bench::QuietDisplay;

// Each row is written from its first column, so the full row leaves the
// cursor at the pending wrap and nothing scrolls.
void fullTextScreen(benchmark::State& bench) {
    QuietDisplay display;
    const auto console = std::make_unique<screen::Console>(display);
    console->setGraphicsMode();
    std::string row(80, ' ');
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<char>('!' + i % 94);
    for (auto _ : bench) {
        for (int line = 1; line <= 25; ++line) {
            console->locate(line, 1);
            console->printText(row);
        }
        benchmark::DoNotOptimize(console->screen().raster.pixels.data());
    }
    bench.SetItemsProcessed(bench.iterations() * 80 * 25);
}
BENCHMARK(fullTextScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
