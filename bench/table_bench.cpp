// vantrill-table's two costly outputs: a table with a row for every minute,
// written as text into a stream that drops what it gets (so the figure is
// the computation and the formatting, not the terminal), and the search for
// the greatest elongations of both moons through one year.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ostream>
#include <streambuf>

#include "table/elongation_search.hpp"
#include "table/table_request.hpp"
#include "table/ut_moment.hpp"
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
    static constexpr table::CalendarMoment start{2003, 8, 1, 0, 0, 0};
    static constexpr std::int64_t tableDays = 1;         // of one-minute rows
    static constexpr std::int64_t elongationDays = 365;  // searched
};

table::UtMoment startMoment() { return table::utMomentOf(BenchSpans::start); }

void minuteTableAsText(benchmark::State& bench) {
    table::TableRequest request;
    request.from = startMoment();
    request.to = {request.from.seconds + BenchSpans::tableDays * table::MomentLimits::secondsPerDay};
    request.stepSeconds = table::MomentLimits::secondsPerMinute;
    request.format = table::OutputFormat::text;
    const std::int64_t rows = (request.to.seconds - request.from.seconds) / request.stepSeconds + 1;

    DiscardingBuffer discard;
    std::ostream out(&discard);
    for (auto _ : bench) {
        table::writeRows(request, out);
    }
    bench.SetItemsProcessed(bench.iterations() * rows);
    bench.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(minuteTableAsText)->Unit(benchmark::kMillisecond);

void elongationsThroughAYear(benchmark::State& bench) {
    const table::UtMoment from = startMoment();
    const table::UtMoment to{from.seconds +
                             BenchSpans::elongationDays * table::MomentLimits::secondsPerDay};
    std::int64_t found = 0;
    for (auto _ : bench) {
        found = 0;
        table::findElongations(from, to, [&found](const table::Elongation&) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    bench.counters["elongations"] = static_cast<double>(found);
}
BENCHMARK(elongationsThroughAYear)->Unit(benchmark::kMillisecond);

}  // namespace
