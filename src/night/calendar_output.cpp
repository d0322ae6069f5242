/*
 * Writes the calendar in one of three formats, which writeCalendar picks. Each writer takes its
 * rows from shownNights, so the choice and order of nights agree between formats. csv and json
 * share fieldsOf, so a field added there appears in both, while text lays out its own columns. The
 * figures come ready in each CalendarNight and are just rounded and formatted here. The text and
 * json headings need the request's site, zone and both end dates to be set.
 */
#include "night/calendar_output.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "moments/output_format.hpp"
#include "moments/ut_moment.hpp"
#include "night/night_texts.hpp"
#include "site/moment_text.hpp"
#include "text/fixed_decimal.hpp"
#include "text/json_text.hpp"

namespace vantrill::night {

namespace {

using text::fixedDecimal;
using text::jsonString;
using timekeeping::CivilLimits;

// "11 h 54" of a length in seconds, to the minute.
std::string hoursText(double seconds) {
    // The total is rounded before it is split, so a remainder of 59.5 minutes or more carries into
    // the hour: 7190 seconds are 119.8 minutes and give 2 h 00.
    const auto minutes = std::llround(seconds / double(CivilLimits::secondsPerMinute));
    char text[48];
    std::snprintf(text, sizeof text, "%2lld h %02lld", static_cast<long long>(minutes / 60),
                  static_cast<long long>(minutes % 60));
    return text;
}

// The local clock time "23:18" of a moment, to the minute, with its offset
// when every local time is to carry it.
std::string clockText(double utSeconds, const SiteRequest& request) {
    // substr(11) drops the date and the separator, ten characters and one, and keeps the clock.
    return site::formatLocal(nearestMinute(utSeconds), *request.zone, false, request.offsetsShown).substr(11);
}

// Gives indices into nights, not copies. With request.best they come in rank order, so the writers
// can number the rows by counting; otherwise they are 0, 1, 2 and so on, in the order of nights.
std::vector<std::size_t> shownNights(const std::vector<CalendarNight>& nights,
                                     const std::vector<std::size_t>& ranked, const SiteRequest& request) {
    if (request.best) {
        return ranked;
    }
    std::vector<std::size_t> all(nights.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = i;
    }
    return all;
}

// The pointer looks into the night's own elongations and holds only while that night is alive and
// unchanged; null means the moon has no best moment.
const SeenElongation* bestOf(const CalendarNight& night, std::size_t moon) {
    const auto& best = night.plan.best[moon];
    return best ? &night.plan.elongations[*best] : nullptr;
}

std::string moonText(const CalendarNight& night, std::size_t moon, const SiteRequest& request) {
    const SeenElongation* seen = bestOf(night, moon);
    if (seen == nullptr) {
        return "none";
    }
    char text[160];
    // scores[moon] is read without a test, so a moon with a best moment must have a score too.
    // With a clock that shows no offset the text is 5 + 1 + 4 + 1 + 5 + 1 + 1 + 5 = 23 characters,
    // inside the 25 that writeText gives it.
    std::snprintf(text, sizeof text, "%s %-4s %5s\" %5s",
                  clockText(double(seen->elongation.positions.moment.seconds), request).c_str(),
                  moments::sideName(seen->elongation.side), fixedDecimal(seen->limbDistance, 1).c_str(),
                  fixedDecimal(*night.scores[moon], 1).c_str());
    return text;
}

void writeText(const std::vector<CalendarNight>& nights, const std::vector<std::size_t>& ranked,
               const SiteRequest& request, const ephemeris::SkyModel& model, std::ostream& out) {
    out << "Nights of " << dateText(*request.nightsFrom) << " to " << dateText(*request.nightsTo)
        << " at " << siteText(*request.site) << "\nTimes local to " << request.zone->name()
        << "; dark window: Mars above " << fixedDecimal(request.minAltitude, 1)
        << " deg, the Sun below " << fixedDecimal(request.sunBelow, 1) << " deg\nSky model: "
        << model.name() << " (" << model.description() << ")\n";
    if (request.best) {
        out << "The best " << ranked.size() << " of " << nights.size() << " nights, ranked by "
            << calendarRanking << "\n";
    }
    out << "Each moon: its best moment's local time, side, limb distance and score (arcseconds)\n\n";
    char line[240];
    // Six characters, the width of the rank printed below as %4d and two spaces, so the headings
    // stay over their columns.
    const char* rankHeading = request.best ? "rank  " : "";
    std::snprintf(line, sizeof line, "%snight       dark     Mars  diam\"   mag  %-25s %-25s score\n",
                  rankHeading, "Phobos", "Deimos");
    out << line;
    int rank = 0;
    for (const std::size_t i : shownNights(nights, ranked, request)) {
        const CalendarNight& night = nights[i];
        char rankText[16] = "";
        if (request.best) {
            std::snprintf(rankText, sizeof rankText, "%4d  ", ++rank);
        }
        // This test must come before the full row, which reads the optional marsHighest unchecked.
        // The rank has been counted by now, so a night without a window still uses up its number.
        if (night.plan.windows.empty()) {
            std::snprintf(line, sizeof line, "%s%s  no dark window\n", rankText, dateText(night.date).c_str());
            out << line;
            continue;
        }
        std::snprintf(line, sizeof line, "%s%s  %s  %4s  %5s  %4s  %-25s %-25s %5s\n", rankText,
                      dateText(night.date).c_str(), hoursText(night.darkSeconds).c_str(),
                      fixedDecimal(night.plan.marsHighest->value, 1).c_str(),
                      fixedDecimal(night.diameter, 1).c_str(), fixedDecimal(night.magnitude, 1).c_str(),
                      moonText(night, 0, request).c_str(), moonText(night, 1, request).c_str(),
                      fixedDecimal(night.score, 1).c_str());
        out << line;
    }
}

// The offset is given whatever request.offsetsShown says, unlike in clockText, which keeps a time
// unambiguous when the clocks go back.
std::string secondsLocal(double utSeconds, const SiteRequest& request) {
    return site::formatLocal(std::llround(utSeconds), *request.zone, true, true);
}

std::string secondsUt(double utSeconds) {
    return moments::formatUtMoment(moments::UtMoment{std::llround(utSeconds)}, true);
}

// The fields of a night, named as csv's heading and json's keys: the
// text of each, and whether json writes it as a string; empty texts are
// csv's empty fields and json's nulls.
struct Field {
    // Not owned: it must point at text that outlives the field, such as a literal or the static
    // names in fieldsOf.
    const char* name;
    std::string text;
    bool isString;
};

// Every night gets the same twenty fields in the same order, whatever it lacks, because writeCsv
// takes its heading from the first row alone. A missing figure is an empty text, not a left-out
// field.
std::vector<Field> fieldsOf(const CalendarNight& night, std::optional<int> rank, const SiteRequest& request,
                            const ephemeris::SkyModel& model) {
    // Guards the reads of marsHighest below, and blanks the diameter and magnitude too, which are
    // given for that same moment.
    const bool dark = !night.plan.windows.empty();
    std::vector<Field> fields{
        {"rank", rank ? std::to_string(*rank) : "", false},
        {"night", dateText(night.date), true},
        {"dark_minutes", std::to_string(std::llround(night.darkSeconds / double(CivilLimits::secondsPerMinute))), false},
        {"mars_highest_altitude_deg", dark ? fixedDecimal(night.plan.marsHighest->value, 1) : "", false},
        {"mars_highest_local", dark ? secondsLocal(night.plan.marsHighest->utSeconds, request) : "", true},
        {"mars_highest_ut", dark ? secondsUt(night.plan.marsHighest->utSeconds) : "", true},
        {"diameter_arcsec", dark ? fixedDecimal(night.diameter, 2) : "", false},
        {"magnitude_mag", dark ? fixedDecimal(night.magnitude, 2) : "", false},
    };
    for (std::size_t moon = 0; moon < 2; ++moon) {
        const SeenElongation* seen = bestOf(night, moon);
        const double t = seen ? double(seen->elongation.positions.moment.seconds) : 0;
        // Static because the fields keep c_str() pointers into these strings, which would dangle
        // once the function returned.
        static const std::array<std::array<std::string, 5>, 2> names{{
            {"phobos_local", "phobos_ut", "phobos_side", "phobos_limb_distance_arcsec", "phobos_score_arcsec"},
            {"deimos_local", "deimos_ut", "deimos_side", "deimos_limb_distance_arcsec", "deimos_score_arcsec"},
        }};
        fields.push_back({names[moon][0].c_str(), seen ? secondsLocal(t, request) : "", true});
        fields.push_back({names[moon][1].c_str(), seen ? secondsUt(t) : "", true});
        fields.push_back({names[moon][2].c_str(), seen ? moments::sideName(seen->elongation.side) : "", true});
        fields.push_back({names[moon][3].c_str(), seen ? fixedDecimal(seen->limbDistance, 1) : "", false});
        fields.push_back({names[moon][4].c_str(), seen ? fixedDecimal(*night.scores[moon], 1) : "", false});
    }
    fields.push_back({"score_arcsec", fixedDecimal(night.score, 1), false});
    fields.push_back({"model", std::string(model.name()), true});
    return fields;
}

void writeCsv(const std::vector<CalendarNight>& nights, const std::vector<std::size_t>& ranked,
              const SiteRequest& request, const ephemeris::SkyModel& model, std::ostream& out) {
    bool heading = true;
    int rank = 0;
    for (const std::size_t i : shownNights(nights, ranked, request)) {
        const std::vector<Field> fields =
            fieldsOf(nights[i], request.best ? std::optional<int>(++rank) : std::nullopt, request, model);
        // The heading waits for the first night's fields, so an empty list of nights writes
        // nothing, not even a heading.
        if (heading) {
            for (std::size_t f = 0; f < fields.size(); ++f) {
                out << (f == 0 ? "" : ",") << fields[f].name;
            }
            out << "\n";
            heading = false;
        }
        for (std::size_t f = 0; f < fields.size(); ++f) {
            out << (f == 0 ? "" : ",") << fields[f].text;
        }
        out << "\n";
    }
}

void writeJson(const std::vector<CalendarNight>& nights, const std::vector<std::size_t>& ranked,
               const SiteRequest& request, const ephemeris::SkyModel& model, std::ostream& out) {
    const site::Site& s = *request.site;
    out << "{\"nights_from\":" << jsonString(dateText(*request.nightsFrom))
        << ",\"nights_to\":" << jsonString(dateText(*request.nightsTo))
        << ",\"model\":" << jsonString(model.name()) << ",\n\"site\":{\"latitude_deg\":"
        << fixedDecimal(s.latitude, 4) << ",\"longitude_deg\":" << fixedDecimal(s.longitude, 4)
        << ",\"height_m\":" << fixedDecimal(s.height, 0) << "},\"zone\":" << jsonString(request.zone->name())
        << ",\"min_altitude_deg\":" << fixedDecimal(request.minAltitude, 1)
        << ",\"sun_below_deg\":" << fixedDecimal(request.sunBelow, 1) << ",\"ranked_by\":"
        << (request.best ? jsonString(calendarRanking) : "null") << ",\n\"nights\":[";
    // The first night follows a bare line break and later ones a comma, so no comma trails and an
    // empty list gives a valid [].
    const char* separator = "\n";
    int rank = 0;
    for (const std::size_t i : shownNights(nights, ranked, request)) {
        out << separator << "{";
        const std::vector<Field> fields =
            fieldsOf(nights[i], request.best ? std::optional<int>(++rank) : std::nullopt, request, model);
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const Field& field = fields[f];
            // model is the last field, so leaving it out cannot disturb the commas, which hang on
            // f == 0.
            if (std::string_view(field.name) == "model") {
                continue;  // the calendar's, given once above
            }
            // Emptiness is tested before isString, so a missing local time becomes null and not an
            // empty string.
            out << (f == 0 ? "" : ",") << jsonString(field.name) << ":"
                << (field.text.empty() ? "null" : field.isString ? jsonString(field.text) : field.text);
        }
        out << "}";
        separator = ",\n";
    }
    out << "]}\n";
}

}  // namespace

void writeCalendar(const std::vector<CalendarNight>& nights, const std::vector<std::size_t>& ranked,
                   const SiteRequest& request, const ephemeris::SkyModel& model,
                   moments::OutputFormat format, std::ostream& out) {
    // A format other than csv and json falls through to text.
    if (format == moments::OutputFormat::csv) {
        writeCsv(nights, ranked, request, model, out);
    } else if (format == moments::OutputFormat::json) {
        writeJson(nights, ranked, request, model, out);
    } else {
        writeText(nights, ranked, request, model, out);
    }
}

}  // namespace vantrill::night
