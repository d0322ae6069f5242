// The site options of vantrill-table: the site, the zone, the night and
// its limits, and the range of --from and --to read in the zone.
#include <gtest/gtest.h>

#include <string>

#include "night/site_request.hpp"
#include "time/civil_time.hpp"

namespace vantrill::night {
namespace {

// Gives the UT moment in whole seconds. The tests cast it to double where it is compared with the
// ends of a span or range.
std::int64_t ut(int year, int month, int day, int hour, int minute) {
    return timekeeping::secondsOf({year, month, day, hour, minute, 0});
}

// Reads texts that are expected to be good, with UTC as the system's zone. `now` matters only to
// texts with a relative word such as tonight, so the others leave it at 0. A refusal is recorded
// as a failure and gives an empty request instead of dereferencing a missing one.
SiteRequest read(const SiteOptionTexts& texts, std::int64_t now = 0) {
    const SiteRequestReading reading = readSiteRequest(texts, SiteContext{"UTC", now});
    EXPECT_TRUE(reading.request) << reading.problem;
    return reading.request ? *reading.request : SiteRequest{};
}

TEST(SiteRequest, RefusesBadSitesZonesLimitsAndNights) {
    struct Refusal {
        SiteOptionTexts texts;
        std::string problem;
    };
    // Static storage lets the captureless lambda below name it, and keeps the characters alive for
    // the view that the texts hold. Its message quotes the first 64 characters and tells the full
    // length.
    static const std::string longZone(5000, 'z');
    SiteOptionTexts base;
    base.site = "52.52,13.40";
    // Each call changes a fresh copy of a valid request, so a refusal can come only from what the
    // case itself changes.
    const auto with = [&base](auto change) {
        SiteOptionTexts texts = base;
        change(texts);
        return texts;
    };
    // The cases that need a missing site build their texts from nothing, as the base has one. The
    // last nights are refused for where they end: at longitude -180 noon is 12 hours behind UT, so
    // the night of 9999-12-30 starts at 00:00 UT on the 31st and ends 24 hours later, in the year
    // 10000.
    const Refusal refusals[] = {
        {with([](auto& t) { t.site = "91,0"; }), "--site: latitude 91 is outside -90..90 degrees"},
        {with([](auto& t) { t.site = "52.5"; }), "--site: '52.5' is not a site: give the latitude and longitude in degrees and the height in metres if you like, as 52.52,13.405,34 or \"52.52N 13.405E 34m\" or \"52\u00b031'N, 13\u00b024'E\""},
        {with([](auto& t) { t.site = "52.5,13.4,x"; }), "--site: '52.5,13.4,x' is not a site: give the latitude and longitude in degrees and the height in metres if you like, as 52.52,13.405,34 or \"52.52N 13.405E 34m\" or \"52\u00b031'N, 13\u00b024'E\""},
        {with([](auto& t) { t.site = "0,181"; }), "--site: longitude 181 is outside -180..180 degrees"},
        {with([](auto& t) { t.site = "0,0,20000"; }), "--site: height 20000 is outside -500..10000 metres"},
        {with([](auto& t) { t.zone = "Mars/Olympus_Mons"; }), "--zone: unknown time zone 'Mars/Olympus_Mons': give a name such as Europe/Berlin from the system's time zone database, or an offset such as +05:30"},
        {with([](auto& t) { t.zone = "Europe/Berln"; }), "--zone: unknown time zone 'Europe/Berln': did you mean Europe/Berlin? (a name from the system's time zone database, or an offset such as +05:30)"},
        {with([](auto& t) { t.zone = "Sydney"; }), "--zone: unknown time zone 'Sydney': did you mean Australia/Sydney? (a name from the system's time zone database, or an offset such as +05:30)"},
        {with([](auto& t) { t.zone = "../../etc/shadow"; }), "--zone: '../../etc/shadow' is not a time zone: give a name such as Europe/Berlin, or an offset such as +05:30"},
        {with([](auto& t) { t.minAltitude = "95"; }), "--min-altitude: '95' is not an altitude of 0 to 90 degrees"},
        {with([](auto& t) { t.minAltitude = "+-20"; }), "--min-altitude: '+-20' is not an altitude of 0 to 90 degrees"},
        {with([](auto& t) { t.minAltitude = "++20"; }), "--min-altitude: '++20' is not an altitude of 0 to 90 degrees"},
        {with([](auto& t) { t.zone = std::string_view(longZone); }), "--zone: '" + std::string(64, 'z') + "...' (5000 characters) is not a time zone: give a name such as Europe/Berlin, or an offset such as +05:30"},
        {with([](auto& t) { t.sunBelow = "-30"; }), "--sun-below: '-30' is not an altitude of -18 to 0 degrees"},
        {with([](auto& t) { t.night = "2025-01-16T20:00"; }), "--night: '2025-01-16T20:00' is not a date: give YYYY-MM-DD (the evening's at the site), today, tonight or tomorrow"},
        {with([](auto& t) { t.night = "2025-13-01"; }), "--night: '2025-13-01' has no month 13"},
        {with([](auto& t) { t.night = "2025-02-30"; }), "--night: '2025-02-30' has no day 30 in its month"},
        {[] { SiteOptionTexts t; t.night = "tonight"; return t; }(), "--night needs --site LAT,LON[,HEIGHT]"},
        {with([](auto& t) { t.night = "9999-12-31"; }), "--night: the night of 9999-12-31 reaches outside the years 0 to 9999 (UT)"},
        {with([](auto& t) { t.site = "0,-180"; t.night = "9999-12-30"; }), "--night: the night of 9999-12-30 reaches outside the years 0 to 9999 (UT)"},
        {[] { SiteOptionTexts t; t.all = true; return t; }(), "--all needs --site LAT,LON[,HEIGHT]"},
    };
    for (const Refusal& refusal : refusals) {
        const SiteRequestReading reading = readSiteRequest(refusal.texts, SiteContext{"UTC", 0});
        // The problem is streamed as the label, so that a text wrongly accepted can be told from
        // the others in the table.
        EXPECT_FALSE(reading.request) << refusal.problem;
        EXPECT_EQ(reading.problem, refusal.problem);
    }
}

TEST(SiteRequest, ReadsTheSiteTheZoneAndTheNight) {
    SiteOptionTexts texts;
    texts.site = "-33.87,151.21,40";
    texts.zone = "Australia/Sydney";
    texts.night = "2025-01-16";
    texts.minAltitude = "30";
    texts.sunBelow = "-18";
    const SiteRequest request = read(texts);
    EXPECT_DOUBLE_EQ(request.site->latitude, -33.87);
    EXPECT_DOUBLE_EQ(request.site->height, 40);
    EXPECT_EQ(request.zone->name(), "Australia/Sydney");
    EXPECT_EQ(request.night->day, 16);
    EXPECT_EQ(request.minAltitude, 30);
    EXPECT_EQ(request.sunBelow, -18);
    // Signed as --site's figures may be.
    texts.minAltitude = "+20";
    // The minus sign is needed: the Sun's limit is an altitude from -18 to 0 degrees, while the
    // lowest altitude for --min-altitude is 0.
    texts.sunBelow = "-6";
    EXPECT_EQ(read(texts).minAltitude, 20);
    // Noon to noon of the site: 151.21 degrees east is 10 h 04 min 50 s
    // ahead of UT, whatever the zone.
    EXPECT_EQ(nightSearchSpan(request).from, double(ut(2025, 1, 16, 1, 55) + 10));
    // The first night of the calendar: at 180 degrees east its noon is
    // the first second of the year 0.
    SiteOptionTexts first;
    first.site = "0,180";
    first.night = "0000-01-01";
    // 180 degrees make 12 hours, so noon at the site is 00:00 UT of the same date. The earliest
    // possible start is therefore accepted, not refused as outside the years.
    EXPECT_EQ(nightSearchSpan(read(first)).from, double(ut(0, 1, 1, 0, 0)));
    // A zone typed in another case is the database's.
    SiteOptionTexts lower = texts;
    lower.zone = "australia/sydney";
    EXPECT_EQ(read(lower).zone->name(), "Australia/Sydney");
    // Without --zone a site takes the system's zone (here TZ=UTC).
    SiteOptionTexts bare;
    bare.site = "52.52,13.40";
    // The zone is there although no --zone was given; it comes from the context that read()
    // passes.
    EXPECT_EQ(read(bare).zone->offsetAt(0), 0);
}

// The moments are in UT, and Berlin is one hour ahead of it in January. The date of the night
// changes after sunrise and not at midnight, so 03:00 and 09:00 on the same calendar day give
// different nights.
TEST(SiteRequest, TonightIsTheNightInProgressOrTheComingOne) {
    SiteOptionTexts texts;
    texts.site = "52.52,13.405";
    texts.zone = "Europe/Berlin";
    texts.night = "tonight";
    // 03:00 local on the 17th: the night of the 16th is still on.
    EXPECT_EQ(read(texts, ut(2025, 1, 17, 2, 0)).night->day, 16);
    // 09:00 local, after sunrise: the coming night, of the 17th.
    EXPECT_EQ(read(texts, ut(2025, 1, 17, 8, 0)).night->day, 17);
    // 21:00 local: this evening's.
    EXPECT_EQ(read(texts, ut(2025, 1, 17, 20, 0)).night->day, 17);
}

TEST(SiteRequest, TodayAndTomorrowAreTheSitesDates) {
    SiteOptionTexts texts;
    texts.site = "-33.87,151.21";  // 10 h 05 min ahead of UT by the Sun
    // The zone is UTC on purpose: its date at 20:00 UT is still the 16th, so the expected 17th can
    // only come from the site's own solar time, 06:05 on the next day.
    texts.zone = "UTC";
    texts.night = "today";
    // 2025-01-16T20:00 UT is already the 17th in Sydney.
    EXPECT_EQ(read(texts, ut(2025, 1, 16, 20, 0)).night->day, 17);
    texts.night = "tomorrow";
    EXPECT_EQ(read(texts, ut(2025, 1, 16, 20, 0)).night->day, 18);
    // At 06:00 Sydney (19:55 UT) the night of the 16th is ending: tonight
    // is still that one, today is the 17th's.
    texts.night = "tonight";
    // 18:00 UT is 04:05 on the 17th by the site's Sun, still before sunrise, so the night that
    // began on the 16th is the one in progress.
    EXPECT_EQ(read(texts, ut(2025, 1, 16, 18, 0)).night->day, 16);
}

// No --zone is given, so the system's zone is measured against the site's mean solar time. A note
// is wanted only when the two are far apart.
TEST(SiteRequest, AZoneFarFromTheSiteIsNamed) {
    struct Case {
        const char* name;
        const char* site;
        const char* tz;
        bool noted;
    };
    // A degree of longitude is 4 minutes: Sydney's 151.21 degrees put it about 605 minutes from
    // UTC, which is noted, while Berlin's 13.405 make about 54 minutes, which is not.
    const Case cases[] = {
        {"Sydney on a UTC machine", "-33.87,151.21", "UTC", true},
        {"Berlin on a UTC machine: 54 min", "52.52,13.405", "UTC", false},
        {"Madrid in CET: 2 h 45 min in winter", "40.4,-3.7", "Europe/Madrid", false},
        {"Honolulu on a Berlin machine", "21.3,-157.86", "Europe/Berlin", true},
    };
    for (const Case& c : cases) {
        SiteOptionTexts texts;
        texts.site = c.site;
        texts.night = "2025-01-16";
        const SiteRequestReading reading = readSiteRequest(texts, SiteContext{c.tz, 0});
        ASSERT_TRUE(reading.request) << c.name;
        EXPECT_EQ(reading.request->offsetsShown, c.noted) << c.name;
        // The note and the offsets go together: when local times carry their offsets the user is
        // told why, and otherwise there is no note.
        EXPECT_EQ(reading.request->zoneNote.empty(), !c.noted) << c.name;
    }
    SiteOptionTexts sydney;
    sydney.site = "-33.87,151.21";
    // 151.21 degrees make 604.84 minutes, shown to the nearest minute as 10 h 05 min.
    EXPECT_EQ(read(sydney).zoneNote,
              "the system's time zone UTC (+00:00) is 10 h 05 min from the site's mean solar time "
              "(+10:05): every local time carries its offset; --zone chooses the zone");
    // A zone given is never questioned.
    sydney.zone = "UTC";
    // It is the very zone that drew the note above; only its being given by name makes the
    // difference.
    EXPECT_TRUE(read(sydney).zoneNote.empty());
}

TEST(SiteRequest, RangesInTheZone) {
    SiteOptionTexts texts;
    texts.zone = "Asia/Kolkata";
    const SiteRequest kolkata = read(texts);
    // A date alone as --from, with no --to, stands for that whole day in the zone. Kolkata is 5 h
    // 30 min ahead of UT, so its 16 January runs from 18:30 UT on the 15th to 18:30 UT on the
    // 16th.
    const RangeReading day = readRange("2025-01-16", std::nullopt, kolkata, 0);
    ASSERT_TRUE(day.range) << day.problem;
    EXPECT_EQ(day.range->from, double(ut(2025, 1, 15, 18, 30)));
    EXPECT_EQ(day.range->to, double(ut(2025, 1, 16, 18, 30)));
    // The two ends are read by different rules: a time of day is that moment, here 16:00 UT, while
    // a date as --to takes in the whole of its day and so ends at the midnight after it.
    const RangeReading local = readRange("2025-01-16T21:30", "2025-01-17", kolkata, 0);
    EXPECT_EQ(local.range->from, double(ut(2025, 1, 16, 16, 0)));
    EXPECT_EQ(local.range->to, double(ut(2025, 1, 17, 18, 30)));
    // Without a zone a bare time is UT, and offsets, dates and now work.
    const SiteRequest none;
    // 22:30 at +01:00 is 21:30 UT, the same moment as --from, so a range of no length between two
    // given times is accepted.
    EXPECT_EQ(readRange("2025-01-16T21:30", "2025-01-16T22:30+01:00", none, 0).range->to,
              double(ut(2025, 1, 16, 21, 30)));
    EXPECT_EQ(readRange("now", "2025-01-17", none, ut(2025, 1, 16, 5, 0)).range->from,
              double(ut(2025, 1, 16, 5, 0)));
    // The day would end at the first second of the year 10000, which is out of range, so the end
    // is held at 23:59:59.
    EXPECT_EQ(readRange("9999-12-31", std::nullopt, none, 0).range->to,
              double(ut(9999, 12, 31, 23, 59) + 59));
    // Only a date has an end of its own; after a time of day the last moment has to be given.
    EXPECT_EQ(readRange("2025-01-16T21:30", std::nullopt, none, 0).problem,
              "--to is missing: give the last moment, as --to 2025-01-17T00:00");
    EXPECT_EQ(readRange("2025-01-16T21:30", "2025-01-16T21:00", none, 0).problem,
              "--to 2025-01-16T21:00 is before --from 2025-01-16T21:30");
    // A date alone as --to ends where its day ends: at or before --from is
    // before it, in a zone or in UT.
    for (const SiteRequest* zone : {&kolkata, &none}) {
        EXPECT_EQ(readRange("2025-01-17", "2025-01-16", *zone, 0).problem,
                  "--to 2025-01-16 is before --from 2025-01-17");
        // The 16th ends at the midnight where --from begins, so nothing of that day is left. Equal
        // ends are refused here, unlike those of two given times.
        EXPECT_EQ(readRange("2025-01-17T00:00", "2025-01-16", *zone, 0).problem,
                  "--to 2025-01-16 is before --from 2025-01-17T00:00");
        // From 23:59 to the end of the same day one minute remains, so this is the narrow case
        // that must still pass.
        EXPECT_TRUE(readRange("2025-01-16T23:59", "2025-01-16", *zone, 0).range);
        EXPECT_TRUE(readRange("2025-01-16", "2025-01-16", *zone, 0).range);
    }
    // Midnight at +01:00 is 23:00 UT of the day before, which falls before the year 0. The limit
    // is applied after the offset, not to the year as typed.
    EXPECT_EQ(readRange("0000-01-01T00:00+01:00", "2025-01-16", none, 0).problem,
              "the moments must lie within the years 0 to 9999 (UT)");
}

}  // namespace
}  // namespace vantrill::night
