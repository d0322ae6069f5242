/*
 * Works out what a night offers at a site and writes it as text, CSV or JSON. planNight narrows
 * step by step: the night inside the searched span, the dark windows inside the night, the
 * elongations inside the windows and the best one for each moon, together with the figures that
 * explain an empty part. The writers only format the finished plan, and they share one conversion
 * of an elongation to texts, so its figures are rounded alike in all three formats. The plan
 * points to the sky model and does not own it, so the model must live until the plan is written.
 */
#include "night/night_plan.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "ephemeris/body_constants.hpp"
#include "moments/figure_texts.hpp"
#include "night/night_texts.hpp"
#include "night/site_columns.hpp"
#include "site/moment_text.hpp"
#include "site/night.hpp"
#include "site/site_sky.hpp"
#include "text/csv_text.hpp"
#include "text/fixed_decimal.hpp"
#include "text/json_text.hpp"

namespace vantrill::night {

namespace {

using timekeeping::CivilLimits;
using text::fixedDecimal;
using text::jsonFigure;
using text::jsonString;

// The local times of the text plan: "2026-10-25 02:24", with the offset
// ("2026-10-25 02:24+01:00") when it differs from the night's first one or
// when every time is to carry it.
struct TextClock {
    // Held by reference, so the clock must not outlive the zone.
    const site::TimeZone& zone;
    // In seconds, the unit of offsetAt. It has no effect when allWithOffsets is set.
    int firstOffset;
    bool allWithOffsets;

