#include "night/site_request.hpp"

#include <algorithm>
#include <cmath>

#include "numeric/float_chars.hpp"
#include "site/moment_text.hpp"
#include "site/night.hpp"

namespace vantrill::night {

namespace {

using timekeeping::CivilLimits;

SiteRequestReading refusal(std::string problem) {
    return SiteRequestReading{std::nullopt, std::move(problem)};
}

// Decimal degrees, with an optional sign ('+' as --site takes it).
std::optional<double> degrees(std::string_view text) {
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

timekeeping::CivilTime dateOf(std::int64_t localSeconds) {
    timekeeping::CivilTime date = timekeeping::civilTimeOf(localSeconds);
    date.hour = date.minute = date.second = 0;
    return date;
}

// The local noon of the date and of the next day, in UT.
site::Span noonToNoon(const timekeeping::CivilTime& date, const site::TimeZone& zone) {
    timekeeping::CivilTime noon = date;
    constexpr int midday = 12;
    noon.hour = midday;
    const std::int64_t local = timekeeping::secondsOf(noon);
    return site::Span{double(site::momentAtLocalClock(local, zone)),
                      double(site::momentAtLocalClock(local + CivilLimits::secondsPerDay, zone))};
}

// Tonight: the night in progress at now (before the morning's sunrise),
// else the one that begins on today's date.
timekeeping::CivilTime tonightDate(const site::Site& site, const site::TimeZone& zone,
                            std::int64_t now) {
    const timekeeping::CivilTime today = dateOf(now + zone.offsetAt(now));
    const timekeeping::CivilTime yesterday =
        dateOf(timekeeping::secondsOf(today) - CivilLimits::secondsPerDay);
    const site::Span before = noonToNoon(yesterday, zone);
    if (double(now) < before.to) {
        const auto night = site::nightWithin(site, before.from, before.to);
        if (night && double(now) < night->to) {
            return yesterday;
        }
    }
    return today;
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
        site::ZoneReading reading = site::readZone(*texts.zone, site::systemZoneinfoFolder);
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
        constexpr double astronomicalNight = -18;
        if (!value || *value < astronomicalNight || *value > 0) {
            return refusal("--sun-below: '" + std::string(*texts.sunBelow) +
                           "' is not an altitude of -18 to 0 degrees");
        }
        request.sunBelow = *value;
    }
    const bool needsSite = texts.night || texts.minAltitude || texts.sunBelow || texts.all;
    if (needsSite && !request.site) {
        return refusal(std::string(texts.night ? "--night" : texts.all ? "--all"
                                   : texts.minAltitude ? "--min-altitude" : "--sun-below") +
                       " needs --site LAT,LON[,HEIGHT]");
    }
    if (texts.night) {
        if (*texts.night == "tonight") {
            request.night = tonightDate(*request.site, *request.zone, context.nowSeconds);
        } else {
            const site::MomentTextReading reading =
                site::readMomentText(*texts.night, *request.zone, context.nowSeconds);
            if (!reading.read || !reading.read->dayEnd) {
                // A text of the date's form that is no date is a day the calendar lacks.
                constexpr std::string_view dateForm = "dddd-dd-dd";
                const std::string_view night = *texts.night;
                const bool dateShaped =
                    night.size() == dateForm.size() &&
                    std::equal(night.begin(), night.end(), dateForm.begin(), [](char c, char form) {
                        return form == 'd' ? c >= '0' && c <= '9' : c == form;
                    });
                return refusal("--night: " + (dateShaped ? reading.problem
                                                         : "'" + std::string(night) +
                                                               "' is not a date: give YYYY-MM-DD or tonight"));
            }
            request.night = dateOf(reading.read->moment + request.zone->offsetAt(reading.read->moment));
        }
        // The tables know the years 0 to 9999 of UT: the night's noons must lie in them.
        const site::Span noons = noonToNoon(*request.night, *request.zone);
        const auto earliest =
            double(timekeeping::secondsOf({CivilLimits::firstYear, 1, 1, 0, 0, 0}));
        const auto latest =
            double(timekeeping::secondsOf({CivilLimits::lastYear, 12, 31, 23, 59, 59}));
        if (noons.from < earliest || noons.to > latest) {
            return refusal("--night: the night of " + std::string(*texts.night) +
                           " reaches outside the years 0 to 9999 (UT)");
        }
    }
    return SiteRequestReading{std::move(request), {}};
}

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
        last = reading.read->dayEnd.value_or(reading.read->moment);
        lastIsDayEnd = reading.read->dayEnd.has_value();
    } else if (first.read->dayEnd) {
        last = *first.read->dayEnd;
        lastIsDayEnd = true;
    } else {
        return RangeReading{std::nullopt,
                            "--to is missing: give the last moment, as --to 2025-01-17T00:00"};
    }
    const std::int64_t earliest = timekeeping::secondsOf({CivilLimits::firstYear, 1, 1, 0, 0, 0});
    const std::int64_t latest = timekeeping::secondsOf({CivilLimits::lastYear, 12, 31, 23, 59, 59});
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
        return RangeReading{std::nullopt, "--to " + std::string(to.value_or(*from)) +
                                              " is before --from " + std::string(*from)};
    }
    return RangeReading{site::Span{double(first.read->moment), double(last)}, {}};
}

site::Span nightSearchSpan(const SiteRequest& request) {
    return noonToNoon(*request.night, *request.zone);
}

}  // namespace vantrill::night
