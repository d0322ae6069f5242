// The night plan's costs: one night at Berlin (its night, eleven events,
// dark window, elongations and best moments, with the classic model), a
// hundred nights one after another, and the site's sky at one instant,
// which the searches share. scripts/night-timings.sh runs these beside
// PyEphem's same events (bench/pyephem_nights.py).
#include <benchmark/benchmark.h>

#include "ephemeris/sky_model.hpp"
#include "night/night_plan.hpp"
#include "site/site_sky.hpp"
#include "time/civil_time.hpp"

namespace {

using namespace vantrill;

night::SiteRequest berlinNight(int dayOffset) {
    night::SiteRequest request;
    request.site = site::Site{52.52, 13.405, 34};
    request.zone = *site::readZone("Europe/Berlin", site::systemZoneinfoFolder).zone;
    const std::int64_t first = timekeeping::secondsOf({2025, 1, 16, 0, 0, 0});
    timekeeping::CivilTime date =
        timekeeping::civilTimeOf(first + dayOffset * timekeeping::CivilLimits::secondsPerDay);
    request.night = date;
    return request;
}

void siteSkyAtOneInstant(benchmark::State& bench) {
    const site::Site berlin{52.52, 13.405, 34};
    double t = 1737047880;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(site::siteSkyAt(berlin, t));
        t += 60;
    }
}
BENCHMARK(siteSkyAtOneInstant);

void oneNight(benchmark::State& bench) {
    const night::SiteRequest request = berlinNight(0);
    for (auto _ : bench) {
        const night::NightPlan plan =
            night::planNight(ephemeris::classicSkyModel(), request, moments::ElongationKind::separation);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(oneNight)->Unit(benchmark::kMillisecond);

void hundredNights(benchmark::State& bench) {
    constexpr int nights = 100;
    for (auto _ : bench) {
        for (int i = 0; i < nights; ++i) {
            const night::NightPlan plan = night::planNight(ephemeris::classicSkyModel(), berlinNight(i),
                                                           moments::ElongationKind::separation);
            benchmark::DoNotOptimize(plan);
        }
    }
}
BENCHMARK(hundredNights)->Unit(benchmark::kMillisecond);

}  // namespace