    bool withOffset(std::int64_t ut) const {
        return allWithOffsets || zone.offsetAt(ut) != firstOffset;
    }
    std::string local(std::int64_t ut) const {
        std::string text = site::formatLocal(ut, zone, false, withOffset(ut));
        // Index 10 is the separator that follows the ten characters of the date; the text plan
        // shows a space there.
        text[10] = ' ';
        return text;
    }
    // The width of the local column: room for an offset when one is shown.
    int width(const site::Span& searched) const {
        // "2026-10-25 02:24" has 16 characters, and an offset such as "+01:00" adds 6. The offset
        // at the end of the searched span is compared with the first one, so the column is widened
        // for a night with a clock change even if no listed time falls after it.
        constexpr int plain = 16;
        constexpr int withOffsets = 22;
        return allWithOffsets || zone.offsetAt(static_cast<std::int64_t>(searched.to)) != firstOffset
                   ? withOffsets
                   : plain;
    }
};

std::string utText(std::int64_t ut) { return moments::formatUtMoment(moments::UtMoment{ut}, false); }

// csv and json give every time to the second, the local one with its offset.
std::int64_t nearestSecond(double utSeconds) { return std::llround(utSeconds); }

std::string secondsLocalText(std::int64_t ut, const site::TimeZone& zone) {
    return site::formatLocal(ut, zone, true, true);
}

std::string secondsUtText(std::int64_t ut) {
    return moments::formatUtMoment(moments::UtMoment{ut}, true);
}

// The total is rounded to minutes before it is split, so the minutes never read 60: 7199 seconds
// round to 120 minutes and give "2 h 0 min".
std::string durationText(double seconds) {
    const auto minutes = std::llround(seconds / double(CivilLimits::secondsPerMinute));
    return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

// The figures of one elongation, ready to print. local and ut are to the minute for the text plan;
// programLocal and programUt are to the second, the local one with its offset, for CSV and JSON.
struct ElongationTexts {
    std::string moon, local, ut, programLocal, programUt, side, positionAngle, separation, limbDiameters,
        limbArcseconds, marsAltitude, marsAzimuth, sunAltitude, state;
};

ElongationTexts textsOf(const SeenElongation& seen, const TextClock& clock) {
    const moments::Elongation& e = seen.elongation;
    const moments::MoonFigureTexts figures = moments::moonFigureTextsOf(e.positions.moon(e.moon), e.positions.sky.mars);
    const std::int64_t ut = e.positions.moment.seconds;
    // The texts are assigned by position, in the order the fields are declared. As all are
    // strings, the compiler would not notice two that are swapped. The limb distance appears
    // twice: figures.limbDistance fills the column in Mars diameters and seen.limbDistance the one
    // in arcseconds.
    return ElongationTexts{moments::moonName(e.moon), clock.local(ut), utText(ut),
                           secondsLocalText(ut, clock.zone), secondsUtText(ut), moments::sideName(e.side), figures.positionAngle, figures.separation,
                           figures.limbDistance, fixedDecimal(seen.limbDistance, 1),
                           fixedDecimal(seen.marsAltitude, 1), fixedDecimal(seen.marsAzimuth, 1),
                           fixedDecimal(seen.sunAltitude, 1),
                           std::string(ephemeris::moonStateText(seen.state))};
}

// A plan without a night is not cut short at once: its events are still listed and the reason for
// the missing window is given, and only then does the function return.
void writeText(const NightPlan& plan, const SiteRequest& request, std::ostream& out) {
    const site::TimeZone& zone = *request.zone;
    const auto noon = static_cast<std::int64_t>(plan.searched.from);
    const site::ZonePeriod& period = zone.periodAt(noon);
    // The offset at the start of the searched span, which the heading states, is the one left out
    // of the times below. Only times with another offset carry it, unless the request asks for
    // all.
    const TextClock clock{zone, period.offsetSeconds, request.offsetsShown};
    const int width = clock.width(plan.searched);
    out << "Night of " << dateText(*request.night) << " at " << siteText(*request.site)
        << "\nTimes local to " << zone.name() << " (" << period.abbreviation << ", "
        << site::formatOffset(period.offsetSeconds) << " at noon) and in UT\n"
        << "Sky model: " << plan.model->name() << " (" << plan.model->description() << ")\n\n";
    if (!plan.night) {
        out << "No night: the Sun stays up from noon to noon (the polar day).\n";
    }
    // Shared by all table rows. snprintf cuts a longer row at the buffer's end, which would lose
    // its line break too, so wider columns may need more room here.
    char line[200];
    std::snprintf(line, sizeof line, "%-19s %-*s  %s\n", "event", width, "local", "UT");
    out << line;
    for (const site::SkyEvent& event : plan.events) {
        const std::int64_t ut = nearestMinute(event.utSeconds);
        // The star takes the column's width from the argument before the text, so the heading and
        // the rows stay aligned whether or not offsets are shown.
        std::snprintf(line, sizeof line, "%-19s %-*s  %s\n",
                      std::string(site::skyEventName(event.kind)).c_str(), width,
                      clock.local(ut).c_str(), utText(ut).c_str());
        out << line;
    }
    out << "\nDark window (Mars above " << fixedDecimal(request.minAltitude, 1) << " deg, the Sun below "
        << fixedDecimal(request.sunBelow, 1) << " deg):\n";
    // Handed to the functions that word the reasons, so that times inside a sentence look like
    // those in the tables. It refers to clock and must not be kept beyond this call.
    const auto localOf = [&clock](std::int64_t ut) { return clock.local(ut); };
    if (plan.windows.empty()) {
        out << "  none this night: "
            << noWindowReason(plan.why, request, plan.night.has_value(), localOf) << "\n";
    }
    for (const site::Span& window : plan.windows) {
        const std::int64_t from = nearestMinute(window.from);
        const std::int64_t to = nearestMinute(window.to);
        // The duration comes from the exact ends of the window, not from the printed ones.
        out << "  " << clock.local(from) << " to " << clock.local(to)
            << " local (" << utText(from) << " to " << utText(to) << " UT), "
            << durationText(window.to - window.from) << "\n";
    }
    // Elongations are searched only inside windows, so there is nothing more to list, and the
    // reason has already been given.
    if (plan.windows.empty()) {
        return;
    }
    out << "\nGreatest elongations in the dark window:\n";
    if (plan.elongations.empty()) {
        out << "  none\n";
    } else {
        std::snprintf(line, sizeof line, "%-7s %-*s  %-16s  %-4s %4s %4s %5s %7s %8s %6s  %s\n",
                      "moon", width, "local", "UT", "side", "PA", "sep", "xDM", "limb\"",
                      "Mars alt", "az", "state");
        out << line;
    }
    // Elongations with the moon hidden are listed too, with their state in the last column. The
    // widths of the format must match those of the heading above.
    for (const SeenElongation& seen : plan.elongations) {
        const ElongationTexts t = textsOf(seen, clock);
        std::snprintf(line, sizeof line, "%-7s %-*s  %-16s  %-4s %4s %4s %5s %7s %8s %6s  %s\n",
                      t.moon.c_str(), width, t.local.c_str(), t.ut.c_str(), t.side.c_str(),
                      t.positionAngle.c_str(), t.separation.c_str(), t.limbDiameters.c_str(),
                      t.limbArcseconds.c_str(), t.marsAltitude.c_str(), t.marsAzimuth.c_str(),
                      t.state.c_str());
        out << line;
    }
    out << "\nBest moment (greatest limb distance x sin Mars' altitude, the moon in sight):\n";
    for (const moments::Moon moon : {moments::Moon::phobos, moments::Moon::deimos}) {
        // An index into plan.elongations, or empty when the moon has no visible elongation in the
        // windows.
        const auto& best = plan.best[static_cast<std::size_t>(moon)];
        if (!best) {
            out << "  " << moments::moonName(moon)
                << ": no elongation in sight: " << noBestReason(plan.why, moon, localOf) << "\n";
            continue;
        }
        const ElongationTexts t = textsOf(plan.elongations[*best], clock);
        out << "  " << t.moon << ": " << t.local << " local (" << t.ut << " UT), " << t.side
            << ", " << t.limbArcseconds << "\" from the limb, Mars at " << t.marsAltitude
            << " deg\n";
    }
}

// Every kind of row is written under the same header. Columns that do not apply are left empty but
// keep their commas, so a new column has to be added to each of the three row formats below.
void writeCsv(const NightPlan& plan, const SiteRequest& request, std::ostream& out) {
    const site::TimeZone& zone = *request.zone;
    out << "item,moon,local,ut,side,position_angle_deg,separation_arcsec,limb_distance_diam,"
           "limb_distance_arcsec,mars_altitude_deg,mars_azimuth_deg,sun_altitude_deg,state,best,"
           "model,reason\n";
    const std::string model(plan.model->name());
    // A row with just a time, for events and the ends of windows. The run of commas skips the
    // columns from side to best, so that the model lands under its heading.
    const auto moment = [&](const std::string& item, double utSeconds) {
        const std::int64_t ut = nearestSecond(utSeconds);
        out << item << ",," << secondsLocalText(ut, zone) << "," << secondsUtText(ut)
            << ",,,,,,,,,,," << model << ",\n";
    };
    for (const site::SkyEvent& event : plan.events) {
        moment(std::string(site::skyEventKey(event.kind)), event.utSeconds);
    }
    for (const site::Span& window : plan.windows) {
        // A window becomes two rows, so several windows appear as successive pairs of start and
        // end.
        moment("dark_window_start", window.from);
        moment("dark_window_end", window.to);
    }
    for (std::size_t i = 0; i < plan.elongations.size(); ++i) {
        const ElongationTexts t = textsOf(plan.elongations[i], TextClock{zone, 0, true});
        // An empty optional compares unequal to every index, so a moon without a best moment marks
        // no row.
        const bool best = plan.best[0] == i || plan.best[1] == i;
        out << "elongation," << t.moon << "," << t.programLocal << "," << t.programUt << "," << t.side
            << "," << t.positionAngle << "," << t.separation << "," << t.limbDiameters << ","
            << t.limbArcseconds << "," << t.marsAltitude << "," << t.marsAzimuth << ","
            << t.sunAltitude << "," << t.state << "," << (best ? "best" : "") << "," << model
            << ",\n";
    }
    // Why a part is empty, as the text says it: a why_empty line for the
    // dark window (no moon) or for a moon without a best moment.
    const TextClock clock{zone, 0, true};
    const auto localOf = [&clock](std::int64_t ut) { return clock.local(ut); };
    // The reason is a sentence that may hold commas, so it goes through csvField. The moon is
    // empty in the row about the dark window.
    const auto why = [&](std::string_view moon, const std::string& reason) {
        out << "why_empty," << moon << ",,,,,,,,,,,,," << model << "," << text::csvField(reason)
            << "\n";
    };
    if (plan.windows.empty()) {
        why("", noWindowReason(plan.why, request, plan.night.has_value(), localOf));
    }
    for (const moments::Moon moon : {moments::Moon::phobos, moments::Moon::deimos}) {
        // Without a window the row above already explains why both moons have no best moment, so a
        // moon gets its own row only when there was a window.
        if (!plan.windows.empty() && !plan.best[static_cast<std::size_t>(moon)]) {
            why(moments::moonName(moon), noBestReason(plan.why, moon, localOf));
        }
    }
}

std::string jsonMoment(double utSeconds, const site::TimeZone& zone) {
    const std::int64_t ut = nearestSecond(utSeconds);
    return "{\"local\":" + jsonString(secondsLocalText(ut, zone)) + ",\"ut\":" +
           jsonString(secondsUtText(ut)) + "}";
}

// The moon's own figures pass through jsonFigure. The limb distance in arcseconds, the altitudes
// and the azimuth are inserted as fixedDecimal wrote them, without quotes, so they are read as
// numbers.
std::string jsonElongation(const SeenElongation& seen, const site::TimeZone& zone) {
    const ElongationTexts t = textsOf(seen, TextClock{zone, 0, true});
    return "{\"moon\":" + jsonString(t.moon) + ",\"local\":" + jsonString(t.programLocal) +
           ",\"ut\":" + jsonString(t.programUt) + ",\"side\":" + jsonString(t.side) +
           ",\"position_angle_deg\":" + jsonFigure(t.positionAngle) +
           ",\"separation_arcsec\":" + jsonFigure(t.separation) +
           ",\"limb_distance_diam\":" + jsonFigure(t.limbDiameters) +
           ",\"limb_distance_arcsec\":" + t.limbArcseconds + ",\"mars_altitude_deg\":" +
           t.marsAltitude + ",\"mars_azimuth_deg\":" + t.marsAzimuth +
           ",\"sun_altitude_deg\":" + t.sunAltitude + ",\"state\":" + jsonString(t.state) + "}";
}

void writeJson(const NightPlan& plan, const SiteRequest& request, std::ostream& out) {
    const site::TimeZone& zone = *request.zone;
    const site::Site& s = *request.site;
    out << "{\"night_of\":" << jsonString(dateText(*request.night))
        << ",\"model\":" << jsonString(plan.model->name()) << ",\n\"site\":{\"latitude_deg\":"
        << fixedDecimal(s.latitude, 4) << ",\"longitude_deg\":" << fixedDecimal(s.longitude, 4)
        << ",\"height_m\":" << fixedDecimal(s.height, 0) << "},\"zone\":" << jsonString(zone.name())
        << ",\"min_altitude_deg\":" << fixedDecimal(request.minAltitude, 1)
        << ",\"sun_below_deg\":" << fixedDecimal(request.sunBelow, 1) << ",\n\"night\":";
    // In the polar day "night" is null. The key is still written, so readers find the same
    // structure every night.
    if (plan.night) {
        out << "{\"from\":" << jsonMoment(plan.night->from, zone)
            << ",\"to\":" << jsonMoment(plan.night->to, zone) << "}";
    } else {
        out << "null";
    }
    out << ",\n\"events\":[";
    // The first element gets only a line break and later ones a comma as well. An empty list
    // therefore closes directly as [], and no comma trails the last element. The separator has to
    // be reset before each list.
    const char* separator = "\n";
    for (const site::SkyEvent& event : plan.events) {
        const std::int64_t ut = nearestSecond(event.utSeconds);
        out << separator << "{\"event\":" << jsonString(site::skyEventKey(event.kind))
            << ",\"local\":" << jsonString(secondsLocalText(ut, zone)) << ",\"ut\":"
            << jsonString(secondsUtText(ut)) << "}";
        separator = ",\n";
    }
    out << "],\n\"dark_windows\":[";
    separator = "\n";
    for (const site::Span& window : plan.windows) {
        out << separator << "{\"from\":" << jsonMoment(window.from, zone)
            << ",\"to\":" << jsonMoment(window.to, zone) << ",\"minutes\":"
            << std::llround((window.to - window.from) / double(CivilLimits::secondsPerMinute))
            << "}";
        separator = ",\n";
    }
    out << "],\n\"elongations\":[";
    separator = "\n";
    for (const SeenElongation& seen : plan.elongations) {
        out << separator << jsonElongation(seen, zone);
        separator = ",\n";
    }
    out << "],\n\"best\":{";
    for (const moments::Moon moon : {moments::Moon::phobos, moments::Moon::deimos}) {
        const auto& best = plan.best[static_cast<std::size_t>(moon)];
        // The comma is part of the second key, so Phobos must come first in the loop for the
        // object to be valid JSON.
        out << (moon == moments::Moon::phobos ? "\"phobos\":" : ",\"deimos\":")
            << (best ? jsonElongation(plan.elongations[*best], zone) : "null");
    }
    // Why a part is empty, as the text says it (every local time with its
    // offset); null where nothing is missing.
    const TextClock clock{zone, 0, true};
    const auto localOf = [&clock](std::int64_t ut) { return clock.local(ut); };
    out << "},\n\"why_empty\":{\"dark_window\":"
        << (plan.windows.empty() ? jsonString(noWindowReason(plan.why, request, plan.night.has_value(), localOf))
                                 : "null");
    for (const moments::Moon moon : {moments::Moon::phobos, moments::Moon::deimos}) {
        // Without a window both moons are null here, because the reason under dark_window covers
        // them.
        const bool missing = !plan.windows.empty() && !plan.best[static_cast<std::size_t>(moon)];
        // Here both keys begin with a comma, since dark_window has already been written before
        // them.
        out << (moon == moments::Moon::phobos ? ",\"phobos\":" : ",\"deimos\":")
            << (missing ? jsonString(noBestReason(plan.why, moon, localOf)) : "null");
    }
    out << "}}\n";
}

}  // namespace

// Transit does not count as hidden: a moon in front of the disc is visible by this rule. Besides
// the choice of the best moment, the chart uses it for its line styles and marks.
bool isVisible(const ephemeris::MoonState& state) { return !state.occultation && !state.eclipse; }

// Adds to an elongation what the site's sky is at that moment. The altitudes and the azimuth are
// copied out of the sample, so the result does not depend on samples afterwards.
SeenElongation seenElongation(const moments::Elongation& elongation, site::SkySamples& samples) {
    SeenElongation seen;
    seen.elongation = elongation;
    const auto& sky = elongation.positions.sky;
    const site::SiteSky& siteSky = samples.at(double(elongation.positions.moment.seconds));
    seen.marsAltitude = siteSky.marsAltitude;
    seen.marsAzimuth = siteSky.marsAzimuth;
    seen.sunAltitude = siteSky.sunAltitude;
    const ephemeris::MoonPosition& moon = elongation.positions.moon(elongation.moon);
    // The separation is measured from Mars' centre, so half the apparent diameter is taken off: 25
    // arcseconds with a disc of 10 leave 20. The value is negative when the moon's centre lies
    // within the disc's outline.
    seen.limbDistance = double(moon.separation) -
                        double(ephemeris::bodyConstants.marsDiameterAt1Au) / 2 / double(sky.mars.distance);
    seen.state = moonStateOf(elongation.positions, elongation.moon);
    return seen;
}

// For callers without samples of their own. It builds a set for this single call, whereas
// planNight passes one set through all its steps.
SeenElongation seenElongation(const moments::Elongation& elongation, const site::Site& site) {
    site::SkySamples samples(site);
    return seenElongation(elongation, samples);
}

NightPlan planNight(const ephemeris::SkyModel& model, const SiteRequest& request,
                    moments::ElongationKind kind) {
    site::SkySamples samples(*request.site);
    NightPlan plan;
    // Only the address is stored, so the model must outlive the plan.
    plan.model = &model;
    plan.searched = nightSearchSpan(request);
    plan.night = site::nightWithin(samples, plan.searched.from, plan.searched.to);
    // Events are sought over the whole searched span and before the test for a night, so a plan
    // for the polar day still has them.
    plan.events = site::findSkyEvents(samples, plan.searched.from, plan.searched.to);
    if (!plan.night) {
        // Windows, elongations and best moments stay empty here, which the writers rely on to
        // report the reason.
        plan.why = emptyNightFigures(model, samples, request, plan.searched, plan.night, {}, {});
        return plan;
    }
    plan.windows = site::darkWindows(samples, *plan.night, request.minAltitude, request.sunBelow);
    for (const site::Span& window : plan.windows) {
        const site::Extreme top = site::highest(samples, site::marsAbove(0), window.from, window.to);
        // Keeps the highest point of Mars over all windows. The first window always sets it, and
        // on equal values the earlier one stays.
        if (!plan.marsHighest || top.value > plan.marsHighest->value) {
            plan.marsHighest = top;
        }
    }
    constexpr double minute = double(CivilLimits::secondsPerMinute);
    for (const site::Span& window : plan.windows) {
        // Rounds the window inward to whole minutes. One from 1000 to 2000 seconds is searched
        // from 17 * 60 = 1020 to 33 * 60 = 1980. Rounding outward could admit an elongation just
        // outside the dark window.
        const moments::UtMoment from{static_cast<std::int64_t>(std::ceil(window.from / minute)) *
                            CivilLimits::secondsPerMinute};
        const moments::UtMoment to{static_cast<std::int64_t>(std::floor(window.to / minute)) *
                          CivilLimits::secondsPerMinute};
        // A window too short to hold a whole minute is reversed by the rounding and has nothing to
        // search.
        if (to < from) {
            continue;
        }
        moments::findElongations(model, from, to, kind, [&](const moments::Elongation& elongation) {
            // Hidden elongations are kept as well: the writers list them with their state, and
            // bestMoments passes over them.
            plan.elongations.push_back(seenElongation(elongation, samples));
        });
    }
    plan.best = bestMoments(plan.elongations);
    const std::array<bool, 2> withoutBest{!plan.best[0], !plan.best[1]};
    // Needs the best moments first, as it is told which moons lack one. The assignment replaces
    // the whole of plan.why, so the flags below have to be set after it.
    plan.why = emptyNightFigures(model, samples, request, plan.searched, plan.night, plan.windows,
                                 withoutBest);
    for (const SeenElongation& seen : plan.elongations) {
        const auto moon = static_cast<std::size_t>(seen.elongation.moon);
        // Reached only for a moon that has elongations in the windows. If it still has no best
        // moment, all of them were hidden. A moon with no elongation at all is not touched here,
        // which keeps the two reasons apart.
        plan.why.elongationsHidden[moon] = withoutBest[moon];
    }
    return plan;
}

// Weighs distance from the glare of the disc against Mars' height. 20 arcseconds at 30 degrees
// score 10, while 15 at 60 degrees score about 13 and win. Mars below the horizon turns the sign
// of the score.
double momentScore(const SeenElongation& seen) {
    constexpr double radiansPerDegree = 3.141592653589793 / 180;
    return seen.limbDistance * std::sin(seen.marsAltitude * radiansPerDegree);
}

// The results are indices into the given list, one for each moon, and hold only as long as that
// list keeps its order.
std::array<std::optional<std::size_t>, 2> bestMoments(const std::vector<SeenElongation>& elongations) {
    std::array<std::optional<std::size_t>, 2> best;
    std::array<double, 2> bestScore{};
    for (std::size_t i = 0; i < elongations.size(); ++i) {
        const SeenElongation& seen = elongations[i];
        if (!isVisible(seen.state)) {
            continue;
        }
        const double score = momentScore(seen);
        const auto moon = static_cast<std::size_t>(seen.elongation.moon);
        // The first visible elongation is taken whatever its score, so one with a score of zero or
        // less can still be the best. The strict comparison keeps the earlier of two equal scores.
        if (!best[moon] || score > bestScore[moon]) {
            best[moon] = i;
            bestScore[moon] = score;
        }
    }
    return best;
}

// Any format other than CSV and JSON is written as text. The request should be the one the plan
// was made from, since its limits, date and site are printed beside the plan's results.
void writeNightPlan(const NightPlan& plan, const SiteRequest& siteRequest, moments::OutputFormat format,
                    std::ostream& out) {
    if (format == moments::OutputFormat::csv) {
        writeCsv(plan, siteRequest, out);
    } else if (format == moments::OutputFormat::json) {
        writeJson(plan, siteRequest, out);
    } else {
        writeText(plan, siteRequest, out);
    }
}

}  // namespace vantrill::night
