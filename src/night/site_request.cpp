/*
 * Turns the texts of the site options into a checked SiteRequest, and a pair of moment texts into
 * a UT span; a bad text comes back as a sentence for the user. The order in readSiteRequest
 * matters: the site is read first, then the zone and limits, and the nights last, because their
 * dates are counted in the site's mean solar time. A night is handled throughout as its evening's
 * date, which noonToNoon turns into the 24 hours around it. The current time is passed in by the
 * caller, so words such as tonight depend on that value and not on a clock read here.
 */
#include "night/site_request.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "numeric/float_chars.hpp"
#include "site/moment_text.hpp"
#include "site/night.hpp"
#include "site/zone_names.hpp"

namespace vantrill::night {

namespace {

using timekeeping::CivilLimits;

SiteRequestReading refusal(std::string problem) {
    return SiteRequestReading{std::nullopt, std::move(problem)};
}

// Decimal degrees, with an optional sign ('+' as --site takes it).
std::optional<double> degrees(std::string_view text) {
    // Dropping the plus of "+-5" would leave "-5", which reads as a number, so a minus after the
    // plus is refused here; "+5" goes on as "5".
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    const std::optional<double> value = numeric::fixedNumber(text);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

// Expects seconds already shifted to local time and cuts them down to that day's midnight. The
// date it returns carries no zone.
timekeeping::CivilTime dateOf(std::int64_t localSeconds) {
    timekeeping::CivilTime date = timekeeping::civilTimeOf(localSeconds);
    date.hour = date.minute = date.second = 0;
    return date;
}

// The site's local noon (by its longitude) of the date and of the next
// day, in UT.
site::Span noonToNoon(const timekeeping::CivilTime& date, const site::Site& site) {
    timekeeping::CivilTime noon = date;
    constexpr int midday = 12;
    noon.hour = midday;
    noon.minute = noon.second = 0;
    // The offset is local minus UT, so it is subtracted here and added in siteDateAt. With an
    // offset of 3600 seconds, local noon is 11:00 UT.
    const std::int64_t ut = timekeeping::secondsOf(noon) - site::meanSolarOffsetSeconds(site);
    return site::Span{double(ut), double(ut + CivilLimits::secondsPerDay)};
}

// The site's date at now, by its mean solar time.
timekeeping::CivilTime siteDateAt(const site::Site& site, std::int64_t now) {
    return dateOf(now + site::meanSolarOffsetSeconds(site));
}

// Takes negative days too. Going through seconds lets the calendar conversion handle month ends
// and leap days: 2025-01-31 and 1 give 2025-02-01. Mean solar time has no clock changes, so each
// day is a full 86400 seconds.
timekeeping::CivilTime dayAfter(const timekeeping::CivilTime& date, int days) {
    return dateOf(timekeeping::secondsOf(date) + days * CivilLimits::secondsPerDay);
}

// Tonight: the night in progress at now (before the morning's sunrise),
// else the one that begins on the site's date.
timekeeping::CivilTime tonightDate(const site::Site& site, std::int64_t now) {
    const timekeeping::CivilTime today = siteDateAt(site, now);
    const timekeeping::CivilTime yesterday = dayAfter(today, -1);
    const site::Span before = noonToNoon(yesterday, site);
    // The span that began yesterday ends at today's noon, so from noon on there is no earlier
    // night to look for. At 02:00 on the 10th the night of the 9th is searched, and the 9th is
    // returned if that night has not ended yet. When it has ended, or the span holds no night,
    // today is the answer.
    if (double(now) < before.to) {
        const auto night = site::nightWithin(site, before.from, before.to);
        if (night && double(now) < night->to) {
            return yesterday;
        }
    }
    return today;
}

// The evening's date that --night names: today or tomorrow (the site's
// dates at now), tonight, or a date YYYY-MM-DD; or what is wrong with it.
struct NightDateReading {
    // Empty when the text was refused; problem then says why, and is left empty beside a date.
    std::optional<timekeeping::CivilTime> date;
    std::string problem;
};

NightDateReading nightDateOf(std::string_view text, const site::Site& site, std::int64_t now) {
    if (text == "tonight") {
        return {tonightDate(site, now), {}};
    }
    if (text == "today") {
        return {siteDateAt(site, now), {}};
    }
    if (text == "tomorrow") {
        return {dayAfter(siteDateAt(site, now), 1), {}};
    }
    // Read in UT so that the date's midnight comes back as the same date. In a zone at +02:00,
    // midnight of 2025-01-16 is 22:00 UT on the 15th, and dateOf would give the wrong day.
    const site::TimeZone utc = site::TimeZone::fixed(0, "UTC");
    const site::MomentTextReading reading = site::readMomentText(text, utc, now);
    // A day's end is present only for a date alone, so a text with a time of day names no evening
    // and is refused below.
    if (reading.read && reading.read->dayEnd) {
        return {dateOf(reading.read->moment), {}};
    }
    // A text of the date's form that is no date is a day the calendar lacks.
    constexpr std::string_view dateForm = "dddd-dd-dd";
    // The lengths are compared first because std::equal walks dateForm for as many characters as
    // text has. "2025-02-30" has the form and keeps the reader's own problem; "2025-2-3" has not
    // and gets the general advice.
    const bool dateShaped =
        text.size() == dateForm.size() &&
        std::equal(text.begin(), text.end(), dateForm.begin(), [](char c, char form) {
            return form == 'd' ? c >= '0' && c <= '9' : c == form;
        });
    return {std::nullopt, dateShaped ? reading.problem
                                     : "'" + std::string(text) +
                                           "' is not a date: give YYYY-MM-DD (the evening's at "
                                           "the site), today, tonight or tomorrow"};
}

// "10 h 05 min" of a number of seconds, rounded to the minute.
std::string hoursAndMinutes(std::int64_t seconds) {
    // Drops the sign and rounds before splitting, so the minutes cannot come out as 60: 3599
    // becomes 3629 / 60 = 60 minutes, written "1 h 00 min".
    const std::int64_t minutes = (std::llabs(seconds) + CivilLimits::secondsPerMinute / 2) /
                                 CivilLimits::secondsPerMinute;
    char text[32];
    std::snprintf(text, sizeof text, "%lld h %02lld min", static_cast<long long>(minutes / 60),
                  static_cast<long long>(minutes % 60));
    return text;
}

// The word about a system's zone that does not fit the site: more than
// three hours from its mean solar time at the moment `at`; empty when it fits.
std::string zoneMismatchNote(const site::TimeZone& zone, const site::Site& site, std::int64_t at) {
    constexpr std::int64_t mostApart = 3 * CivilLimits::secondsPerHour;
    // Taken at the given moment because a zone's offset can change with the season. A difference
    // of exactly three hours still counts as fitting.
    const std::int64_t offset = zone.offsetAt(at);
    const std::int64_t mean = site::meanSolarOffsetSeconds(site);
    if (std::llabs(offset - mean) <= mostApart) {
        return {};
    }
    // Mean solar time seldom falls on a whole minute, so it is rounded for display only: 3217
    // seconds become 54 minutes, 3240. The comparison and the stated difference use the unrounded
    // value.
    const auto roundedToMinute = [](std::int64_t seconds) {
        return static_cast<int>(std::llround(double(seconds) / double(CivilLimits::secondsPerMinute)) *
                                CivilLimits::secondsPerMinute);
    };
    return "the system's time zone " + zone.name() + " (" + site::formatOffset(int(offset)) +
           ") is " + hoursAndMinutes(offset - mean) + " from the site's mean solar time (" +
           site::formatOffset(roundedToMinute(mean)) +
           "): every local time carries its offset; --zone chooses the zone";
}

// Reads --zone: as readZone does, then a database name typed in another
// case ("europe/berlin"), and for an unknown name the nearest names.
site::ZoneReading readZoneAsTyped(std::string_view text) {
    site::ZoneReading reading = site::readZone(text, site::systemZoneinfoFolder);
    // Tells an unknown name from other problems by the opening words of readZone's message. If
    // that wording changes, neither the search ignoring case nor the suggestions will run.
    if (reading.zone || !reading.problem.starts_with("unknown time zone")) {
        return reading;
    }
    // The list of names is fetched only on this path, after the text as typed has failed.
    const std::vector<std::string> names = site::zoneNames(site::systemZoneinfoFolder);
    if (const auto name = site::zoneNameIgnoringCase(text, names)) {
        return site::readZone(*name, site::systemZoneinfoFolder);
    }
    constexpr std::size_t suggestions = 3;
    const std::vector<std::string> nearest = site::nearestZoneNames(text, names, suggestions);
    if (nearest.empty()) {
        return reading;
    }
    std::string meant = nearest.front();
    // Joins with commas and a final "or": two names give "A or B", three give "A, B or C".
    for (std::size_t i = 1; i < nearest.size(); ++i) {
        meant += (i + 1 == nearest.size() ? " or " : ", ") + nearest[i];
    }
    return site::ZoneReading{std::nullopt, "unknown time zone '" + std::string(text) +
                                               "': did you mean " + meant +
                                               "? (a name from the system's time zone database, "
                                               "or an offset such as +05:30)"};
}

// The noons of the nights from `first` to `last` lie within the years 0
// to 9999 of UT that the tables know.
bool withinTheTables(const timekeeping::CivilTime& first, const timekeeping::CivilTime& last,
                     const site::Site& site) {
    // Checking the first night's start and the last night's end covers the nights between them.
    // With an offset of zero, the night of 9999-12-31 ends at noon of the next day and so does not
    // fit.
    const auto earliest = double(timekeeping::secondsOf({CivilLimits::firstYear, 1, 1, 0, 0, 0}));
    const auto latest = double(timekeeping::secondsOf({CivilLimits::lastYear, 12, 31, 23, 59, 59}));
    return noonToNoon(first, site).from >= earliest && noonToNoon(last, site).to <= latest;
}

// --nights FROM..TO and --best N into the request (the site read).
std::optional<std::string> readCalendar(const SiteOptionTexts& texts, const SiteContext& context,
                                        SiteRequest& request) {
    // Tested before the early return below, which would otherwise let --best without --nights pass
    // unnoticed. The caller has already made sure of the site that the rest of this function
    // dereferences.
    if (texts.best && !texts.nights) {
        return std::string("--best ranks the nights of --nights FROM..TO; give --nights");
    }
    if (!texts.nights) {
        return std::nullopt;
    }
    if (texts.night) {
        return std::string("--night plans one night and --nights a calendar of them; give one");
    }
    const std::string_view nights = *texts.nights;
    // Splits at the first "..", and each side takes whatever --night does, so "today..2025-03-31"
    // works too.
    const std::size_t dots = nights.find("..");
    if (dots == nights.npos) {
        return "--nights: '" + std::string(nights) +
               "' is not a span of nights: give FROM..TO, as 2025-01-01..2025-03-31 (dates, "
               "today, tonight or tomorrow)";
    }
    const NightDateReading first = nightDateOf(nights.substr(0, dots), *request.site, context.nowSeconds);
    if (!first.date) {
        return "--nights: " + first.problem;
    }
    const NightDateReading last = nightDateOf(nights.substr(dots + 2), *request.site, context.nowSeconds);
    if (!last.date) {
        return "--nights: " + last.problem;
    }
    // Both dates are midnights, so the division is exact, and the 1 counts both ends:
    // 2025-01-01..2025-03-31 is 89 days apart and holds 90 nights. TO a day before FROM gives 0
    // and is refused next.
    const std::int64_t count =
        (timekeeping::secondsOf(*last.date) - timekeeping::secondsOf(*first.date)) / CivilLimits::secondsPerDay + 1;
    if (count < 1) {
        return "--nights: " + std::string(nights) + " ends before it begins: give FROM..TO with TO not before FROM";
    }
    if (count > CalendarLimits::mostNights) {
        return "--nights: " + std::string(nights) + " holds " + std::to_string(count) +
               " nights, more than the " + std::to_string(CalendarLimits::mostNights) +
               " a calendar may have; give a shorter span";
    }
    if (!withinTheTables(*first.date, *last.date, *request.site)) {
        return "--nights: the nights of " + std::string(nights) + " reach outside the years 0 to 9999 (UT)";
    }
    // Set only after the count and the years have passed. A bad --best can still fail after this,
    // but the caller then drops the whole request.
    request.nightsFrom = first.date;
    request.nightsTo = last.date;
    if (texts.best) {
        const std::optional<double> value = numeric::fixedNumber(*texts.best);
        // The range and wholeness are settled before the cast to int. With 90 nights, 2.5 fails
        // because its floor is 2, and 91 fails because it exceeds the count.
        if (!value || *value < 1 || *value > double(count) || *value != std::floor(*value)) {
            return "--best: '" + std::string(*texts.best) + "' is not a number of nights from 1 to " +
                   std::to_string(count);
        }
        request.best = static_cast<int>(*value);
    }
    return std::nullopt;
}

}  // namespace

SiteRequestReading readSiteRequest(const SiteOptionTexts& texts, const SiteContext& context) {
    SiteRequest request;
    request.all = texts.all;
    if (texts.site) {
        const site::SiteReading reading = site::readSite(*texts.site);
        if (!reading.site) {
            return refusal("--site: " + reading.problem);
        }
        request.site = reading.site;
    }
    if (texts.zone) {
        // An explicit zone is used with or without a site. The system's zone is looked up only for
        // a site without --zone; with neither option the zone stays unset, and readRange falls
        // back to UTC.
        site::ZoneReading reading = readZoneAsTyped(*texts.zone);
        if (!reading.zone) {
            return refusal("--zone: " + reading.problem);
        }
        request.zone = std::move(reading.zone);
    } else if (request.site) {
        site::SystemZone system = site::systemZone(context.tzVariable, site::systemZoneinfoFolder,
                                                   site::systemLocaltimeFile);
        request.zone = std::move(system.zone);
        request.zoneNotice = std::move(system.notice);
    }
    if (texts.minAltitude) {
        // Both ends are allowed, 0 and 90. Without the option the request keeps its default limit.
        const auto value = degrees(*texts.minAltitude);
        constexpr double zenith = 90;
        if (!value || *value < 0 || *value > zenith) {
            return refusal("--min-altitude: '" + std::string(*texts.minAltitude) +
                           "' is not an altitude of 0 to 90 degrees");
        }
        request.minAltitude = *value;
    }
    if (texts.sunBelow) {
        const auto value = degrees(*texts.sunBelow);
        // The lowest limit accepted, itself included; the upper end, 0, is included too.
        constexpr double astronomicalNight = -18;
        if (!value || *value < astronomicalNight || *value > 0) {
            return refusal("--sun-below: '" + std::string(*texts.sunBelow) +
                           "' is not an altitude of -18 to 0 degrees");
        }
        request.sunBelow = *value;
    }
    // Must stay ahead of the night and calendar steps below, which dereference request.site
    // without a test of their own.
    const bool needsSite = texts.night || texts.nights || texts.best || texts.minAltitude ||
                           texts.sunBelow || texts.all;
    if (needsSite && !request.site) {
        // Names just one option when several lack a site, the first in this order: --best together
        // with --all is reported as --best.
        return refusal(std::string(texts.night ? "--night" : texts.nights ? "--nights"
                                   : texts.best ? "--best" : texts.all ? "--all"
                                   : texts.minAltitude ? "--min-altitude" : "--sun-below") +
                       " needs --site LAT,LON[,HEIGHT]");
    }
    if (texts.night) {
        const NightDateReading reading = nightDateOf(*texts.night, *request.site, context.nowSeconds);
        if (!reading.date) {
            return refusal("--night: " + reading.problem);
        }
        request.night = reading.date;
        // A single night is checked as a span whose first and last date are the same.
        if (!withinTheTables(*request.night, *request.night, *request.site)) {
            return refusal("--night: the night of " + std::string(*texts.night) +
                           " reaches outside the years 0 to 9999 (UT)");
        }
    }
    if (auto problem = readCalendar(texts, context, request)) {
        return refusal(*problem);
    }
    // Only a zone taken from the system is questioned; one given with --zone is the user's choice.
    // The offset is judged at the start of the chosen night, or at the current time when --night
    // is absent, which includes a calendar of --nights.
    if (request.site && !texts.zone) {
        const std::int64_t at = request.night
                                    ? static_cast<std::int64_t>(nightSearchSpan(request).from)
                                    : context.nowSeconds;
        request.zoneNote = zoneMismatchNote(*request.zone, *request.site, at);
        // Follows the note, so offsets are asked for exactly when the system's zone does not fit
        // the site.
        request.offsetsShown = !request.zoneNote.empty();
    }
    return SiteRequestReading{std::move(request), {}};
}

// Reads both texts in the request's zone, or UTC without one, and returns UT seconds. --from is
// required even when --to is given.
RangeReading readRange(std::optional<std::string_view> from, std::optional<std::string_view> to,
                       const SiteRequest& request, std::int64_t nowSeconds) {
    if (!from) {
        return RangeReading{std::nullopt,
                            "--from is missing: give the first moment, as --from 2025-01-16T00:00"};
    }
    const site::TimeZone utc = site::TimeZone::fixed(0, "UTC");
    const site::TimeZone& zone = request.zone ? *request.zone : utc;
    const site::MomentTextReading first = site::readMomentText(*from, zone, nowSeconds);
    if (!first.read) {
        return RangeReading{std::nullopt, "--from: " + first.problem};
    }
    std::int64_t last = 0;
    bool lastIsDayEnd = false;
    if (to) {
        const site::MomentTextReading reading = site::readMomentText(*to, zone, nowSeconds);
        if (!reading.read) {
            return RangeReading{std::nullopt, "--to: " + reading.problem};
        }
        // A date alone stands for its whole day here, so its end is used; a text with a time is
        // taken as that moment.
        last = reading.read->dayEnd.value_or(reading.read->moment);
        lastIsDayEnd = reading.read->dayEnd.has_value();
    } else if (first.read->dayEnd) {
        // Without --to, a date alone as --from covers that one day from its start to its end. With
        // a time of day there is no natural end, and --to is demanded.
        last = *first.read->dayEnd;
        lastIsDayEnd = true;
    } else {
        return RangeReading{std::nullopt,
                            "--to is missing: give the last moment, as --to 2025-01-17T00:00"};
    }
    const std::int64_t earliest = timekeeping::secondsOf({CivilLimits::firstYear, 1, 1, 0, 0, 0});
    const std::int64_t latest = timekeeping::secondsOf({CivilLimits::lastYear, 12, 31, 23, 59, 59});
    // The end of the last day can fall past the last second accepted, so a day's end is pulled
    // back to it. A moment typed with its time is not adjusted and is refused below if it lies
    // outside.
    if (lastIsDayEnd) {
        last = std::min(last, latest);
    }
    if (first.read->moment < earliest || first.read->moment > latest || last < earliest ||
        last > latest) {
        return RangeReading{std::nullopt, "the moments must lie within the years 0 to 9999 (UT)"};
    }
    // A date alone as --to ends where its day ends: a day that ends where
    // --from is, or before, is before it.
    if (last < first.read->moment || (to && lastIsDayEnd && last <= first.read->moment)) {
        // Equal moments are otherwise accepted: the same date and time for --from and --to gives a
        // span of zero length.
        return RangeReading{std::nullopt, "--to " + std::string(to.value_or(*from)) +
                                              " is before --from " + std::string(*from)};
    }
    return RangeReading{site::Span{double(first.read->moment), double(last)}, {}};
}

// Both request.night and request.site must be set; neither is tested here.
site::Span nightSearchSpan(const SiteRequest& request) {
    return noonToNoon(*request.night, *request.site);
}

// Uses the given date and ignores request.night, so only the site must be set.
site::Span nightSearchSpanOf(const SiteRequest& request, const timekeeping::CivilTime& date) {
    return noonToNoon(date, *request.site);
}

}  // namespace vantrill::night
