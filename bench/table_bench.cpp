// vantrill-table's costs beside the computation they rest on, in one run,
// for the classic model and the precise one:
// one full computation of a moment (the table's own computeMomentPositions),
// one table row in each format (the computation and its formatting, into a
// stream that drops what it gets, so the figure is not the terminal's), a
// day of one-minute rows, and the search for the greatest elongations of
// both moons through one year in either meaning, and the site chart of a
// week.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ostream>
#include <streambuf>

#include "moments/elongation_search.hpp"
#include "moments/moment_positions.hpp"
#include "moments/ut_moment.hpp"
#include "precise/precise_sky_model.hpp"
#include "table/command_line.hpp"
#include "table/row_writers.hpp"
#include "table/table_request.hpp"
#include "table/write_table.hpp"

namespace {

using namespace vantrill;

// Takes every character and keeps none.
class DiscardingBuffer final : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char_type*, std::streamsize count) override { return count; }
};

struct BenchSpans {
    static constexpr timekeeping::CivilTime start{2003, 8, 1, 0, 0, 0};
    static constexpr std::int64_t tableDays = 1;         // of one-minute rows
    static constexpr std::int64_t elongationDays = 365;  // searched
    static constexpr std::int64_t minutesCycled = 1440;  // moments the row benchmarks go through
};

moments::UtMoment startMoment() { return moments::UtMoment{timekeeping::secondsOf(BenchSpans::start)}; }

// The moment of the i-th iteration: a new minute each time, through a day.
moments::UtMoment momentOf(std::int64_t iteration) {
    return {startMoment().seconds +
            iteration % BenchSpans::minutesCycled * timekeeping::CivilLimits::secondsPerMinute};
}

const ephemeris::SkyModel& classic = ephemeris::classicSkyModel();
const ephemeris::SkyModel& precise = precise::preciseSkyModel();

void oneComputation(benchmark::State& bench, const ephemeris::SkyModel& model) {
    moments::MomentPositions positions;
    std::int64_t iteration = 0;
    for (auto _ : bench) {
        moments::computeMomentPositions(model, momentOf(iteration++), positions);
        benchmark::DoNotOptimize(positions);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(oneComputation, classic, classic);
BENCHMARK_CAPTURE(oneComputation, precise, precise);

// A row of the format: its computation and its line.
void oneRow(benchmark::State& bench, moments::OutputFormat format, const ephemeris::SkyModel& model) {
    DiscardingBuffer discard;
    std::ostream out(&discard);
    const auto writer = table::makeRowWriter(format, false, out, {}, model);
    moments::MomentPositions positions;
    std::int64_t iteration = 0;
    for (auto _ : bench) {
        moments::computeMomentPositions(model, momentOf(iteration++), positions);
        writer->writeRow(positions);
    }
}
BENCHMARK_CAPTURE(oneRow, text, moments::OutputFormat::text, classic);
BENCHMARK_CAPTURE(oneRow, csv, moments::OutputFormat::csv, classic);
BENCHMARK_CAPTURE(oneRow, json, moments::OutputFormat::json, classic);
BENCHMARK_CAPTURE(oneRow, precise_csv, moments::OutputFormat::csv, precise);

void minuteTableAsText(benchmark::State& bench) {
    table::TableRequest request;
    request.from = startMoment();
    request.to = {request.from.seconds +
                  BenchSpans::tableDays * timekeeping::CivilLimits::secondsPerDay};
    request.stepSeconds = timekeeping::CivilLimits::secondsPerMinute;
    request.format = moments::OutputFormat::text;
    const std::int64_t rows = table::rowCount(request);

    DiscardingBuffer discard;
    std::ostream out(&discard);
    for (auto _ : bench) {
        table::writeRows(request, out);
    }
    bench.SetItemsProcessed(bench.iterations() * rows);
    bench.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(minuteTableAsText)->Unit(benchmark::kMillisecond);

void elongationsThroughAYear(benchmark::State& bench, moments::ElongationKind kind,
                             const ephemeris::SkyModel& model) {
    const moments::UtMoment from = startMoment();
    const moments::UtMoment to{from.seconds +
                             BenchSpans::elongationDays * timekeeping::CivilLimits::secondsPerDay};
    std::int64_t found = 0;
    for (auto _ : bench) {
        found = 0;
        moments::findElongations(model, from, to, kind, [&found](const moments::Elongation&) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    bench.counters["elongations"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(elongationsThroughAYear, separation, moments::ElongationKind::separation, classic)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(elongationsThroughAYear, eastWest, moments::ElongationKind::eastWest, classic)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(elongationsThroughAYear, precise_separation, moments::ElongationKind::separation,
                  precise)
    ->Unit(benchmark::kMillisecond);

// The site chart of a week at Berlin, a panel a local day: what a year of
// it costs is some 52 times this.
void siteChartOfAWeek(benchmark::State& bench) {
    const std::string_view arguments[] = {"--site", "52.52,13.405,34", "--zone", "Europe/Berlin",
                                          "--from", "2025-03-24", "--to", "2025-03-30",
                                          "--format", "svg"};
    const table::CommandLine line = table::readCommandLine(arguments);
    DiscardingBuffer discard;
    std::ostream out(&discard);
    for (auto _ : bench) {
        table::writeRequested(line.request, out);
    }
    bench.counters["days"] = 7;
}
BENCHMARK(siteChartOfAWeek)->Unit(benchmark::kMillisecond);

}  // namespace
