// Time zones read from the system's database, checked against the C
// library's own reading of the same zones (localtime_r, in a child
// process), and the local
// moments of a night across a change of daylight saving time, of a
// half-hour zone and of the date line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "time/civil_time.hpp"
#include "site/moment_text.hpp"
#include "site/time_zone.hpp"
#include "tools/library_zone.hpp"

namespace vantrill::site {
namespace {

// Reports a zone that can't be read with EXPECT, since ASSERT needs a function that returns
// nothing. The test is then already failed, and fixed UTC is handed back so that the caller never
// dereferences an empty reading.
TimeZone zoneNamed(const std::string& name) {
    ZoneReading reading = readZone(name, systemZoneinfoFolder);
    EXPECT_TRUE(reading.zone) << reading.problem;
    return reading.zone ? *reading.zone : TimeZone::fixed(0, "UTC");
}

// Takes the fields as UT, with no zone applied, so the expected moments below do not depend on the
// zone reader under test.
std::int64_t ut(int year, int month, int day, int hour, int minute) {
    return timekeeping::secondsOf(timekeeping::CivilTime{year, month, day, hour, minute, 0});
}

TEST(TimeZone, OffsetsAgreeWithTheCLibraryFrom1900To2300) {
    const char* zones[] = {"Europe/Berlin",   "America/New_York", "Australia/Adelaide",
                           "Asia/Kolkata",    "Asia/Kathmandu",   "Pacific/Apia",
                           "Pacific/Chatham", "America/Santiago", "Africa/Casablanca",
                           "Pacific/Kiritimati", "America/St_Johns", "Europe/Dublin"};
    // The extra 3607 s moves each sample's time of day on by an hour and 7 s, so 24 samples, some
    // 121 days, go once round the clock.
    constexpr std::int64_t step = 86400 * 5 + 3607;  // five days and a bit: every hour of day
    std::vector<std::int64_t> moments;
    for (std::int64_t t = ut(1900, 1, 1, 0, 0); t < ut(2300, 1, 1, 0, 0); t += step) {
        moments.push_back(t);
    }
    // 400 years are 146097 days, which gives 28978 samples; the check keeps the comparison from
    // passing on a list cut short.
    ASSERT_GT(moments.size(), 28900u);
    for (const char* name : zones) {
        const TimeZone zone = zoneNamed(name);
        const std::vector<tools::LibraryPeriod> library = tools::libraryPeriods(name, moments);
        // The loop below indexes both lists together, so their sizes must match first.
        ASSERT_EQ(library.size(), moments.size()) << name;
        for (std::size_t i = 0; i < moments.size(); ++i) {
            // ASSERT stops at the first difference, which names the zone and moment, instead of
            // printing thousands of failures for one wrong period.
            ASSERT_EQ(zone.offsetAt(moments[i]), library[i].offsetSeconds) << name << " at " << moments[i];
        }
    }
}

TEST(TimeZone, ANightAcrossTheChangesOfDaylightSavingTime) {
    const TimeZone berlin = zoneNamed("Europe/Berlin");
    // 2026-03-29: at 01:00 UT the clocks go from 02:00 CET to 03:00 CEST.
    EXPECT_EQ(berlin.periodAt(ut(2026, 3, 29, 0, 59)).abbreviation, "CET");
    // The new period holds from the very second of the change: 00:59 UT is still CET, 01:00 UT is
    // CEST.
    EXPECT_EQ(berlin.periodAt(ut(2026, 3, 29, 1, 0)).abbreviation, "CEST");
    EXPECT_EQ(berlin.offsetAt(ut(2026, 3, 29, 1, 0)), 7200);
    // The clocks go from 02:00 straight to 03:00, so no moment reads 02:30 that night. The reader
    // must refuse it and not shift it to a neighbouring hour.
    const auto skipped = readMomentText("2026-03-29T02:30", berlin, 0);
    EXPECT_FALSE(skipped.read);
    EXPECT_EQ(skipped.problem, "'2026-03-29T02:30' does not exist in Europe/Berlin: the clocks skip it");
    // Both sides of the gap are read with their own offset: 03:30 less two hours is 01:30 UT, and
    // 01:30 less one hour is 00:30 UT. Two hours on the clock are one hour of time.
    EXPECT_EQ(readMomentText("2026-03-29T03:30", berlin, 0).read->moment, ut(2026, 3, 29, 1, 30));
    EXPECT_EQ(readMomentText("2026-03-29T01:30", berlin, 0).read->moment, ut(2026, 3, 29, 0, 30));
    // 2026-10-25: 02:30 comes twice; the earlier, in CEST, is taken.
    EXPECT_EQ(berlin.momentsReading(timekeeping::secondsOf({2026, 10, 25, 2, 30, 0})).size(), 2u);
    // 02:30 is 00:30 UT at +02:00 and 01:30 UT at +01:00, so a result an hour later means the
    // second reading was chosen.
    EXPECT_EQ(readMomentText("2026-10-25T02:30", berlin, 0).read->moment, ut(2026, 10, 25, 0, 30));
    // That night's local day is 25 hours long.
    const auto day = readMomentText("2026-10-25", berlin, 0).read;
    // The day starts at midnight CEST, 22:00 UT on the 24th, and ends at midnight CET, 23:00 UT on
    // the 25th. Adding a fixed 24 hours to the start would end it an hour early.
    EXPECT_EQ(day->moment, ut(2026, 10, 24, 22, 0));
    EXPECT_EQ(*day->dayEnd - day->moment, 25 * 3600);
    // These two moments an hour apart show the same clock time, and only the written offset tells
    // them apart.
    EXPECT_EQ(formatLocal(ut(2026, 10, 25, 0, 30), berlin, false, true), "2026-10-25T02:30+02:00");
    EXPECT_EQ(formatLocal(ut(2026, 10, 25, 1, 30), berlin, false, true), "2026-10-25T02:30+01:00");
}

TEST(TimeZone, HalfHourZonesAndOffsets) {
    const TimeZone kolkata = zoneNamed("Asia/Kolkata");
    EXPECT_EQ(kolkata.offsetAt(ut(2025, 1, 16, 0, 0)), 5 * 3600 + 1800);
    EXPECT_EQ(formatLocal(ut(2025, 1, 16, 16, 0), kolkata, false, true), "2025-01-16T21:30+05:30");
    const TimeZone adelaide = zoneNamed("Australia/Adelaide");
    EXPECT_EQ(adelaide.offsetAt(ut(2025, 1, 16, 0, 0)), 10 * 3600 + 1800);  // ACDT in summer
    EXPECT_EQ(adelaide.offsetAt(ut(2025, 7, 16, 0, 0)), 9 * 3600 + 1800);
    // A zone given as an offset has no changes, so 1950 gets the same 5 * 3600 + 1800 = 19800 s as
    // any other date.
    const TimeZone fixed = *readZone("+05:30", "").zone;
    EXPECT_EQ(fixed.offsetAt(ut(1950, 1, 1, 0, 0)), 19800);
    EXPECT_EQ(readMomentText("2025-01-16T21:30", fixed, 0).read->moment, ut(2025, 1, 16, 16, 0));
    struct Offset {
        const char* text;
        int seconds;
    };
    // The minutes may follow a colon, follow directly or be left out, and the sign covers them
    // too: -03:30 is -(10800 + 1800) = -12600, not -9000. +14 and -12:00 are the ends of the
    // accepted range.
    for (const Offset& o : {Offset{"-03:30", -12600}, Offset{"+0545", 20700}, Offset{"+14", 50400},
                            Offset{"-12:00", -43200}}) {
        ASSERT_TRUE(readZone(o.text, "").zone) << o.text;
        EXPECT_EQ(readZone(o.text, "").zone->offsetAt(0), o.seconds) << o.text;
    }
}

TEST(TimeZone, TheDateLine) {
    // Samoa skipped 2011-12-30: 23:59:59 on the 29th at -10:00 was
    // followed by 00:00 on the 31st at +14:00, at 10:00 UT on the 30th.
    const TimeZone apia = zoneNamed("Pacific/Apia");
    EXPECT_EQ(apia.offsetAt(ut(2011, 12, 30, 9, 59)), -10 * 3600);
    EXPECT_EQ(apia.offsetAt(ut(2011, 12, 30, 10, 0)), 14 * 3600);
    const auto skippedDay = readMomentText("2011-12-30", apia, 0).read;
    // The skipped date still reads as a day, one that starts at the moment of the change and ends
    // there too. Code that takes a day's span must therefore cope with a length of zero.
    EXPECT_EQ(skippedDay->moment, ut(2011, 12, 30, 10, 0));
    EXPECT_EQ(*skippedDay->dayEnd, skippedDay->moment);
    // A clock time within the skipped date is refused, unlike the bare date, because no moment
    // ever showed it.
    EXPECT_FALSE(readMomentText("2011-12-30T12:00", apia, 0).read);
    // Kiritimati and Honolulu share their clock times a day apart.
    const TimeZone kiritimati = zoneNamed("Pacific/Kiritimati");
    const TimeZone honolulu = zoneNamed("Pacific/Honolulu");
    const std::int64_t moment = ut(2025, 1, 16, 8, 0);
    // 08:00 UT plus 14 hours and less 10 hours both read 22:00, on the 16th and the 15th, so the
    // date must follow the offset.
    EXPECT_EQ(formatLocal(moment, kiritimati, false, true), "2025-01-16T22:00+14:00");
    EXPECT_EQ(formatLocal(moment, honolulu, false, true), "2025-01-15T22:00-10:00");
}

TEST(TimeZone, PosixRulesOfTheTzVariable) {
    // With paths that lead nowhere, the rule text alone has to give the answer. Its signs run
    // against the usual ones: CET-1 is an hour ahead of UT. Both changes fall at 01:00 UT, from
    // 02:00 CET in March and 03:00 CEST in October.
    const TimeZone central = systemZone("CET-1CEST,M3.5.0,M10.5.0/3", "/nonexistent", "/nonexistent").zone;
    EXPECT_EQ(central.offsetAt(ut(2026, 3, 29, 0, 59)), 3600);
    EXPECT_EQ(central.offsetAt(ut(2026, 3, 29, 1, 0)), 7200);
    EXPECT_EQ(central.offsetAt(ut(2026, 10, 25, 0, 59)), 7200);
    EXPECT_EQ(central.offsetAt(ut(2026, 10, 25, 1, 0)), 3600);
    // Here daylight time starts in October and ends in April, so it runs over the new year and
    // January must get 11 hours, not 10.
    const TimeZone southern = systemZone("AEST-10AEDT,M10.1.0,M4.1.0/3", "/nonexistent", "/nonexistent").zone;
    EXPECT_EQ(southern.offsetAt(ut(2025, 1, 16, 0, 0)), 11 * 3600);
    EXPECT_EQ(southern.offsetAt(ut(2025, 7, 16, 0, 0)), 10 * 3600);
    // Angle brackets let an abbreviation hold digits and a sign. They are not part of it, and the
    // offset after them keeps the reversed sign, so -5:30 is 19800 s ahead.
    const TimeZone quoted = systemZone("<+0530>-5:30", "/nonexistent", "/nonexistent").zone;
    EXPECT_EQ(quoted.offsetAt(0), 19800);
    EXPECT_EQ(quoted.periodAt(0).abbreviation, "+0530");
    EXPECT_EQ(systemZone(":Asia/Kolkata", systemZoneinfoFolder, "/nonexistent").zone.offsetAt(0), 19800);
    EXPECT_EQ(systemZone(nullptr, "/nonexistent", "/nonexistent").zone.name(), "UTC");
    // Set but empty, or naming nothing, TZ means UTC, as in the C library.
    EXPECT_EQ(systemZone("", systemZoneinfoFolder, "/usr/share/zoneinfo/Asia/Kolkata").zone.offsetAt(0), 0);
    // The last path leads to Kolkata, so a wrong fall back to that file would show as 19800
    // instead of 0.
    EXPECT_EQ(systemZone("Nowhere/Zone", systemZoneinfoFolder, "/usr/share/zoneinfo/Asia/Kolkata")
                  .zone.offsetAt(0), 0);
    // Only an unset TZ, passed as a null pointer, turns to the file of the last path.
    EXPECT_EQ(systemZone(nullptr, systemZoneinfoFolder, "/usr/share/zoneinfo/Asia/Kolkata")
                  .zone.offsetAt(0), 19800);
}

TEST(TimeZone, RefusesNamesOutsideTheDatabaseAndBadOffsets) {
    struct Refusal {
        const char* text;
        const char* problem;
    };
    // The wording depends on where a text fails. A path-like name is refused by its form, a
    // well-formed one such as Europe, a folder of the database, is unknown, and a text that starts
    // with a sign is judged as an offset.
    const Refusal refusals[] = {
        {"../../etc/passwd", "'../../etc/passwd' is not a time zone: give a name such as Europe/Berlin, or an offset such as +05:30"},
        {"/etc/localtime", "'/etc/localtime' is not a time zone: give a name such as Europe/Berlin, or an offset such as +05:30"},
        {"Europe//Berlin", "'Europe//Berlin' is not a time zone: give a name such as Europe/Berlin, or an offset such as +05:30"},
        {"Europe/Nowhere", "unknown time zone 'Europe/Nowhere': give a name such as Europe/Berlin from the system's time zone database, or an offset such as +05:30"},
        {"Europe", "unknown time zone 'Europe': give a name such as Europe/Berlin from the system's time zone database, or an offset such as +05:30"},
        {"+15:00", "'+15:00' is not an offset: give +HH:MM or -HH:MM within -12:00..+14:00, as +05:30"},
        {"+05:3", "'+05:3' is not an offset: give +HH:MM or -HH:MM within -12:00..+14:00, as +05:30"},
        {"+05:60", "'+05:60' is not an offset: give +HH:MM or -HH:MM within -12:00..+14:00, as +05:30"},
        {"zone.tab", "'zone.tab' is not a time zone: give a name such as Europe/Berlin, or an offset such as +05:30"},
    };
    for (const Refusal& refusal : refusals) {
        const ZoneReading reading = readZone(refusal.text, systemZoneinfoFolder);
        EXPECT_FALSE(reading.zone) << refusal.text;
        EXPECT_EQ(reading.problem, refusal.problem);
    }
}

TEST(MomentText, ReadsNowDatesLocalTimesAndOffsets) {
    const TimeZone berlin = zoneNamed("Europe/Berlin");
    constexpr std::int64_t now = 1800000000;
    EXPECT_EQ(readMomentText("now", berlin, now).read->moment, now);
    // An offset in the text wins over the zone passed in: 21:30 less 5:30 is 16:00 UT, whatever
    // Berlin's clocks say.
    EXPECT_EQ(readMomentText("2025-01-16T21:30+05:30", berlin, 0).read->moment, ut(2025, 1, 16, 16, 0));
    EXPECT_EQ(readMomentText("2025-01-16T21:30:15Z", berlin, 0).read->moment,
              ut(2025, 1, 16, 21, 30) + 15);
    // A negative offset is added to reach UT: 21:30 plus 3:30 is 25:00, which carries into the
    // 17th.
    EXPECT_EQ(readMomentText("2025-01-16T21:30-0330", berlin, 0).read->moment, ut(2025, 1, 17, 1, 0));
    const auto day = readMomentText("2025-01-16", berlin, 0).read;
    EXPECT_EQ(day->moment, ut(2025, 1, 15, 23, 0));
    EXPECT_EQ(*day->dayEnd, ut(2025, 1, 16, 23, 0));
    // Year 0 is a valid year here, 719528 days before 1970, so moments may be far below zero.
    EXPECT_EQ(readMomentText("0000-01-01T00:00Z", berlin, 0).read->moment, -62167219200);
    // Nothing is rolled over or guessed: 24:00 is not taken as the next midnight, nor 29 February
    // 2025 as 1 March. Single-digit months, an unfinished time and a space for the T are refused
    // as well.
    for (const char* bad : {"2025-02-29", "2025-13-01", "2025-01-16T24:00", "2025-01-16T21:60",
                            "2025-01-16T21:30+15:00", "2025-01-16T21:30CET", "yesterday",
                            "2025-1-16", "2025-01-16T", "2025-01-16 21:30"}) {
        const auto reading = readMomentText(bad, berlin, 0);
        EXPECT_FALSE(reading.read) << bad;
        EXPECT_FALSE(reading.problem.empty()) << bad;
    }
}

}  // namespace
}  // namespace vantrill::site
