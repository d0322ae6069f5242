/*
 * Plans a run of evenings one by one and ranks them. planNights steps through the dates and has
 * calendarNight plan each one, then add up its dark time, disc figures and scores. bestNights
 * works on the finished list alone, from its windows and scores, and returns indices into it.
 */
#include "night/season_calendar.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "ephemeris/disc_figures.hpp"
#include "moments/moment_positions.hpp"
#include "time/civil_time.hpp"

namespace vantrill::night {

namespace {

using timekeeping::CivilLimits;

CalendarNight calendarNight(const ephemeris::SkyModel& model, const SiteRequest& request,
                            moments::ElongationKind kind, const timekeeping::CivilTime& date) {
    // planNight takes its date from the request, so a copy carries it and the caller's request
    // stays as given.
    SiteRequest evening = request;
    evening.night = date;
    CalendarNight night;
    night.date = date;
    night.plan = planNight(model, evening, kind);
    for (const site::Span& window : night.plan.windows) {
        night.darkSeconds += window.to - window.from;
    }
    if (night.plan.marsHighest) {
        moments::MomentPositions positions;
        moments::computeMomentPositions(
            model, moments::UtMoment{static_cast<std::int64_t>(std::llround(night.plan.marsHighest->utSeconds))},
            positions);
        const ephemeris::DiscFigures disc = ephemeris::computeDiscFigures(positions.sky);
        night.diameter = disc.apparentDiameter;
        night.magnitude = disc.magnitude;
    }
    for (std::size_t moon = 0; moon < 2; ++moon) {
        if (const auto& best = night.plan.best[moon]) {
            night.scores[moon] = momentScore(night.plan.elongations[*best]);
            // A moon without a best moment keeps an empty score and adds nothing: 12 and none give
            // 12.
            night.score += *night.scores[moon];
        }
    }
    return night;
}

}  // namespace

std::vector<CalendarNight> planNights(const ephemeris::SkyModel& model, const SiteRequest& request,
                                      moments::ElongationKind kind,
                                      const std::function<void(std::int64_t)>& reached) {
    std::vector<CalendarNight> nights;
    const std::int64_t first = timekeeping::secondsOf(*request.nightsFrom);
    const std::int64_t last = timekeeping::secondsOf(*request.nightsTo);
    // Steps over calendar dates, both ends included, so a change of the site's clocks cannot skip
    // or repeat an evening; a last date before the first gives no nights.
    for (std::int64_t day = first; day <= last; day += CivilLimits::secondsPerDay) {
        nights.push_back(calendarNight(model, request, kind, timekeeping::civilTimeOf(day)));
        if (reached) {
            reached(static_cast<std::int64_t>(nights.back().plan.searched.from));
        }
    }
    return nights;
}

std::vector<std::size_t> bestNights(const std::vector<CalendarNight>& nights, std::size_t count) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < nights.size(); ++i) {
        if (!nights[i].plan.windows.empty()) {
            order.push_back(i);
        }
    }
    // A stable sort keeps index order among equal scores, which is what puts the earlier night
    // first.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return nights[a].score > nights[b].score; });
    order.resize(std::min(count, order.size()));
    return order;
}

}  // namespace vantrill::night
