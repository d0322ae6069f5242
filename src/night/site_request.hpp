// What the user asked of vantrill-table about an observing site: the site,
// its time zone, the night to plan and the limits of the dark window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "time/civil_time.hpp"
#include "site/crossing_search.hpp"
#include "site/site.hpp"
#include "site/time_zone.hpp"

namespace vantrill::night {

struct SiteRequest {
    std::optional<site::Site> site;         // --site
    std::optional<site::TimeZone> zone;     // --zone, or the system's with --site
    std::optional<timekeeping::CivilTime> night;   // --night: the local date of the evening
    // --nights FROM..TO: the evenings of a season calendar, and --best N.
    std::optional<timekeeping::CivilTime> nightsFrom;
    std::optional<timekeeping::CivilTime> nightsTo;
    std::optional<int> best;
    double minAltitude = 20;                // --min-altitude, degrees, Mars observed
    double sunBelow = -12;                  // --sun-below, degrees, the Sun geometric
    bool all = false;                       // --all: every elongation, not only the visible
    std::string zoneNotice;                 // one line when the system's zone fell back to UTC
    // Without --zone, when the system's zone lies more than three hours
    // from the site's mean solar time: one line saying so (for standard
    // error), and every local time of the outputs then carries its offset.
    std::string zoneNote;
    bool offsetsShown = false;

    // Whether outputs show local times: a site or a zone was given.
    bool local() const { return zone.has_value(); }
};

// The texts of the site options as given, before they are read.
struct SiteOptionTexts {
    std::optional<std::string_view> site;
    std::optional<std::string_view> zone;
    std::optional<std::string_view> night;
    std::optional<std::string_view> minAltitude;
    std::optional<std::string_view> sunBelow;
    std::optional<std::string_view> nights;
    std::optional<std::string_view> best;
    bool all = false;
};

// The longest season calendar: more than the two years between two
// oppositions of Mars.
struct CalendarLimits {
    static constexpr int mostNights = 1000;
};

// The outside world the site options read: the system's zone and now.
struct SiteContext {
    const char* tzVariable = nullptr;  // the TZ variable, or nullptr
    std::int64_t nowSeconds = 0;       // UT seconds from 1970
};

struct SiteRequestReading {
    std::optional<SiteRequest> request;
    std::string problem;  // one line naming what is wrong
};

// Reads the site options: --site LAT,LON[,HEIGHT], --zone ZONE, --night
// DATE|today|tonight|tomorrow (needs --site; the date is the evening's at
// the site; today and tomorrow are the site's dates at now by its mean
// solar time; tonight is the night in progress at now, or the coming one),
// --nights FROM..TO (dates as --night takes them, the evenings of a
// season calendar, at most CalendarLimits::mostNights, not with --night),
// --best N (1..the number of nights, with --nights),
// --min-altitude DEG (0..90), --sun-below DEG (-18..0), --all. Without
// --zone a site takes the system's zone, and zoneNote says when that zone
// does not fit the site (at the night's noon, or at now without --night).
SiteRequestReading readSiteRequest(const SiteOptionTexts& texts, const SiteContext& context);

// The first and last moment of a table from the texts of --from and --to
// (nullopt when not given), or what is wrong with them. With a site or a
// zone, the texts are read by readMomentText in its zone: now, a date alone
// (from its start; as --to, to its end; --from alone stands for the whole
// day), a local time, or a time with Z or an offset. Without either, a bare
// time is UT as before, and the same forms are read with UT as the zone.
// The moments are cut to whole seconds; --to must not be before --from.
struct RangeReading {
    std::optional<site::Span> range;  // whole seconds of UT
    std::string problem;
};
RangeReading readRange(std::optional<std::string_view> from, std::optional<std::string_view> to,
                       const SiteRequest& request, std::int64_t nowSeconds);

// The site's local noon (by its longitude, whatever the zone) of the
// request's night and of the next day, in UT to the second: the span
// searched for the night. request.night and request.site must be set.
site::Span nightSearchSpan(const SiteRequest& request);

// The same for the evening of `date` at the request's site.
site::Span nightSearchSpanOf(const SiteRequest& request, const timekeeping::CivilTime& date);

}  // namespace vantrill::night
