/*
 * Turns one TableRequest into its output on the stream. writeRequested picks the branch; the
 * functions here take their model from skyModelOf, then either feed a row or elongation writer
 * while results are computed, or plan the nights first and pass the finished plan to a text or
 * chart writer. Row and elongation writers get finish() after their last item. Progress goes
 * through reached, which may be empty, so it is tested before a direct call.
 */
#include "table/write_table.hpp"

#include <cmath>

#include "moments/moment_positions.hpp"
#include "night/calendar_chart.hpp"
#include "night/calendar_output.hpp"
#include "night/finder_chart.hpp"
#include "night/night_chart.hpp"
#include "night/season_calendar.hpp"
#include "night/night_plan.hpp"
#include "night/site_chart.hpp"
#include "site/site_sky.hpp"
#include "table/tracker_chart.hpp"

namespace vantrill::table {

void writeRows(const TableRequest& request, std::ostream& out, const ProgressReport& reached) {
    const ephemeris::SkyModel& model = skyModelOf(request);
    const auto writer =
        makeRowWriter(request.format, momentsNeedSeconds(request), out, request.site, skyModelOf(request));
    moments::MomentPositions positions;
    // The end gets a row only when a step lands on it: from 0 to 100 by 40 gives 0, 40 and 80. The
    // step must be positive for the loop to end. When from is after to there are no rows, but
    // finish() still runs.
    for (moments::UtMoment moment = request.from; moment <= request.to;
         moment.seconds += request.stepSeconds) {
        moments::computeMomentPositions(model, moment, positions);
        writer->writeRow(positions);
        if (reached) {
            reached(moment);
        }
    }
    writer->finish();
}

void writeElongations(const TableRequest& request, std::ostream& out,
                      const ProgressReport& reached) {
    const auto writer = makeElongationWriter(request.format, out, request.site, skyModelOf(request));
    // With a site, only the elongations inside its dark windows, unless
    // --all: those with Mars high enough and the Sun low enough at their minute.
    const bool filtered = request.site.site && !request.site.all;
    // Dereferences request.site.site, so it may run only when filtered is true, which the || below
    // ensures. Both bounds are strict: Mars exactly at minAltitude is left out.
    const auto inWindow = [&request](moments::UtMoment moment) {
        const site::SiteSky sky = site::siteSkyAt(*request.site.site, double(moment.seconds));
        return sky.marsAltitude > request.site.minAltitude && sky.sunAltitude < request.site.sunBelow;
    };
    moments::findElongations(
        skyModelOf(request), request.from, request.to, request.elongationKind,
        [&](const moments::Elongation& elongation) {
            if (!filtered || inWindow(elongation.positions.moment)) {
                writer->writeElongation(elongation);
            }
        },
        reached);
    writer->finish();
}

void writeNight(const TableRequest& request, std::ostream& out) {
    const ephemeris::SkyModel& model = skyModelOf(request);
    const night::NightPlan plan = night::planNight(model, request.site, request.elongationKind);
    if (request.format != moments::OutputFormat::svg) {
        night::writeNightPlan(plan, request.site, request.format, out);
        return;
    }
    // The chart runs from an hour before sunset to an hour after sunrise,
    // within the local noons; from noon to noon in the polar day and night.
    constexpr double hour = double(timekeeping::CivilLimits::secondsPerHour);
    constexpr double minute = double(timekeeping::CivilLimits::secondsPerMinute);
    site::Span span = plan.searched;
    // A night that fills the searched span, or no night at all, keeps the whole span.
    if (plan.night && (plan.night->from > span.from || plan.night->to < span.to)) {
        // The start rounds down and the end rounds up to a whole minute, so the margin is at least
        // an hour unless the searched span cuts it: a night from second 65430 gives 61830, and the
        // chart starts at 61800.
        span.from = std::fmax(span.from, std::floor((plan.night->from - hour) / minute) * minute);
        span.to = std::fmin(span.to, std::ceil((plan.night->to + hour) / minute) * minute);
    }
    night::writeNightChart(model, span, request.site, request.elongationKind, out);
}

void writeNightCalendar(const TableRequest& request, std::ostream& out, const ProgressReport& reached) {
    const ephemeris::SkyModel& model = skyModelOf(request);
    // The lambda tests reached itself, because the wrapper passed to planNights is not empty even
    // when reached is.
    const std::vector<night::CalendarNight> nights = night::planNights(
        model, request.site, request.elongationKind, [&reached](std::int64_t noon) {
            if (reached) {
                reached(moments::UtMoment{noon});
            }
        });
    const std::vector<std::size_t> ranked =
        night::bestNights(nights, static_cast<std::size_t>(request.site.best.value_or(0)));
    if (request.format == moments::OutputFormat::svg) {
        night::writeCalendarChart(nights, ranked, request.site, model, out);
    } else {
        night::writeCalendar(nights, ranked, request.site, model, request.format, out);
    }
}

// The moment of `--finder best`: the night's best moment, the elongation
// of either moon with the greater score; without one, Mars' highest in the
// dark window; without a window, the middle of the night (or of noon to
// noon in the polar day).
std::int64_t bestFinderMoment(const night::NightPlan& plan) {
    // Holds an index into plan.elongations. The comparison below is strict, so on equal scores the
    // earlier entry of plan.best stays.
    std::optional<std::size_t> chosen;
    for (const auto& best : plan.best) {
        if (best && (!chosen || night::momentScore(plan.elongations[*best]) >
                                    night::momentScore(plan.elongations[*chosen]))) {
            chosen = best;
        }
    }
    if (chosen) {
        return plan.elongations[*chosen].elongation.positions.moment.seconds;
    }
    if (plan.marsHighest) {
        return std::llround(plan.marsHighest->utSeconds);
    }
    const site::Span span = plan.night.value_or(plan.searched);
    return std::llround((span.from + span.to) / 2);
}

// request.finder must be set, which writeRequested tests. The night is planned only when the
// finder gives no moment of its own.
void writeFinder(const TableRequest& request, std::ostream& out) {
    const ephemeris::SkyModel& model = skyModelOf(request);
    const night::FinderRequest& finder = *request.finder;
    const std::int64_t moment =
        finder.moment ? *finder.moment
                      : bestFinderMoment(night::planNight(model, request.site, request.elongationKind));
    night::writeFinderChart(model, moment, finder, request.site, out);
}

// The first test that matches wins, so their order matters. A calendar or night request in SVG has
// to be caught before the general SVG tests, or it would get a chart of from to to instead. SVG in
// turn comes before elongations, so that flag picks the output only for the other formats.
void writeRequested(const TableRequest& request, std::ostream& out,
                    const ProgressReport& reached) {
    if (request.finder) {
        writeFinder(request, out);
    } else if (request.site.nightsFrom) {
        writeNightCalendar(request, out, reached);
    } else if (request.site.night) {
        writeNight(request, out);
    } else if (request.format == moments::OutputFormat::svg && request.site.site) {
        const site::Span span{double(request.from.seconds), double(request.to.seconds)};
        // The span alone decides between the two charts; only the site chart is given reached.
        if (night::siteChartByDay(span)) {
            night::writeSiteChart(skyModelOf(request), span, request.site, request.elongationKind, out,
                                  reached);
        } else {
            night::writeNightChart(skyModelOf(request), span, request.site, request.elongationKind, out);
        }
    } else if (request.format == moments::OutputFormat::svg) {
        writeTrackerChart(request, out, reached);
    } else if (request.elongations) {
        writeElongations(request, out, reached);
    } else {
        writeRows(request, out, reached);
    }
}

}  // namespace vantrill::table
