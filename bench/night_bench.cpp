// The night plan's costs: one night at Berlin (its night, eleven events,
// dark window, elongations and best moments) with either model, a hundred
// nights one after another, a calendar of 200 nights, and the site's sky
// at one instant, which the
// searches share; and the site's events alone through a hundred nights,
// which bench/pyephem_nights.py times PyEphem finding.
#include <benchmark/benchmark.h>

#include "ephemeris/sky_model.hpp"
#include "night/night_plan.hpp"
#include "night/season_calendar.hpp"
#include "precise/precise_sky_model.hpp"
#include "site/night.hpp"
#include "site/site_sky.hpp"
#include "site/sky_events.hpp"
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

void oneNight(benchmark::State& bench, const ephemeris::SkyModel& model) {
    const night::SiteRequest request = berlinNight(0);
    for (auto _ : bench) {
        const night::NightPlan plan = night::planNight(model, request, moments::ElongationKind::separation);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK_CAPTURE(oneNight, classic, ephemeris::classicSkyModel())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneNight, precise, precise::preciseSkyModel())->Unit(benchmark::kMillisecond);

void hundredNights(benchmark::State& bench, const ephemeris::SkyModel& model) {
    constexpr int nights = 100;
    for (auto _ : bench) {
        for (int i = 0; i < nights; ++i) {
            const night::NightPlan plan =
                night::planNight(model, berlinNight(i), moments::ElongationKind::separation);
            benchmark::DoNotOptimize(plan);
        }
    }
}
BENCHMARK_CAPTURE(hundredNights, classic, ephemeris::classicSkyModel())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hundredNights, precise, precise::preciseSkyModel())->Unit(benchmark::kMillisecond);

// A whole apparition: the season calendar of 200 nights from 2024-10-01.
void calendarOf200Nights(benchmark::State& bench, const ephemeris::SkyModel& model) {
    night::SiteRequest request = berlinNight(0);
    request.night.reset();
    request.nightsFrom = timekeeping::CivilTime{2024, 10, 1, 0, 0, 0};
    request.nightsTo = timekeeping::CivilTime{2025, 4, 18, 0, 0, 0};
    for (auto _ : bench) {
        benchmark::DoNotOptimize(night::planNights(model, request, moments::ElongationKind::separation));
    }
}
BENCHMARK_CAPTURE(calendarOf200Nights, classic, ephemeris::classicSkyModel())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calendarOf200Nights, precise, precise::preciseSkyModel())->Unit(benchmark::kMillisecond);

// What PyEphem's side finds (bench/pyephem_nights.py): each night's
// sunset, twilights, sunrise, Mars' rise, transit and set and the dark
// window, without the moons.
void hundredNightsOfSkyEvents(benchmark::State& bench) {
    constexpr int nights = 100;
    for (auto _ : bench) {
        for (int i = 0; i < nights; ++i) {
            const night::SiteRequest request = berlinNight(i);
            const site::Span searched = night::nightSearchSpan(request);
            site::SkySamples samples(*request.site);
            const auto night = site::nightWithin(samples, searched.from, searched.to);
            benchmark::DoNotOptimize(site::findSkyEvents(samples, searched.from, searched.to));
            if (night) {
                benchmark::DoNotOptimize(
                    site::darkWindows(samples, *night, request.minAltitude, request.sunBelow));
            }
        }
    }
}
BENCHMARK(hundredNightsOfSkyEvents)->Unit(benchmark::kMillisecond);

}  // namespace
