// The zone readers against the C library and against RFC 8536 and POSIX:
// crafted TZif files (tests/data/zones, made by make_zones.py there) read
// through the same code as the system's files, POSIX rules, and the TZ
// variable's forms, each compared with localtime_r in a child process where
// both read the zone, and each refusal named.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "site/moment_text.hpp"
#include "site/posix_zone_rule.hpp"
#include "site/time_zone.hpp"
#include "time/civil_time.hpp"
#include "tools/library_zone.hpp"

namespace vantrill::site {
namespace {

const std::string craftedFolder = std::string(VANTRILL_TEST_DATA_DIR) + "/zones";

std::int64_t ut(int year, int month, int day, int hour, int minute) {
    return timekeeping::secondsOf(timekeeping::CivilTime{year, month, day, hour, minute, 0});
}

// Moments from 1990 to 2060 every five days and a bit (every hour of the
// day comes round), and every quarter hour through the weeks of the
// northern and southern changes of 2024 to 2027.
std::vector<std::int64_t> comparedMoments() {
    std::vector<std::int64_t> moments;
    for (std::int64_t t = ut(1990, 1, 1, 0, 0); t < ut(2060, 1, 1, 0, 0); t += 86400 * 5 + 3607) {
        moments.push_back(t);
    }
    for (int year = 2024; year <= 2027; ++year) {
        for (const int month : {3, 4, 9, 10, 11}) {
            for (std::int64_t t = ut(year, month, 1, 0, 0); t < ut(year, month, 15, 0, 0); t += 900) {
                moments.push_back(t);
            }
        }
    }
    return moments;
}

// The zone's periods agree with the C library's reading of tzValue at
// every compared moment whose UT year is the year of the zone's standard
// time: the C library takes a rule's dates in the year of UT, this reader
// in the year of local time (see the README), and they can differ only
// within hours of the new year.
void expectAgreement(const TimeZone& zone, const std::string& tzValue) {
    std::vector<std::int64_t> moments;
    for (const std::int64_t t : comparedMoments()) {
        const int standard = zone.periodAt(t).offsetSeconds - (zone.periodAt(t).daylight ? 3600 : 0);
        if (timekeeping::civilTimeOf(t).year == timekeeping::civilTimeOf(t + standard).year) {
            moments.push_back(t);
        }
    }
    const std::vector<tools::LibraryPeriod> library = tools::libraryPeriods(tzValue, moments);
    ASSERT_EQ(library.size(), moments.size()) << tzValue;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const ZonePeriod& period = zone.periodAt(moments[i]);
        ASSERT_EQ(period.offsetSeconds, library[i].offsetSeconds) << tzValue << " at " << moments[i];
        ASSERT_EQ(period.daylight, library[i].daylight) << tzValue << " at " << moments[i];
        ASSERT_EQ(period.abbreviation, library[i].abbreviation) << tzValue << " at " << moments[i];
    }
}

TEST(ZoneFiles, CraftedFilesAgreeWithTheCLibrary) {
    // A slim file's changes after its last transition come from its footer:
    // daylight time in July 2025 only through the footer's rule.
    for (const char* name : {"slim_berlin", "version_1", "empty_footer", "zero_length_daylight",
                             "eastmost_offset", "westmost_offset"}) {
        SCOPED_TRACE(name);
        const ZoneReading reading = readZone(name, craftedFolder);
        ASSERT_TRUE(reading.zone) << reading.problem;
        expectAgreement(*reading.zone, ":" + craftedFolder + "/" + name);
    }
    const TimeZone slim = *readZone("slim_berlin", craftedFolder).zone;
    EXPECT_EQ(slim.periodAt(ut(2025, 7, 1, 12, 0)).abbreviation, "CEST");
    EXPECT_EQ(slim.periodAt(ut(2045, 7, 1, 12, 0)).abbreviation, "CEST");
    // Without transitions, the footer's rule holds throughout (RFC 9636);
    // the C library keeps the first standard type (CET) instead.
    const TimeZone footerOnly = *readZone("footer_only", craftedFolder).zone;
    EXPECT_EQ(footerOnly.periodAt(ut(1990, 7, 1, 12, 0)).abbreviation, "CEST");
    EXPECT_EQ(footerOnly.periodAt(ut(2025, 1, 1, 12, 0)).abbreviation, "CET");
    EXPECT_EQ(tools::libraryPeriods(":" + craftedFolder + "/footer_only", {ut(2025, 7, 1, 12, 0)}).at(0).abbreviation,
              "CET");
    // Without a rule, the last transition's type stays.
    EXPECT_EQ(readZone("empty_footer", craftedFolder).zone->periodAt(ut(2025, 7, 1, 12, 0)).abbreviation,
              "CET");
}

TEST(ZoneFiles, EverySystemZoneAgreesWithTheCLibrary) {
    // Every TZif file of the database but the leap-second ("right/") ones,
    // every twenty days and a bit from 1900 to 2100.
    std::vector<std::int64_t> moments;
    for (std::int64_t t = ut(1900, 1, 1, 0, 0); t < ut(2100, 1, 1, 0, 0); t += 86400 * 20 + 3607) {
        moments.push_back(t);
    }
    const std::filesystem::path folder = systemZoneinfoFolder;
    std::size_t zones = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        std::ifstream file(entry.path(), std::ios::binary);
        char magic[4] = {};
        if (!entry.is_regular_file() || name.starts_with("right/") ||
            !file.read(magic, sizeof magic) || std::string_view(magic, 4) != "TZif") {
            continue;
        }
        const ZoneReading reading = readZone(name, folder.string());
        ASSERT_TRUE(reading.zone) << reading.problem;
        const std::vector<tools::LibraryPeriod> library = tools::libraryPeriods(name, moments);
        ASSERT_EQ(library.size(), moments.size()) << name;
        for (std::size_t i = 0; i < moments.size(); ++i) {
            const ZonePeriod& period = reading.zone->periodAt(moments[i]);
            ASSERT_EQ(period.offsetSeconds, library[i].offsetSeconds) << name << " at " << moments[i];
            ASSERT_EQ(period.abbreviation, library[i].abbreviation) << name << " at " << moments[i];
            ASSERT_EQ(period.daylight, library[i].daylight) << name << " at " << moments[i];
        }
        ++zones;
    }
    EXPECT_GT(zones, 400u);
}

TEST(ZoneFiles, RefusesWhatTheFormatRefusesNamingTheFile) {
    struct Refused {
        const char* name;
        const char* problem;  // after "time zone 'NAME': 'PATH' "
    };
    const Refused refused[] = {
        {"footer_unterminated", "has a footer without its closing newline"},
        {"footer_cut", "has a footer without its closing newline"},
        {"footer_missing", "has no footer"},
        {"footer_offset_999_hours", "has a footer that is not a POSIX TZ rule"},
        {"offset_minus_2_31", "has an offset of -2147483648 s, outside -89999..93599 s"},
        {"offset_26_hours", "has an offset of 93600 s, outside -89999..93599 s"},
        {"counts_beyond_the_file", "is cut short: its counts do not fit the file"},
        {"not_tzif", "is not a TZif file"},
    };
    for (const Refused& r : refused) {
        const ZoneReading reading = readZone(r.name, craftedFolder);
        EXPECT_FALSE(reading.zone) << r.name;
        EXPECT_EQ(reading.problem, std::string("time zone '") + r.name + "': '" + craftedFolder + "/" +
                                       r.name + "' " + r.problem);
    }
}

TEST(ZoneFiles, RefusesAFileOverTheLimitBeforeReadingIt) {
    // A sparse file of a gibibyte costs no disk; read whole it would cost a
    // gibibyte of memory.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vantrill-zones-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const std::uintmax_t size : {std::uintmax_t{1} << 30, std::uintmax_t{TzifLimits::largestFile} + 1}) {
        const std::filesystem::path big = folder / "Big";
        {
            std::ofstream create(big);
        }
        std::filesystem::resize_file(big, size);
        const ZoneReading reading = readZone("Big", folder.string());
        EXPECT_FALSE(reading.zone);
        EXPECT_EQ(reading.problem, "time zone 'Big': '" + big.string() +
                                       "' is larger than 1048576 bytes, too large for a zone");
    }
    std::filesystem::remove_all(folder);
}

TEST(PosixRules, AgreeWithTheCLibrary) {
    const char* rules[] = {
        "CET-1CEST,M3.5.0,M10.5.0/3",
        "EST5EDT,M3.2.0,M11.1.0",
        "EST5EDT,M3.2.0/2,M3.2.0/3",     // a daylight period of no length: none
        "EST5EDT,M3.2.0/3,M3.2.0/2",     // ends before it starts: all but an hour
        "AEST-10AEDT,M10.1.0,M4.1.0/3",  // southern
        "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0",
        "NZST-12NZDT,M9.5.0,M4.1.0/3",
        "IST-2IDT,M3.4.4/26,M10.5.0",    // a change time past 24 hours
        "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1",  // change times before midnight
        "XXX3YYY,J60/2,J300/2",
        "XXX3YYY,59/2,299/2",
        "<+0330>-3:30",
        "XXX-24:59:59",
        "XXX+24",
        "<-0130>1:30:00",
        "ABC-1DEF-3:15,M4.1.0/1:30:30,M9.5.6/23:59:59",
    };
    for (const char* text : rules) {
        SCOPED_TRACE(text);
        auto rule = readPosixZoneRule(text);
        ASSERT_TRUE(rule);
        expectAgreement(TimeZone::fromRule(std::move(*rule), text), text);
    }
}

TEST(PosixRules, ADaylightPeriodOfNoLengthIsNoDaylightTime) {
    const PosixZoneRule rule = *readPosixZoneRule("EST5EDT,M3.2.0/2,M3.2.0/3");
    for (const std::int64_t t : {ut(2025, 1, 15, 12, 0), ut(2025, 3, 9, 7, 0), ut(2025, 7, 1, 0, 0)}) {
        EXPECT_EQ(periodUnderRule(rule, t).abbreviation, "EST") << t;
    }
    // RFC 8536's daylight time all year, over the new year too.
    const PosixZoneRule allYear = *readPosixZoneRule("EST5EDT,0/0,J365/25");
    for (const std::int64_t t : {ut(2025, 1, 1, 2, 0), ut(2025, 1, 1, 6, 0), ut(2025, 7, 1, 0, 0),
                                 ut(2025, 12, 31, 23, 0)}) {
        EXPECT_EQ(periodUnderRule(allYear, t).abbreviation, "EDT") << t;
    }
}

TEST(PosixRules, RefusesWhatPosixDoesNotAllow) {
    for (const char* text : {"XXX-999", "XXX-25", "XXX-24:60", "XXX-1:00:60", "EST5EDT4:60,M3.2.0,M11.1.0",
                             "EST5EDT,M3.2.0/168,M11.1.0", "EST5EDT,M3.2.0/2:60,M11.1.0", "<ab>-1",
                             "<a b>-1", "\xff\xfe\xfd-1", "<\xff\xfe\xfd>-1", "AB-1", "<ABC-1", "CET",
                             "CET-1CEST,M3.5.0", "CET-1CEST,M13.5.0,M10.5.0", "CET-1CEST,J0,J10",
                             "CET-1CEST,366,10", "CET-1CEST,M3.5.0,M10.5.0/3x"}) {
        EXPECT_FALSE(readPosixZoneRule(text)) << text;
    }
    EXPECT_EQ(readPosixZoneRule("XXX-24:59:59")->standard.offsetSeconds, 89999);
    EXPECT_EQ(readPosixZoneRule("<a-b>-1")->standard.abbreviation, "a-b");
}

TEST(TzVariable, ReadAsTheCLibraryReadsIt) {
    struct Case {
        std::string tz;
        std::string name;  // of the zone read
        const char* libraryTz;  // what the C library is compared on
    };
    const std::string slim = craftedFolder + "/slim_berlin";
    const Case cases[] = {
        {":/usr/share/zoneinfo/Europe/Berlin", "Europe/Berlin", ":/usr/share/zoneinfo/Europe/Berlin"},
        {"/usr/share/zoneinfo/Europe/Berlin", "Europe/Berlin", "/usr/share/zoneinfo/Europe/Berlin"},
        {":Europe/Berlin", "Europe/Berlin", ":Europe/Berlin"},
        {"Europe/Berlin", "Europe/Berlin", "Europe/Berlin"},
        {"EST5EDT", "EST5EDT", "EST5EDT"},  // the database's file, not the rule
        {":" + slim, slim, nullptr},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "CET-1CEST,M3.5.0,M10.5.0/3", "CET-1CEST,M3.5.0,M10.5.0/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        const SystemZone read = systemZone(c.tz.c_str(), systemZoneinfoFolder, "/nonexistent");
        EXPECT_EQ(read.notice, "");
        EXPECT_EQ(read.zone.name(), c.name);
        expectAgreement(read.zone, c.libraryTz != nullptr ? c.libraryTz : c.tz);
    }
    // /etc/localtime as a link into the database is named after its target.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vantrill-tz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path link = folder / "localtime";
    std::filesystem::create_symlink("/usr/share/zoneinfo/Asia/Kolkata", link);
    const SystemZone linked = systemZone((":" + link.string()).c_str(), systemZoneinfoFolder, "/nonexistent");
    EXPECT_EQ(linked.zone.name(), "Asia/Kolkata");
    EXPECT_EQ(linked.zone.offsetAt(0), 19800);
    EXPECT_EQ(systemZone(nullptr, systemZoneinfoFolder, link.string()).zone.name(), "Asia/Kolkata");
    std::filesystem::remove_all(folder);
}

TEST(TzVariable, SaysSoWhenItFallsBackToUtc) {
    struct Case {
        std::string tz;
        std::string notice;
    };
    const Case cases[] = {
        {":/nonexistent/Berlin", "TZ=':/nonexistent/Berlin': '/nonexistent/Berlin' is not a file; times are in UTC"},
        {"/etc", "TZ='/etc': '/etc' is not a file; times are in UTC"},
        {":" + craftedFolder + "/footer_missing", "TZ=':" + craftedFolder + "/footer_missing': '" + craftedFolder +
                                                      "/footer_missing' has no footer; times are in UTC"},
        {"Nowhere/Zone", "TZ='Nowhere/Zone' is neither a zone of the system's database nor a POSIX TZ "
                         "rule; times are in UTC"},
        {"XXX-999", "TZ='XXX-999' is neither a zone of the system's database nor a POSIX TZ rule; "
                    "times are in UTC"},
        {std::string(100, '9'), "TZ='" + std::string(64, '9') + "...' (100 characters) is neither a "
                                       "zone of the system's database nor a POSIX TZ rule; times are in UTC"},
    };
    for (const Case& c : cases) {
        const SystemZone read = systemZone(c.tz.c_str(), systemZoneinfoFolder, "/nonexistent");
        EXPECT_EQ(read.notice, c.notice);
        EXPECT_EQ(read.zone.name(), "UTC");
        EXPECT_EQ(read.zone.offsetAt(ut(2025, 7, 1, 0, 0)), 0);
        // The C library reads the same as UTC too.
        const auto library = tools::libraryPeriods(c.tz, {ut(2025, 7, 1, 0, 0)});
        ASSERT_EQ(library.size(), 1u);
        EXPECT_EQ(library[0].offsetSeconds, c.tz == "XXX-999" ? 86400 : 0) << c.tz;  // it caps at 24 h
    }
    // Empty, TZ is UTC without a word; unset, a missing /etc/localtime is too.
    EXPECT_EQ(systemZone("", systemZoneinfoFolder, "/nonexistent").notice, "");
    EXPECT_EQ(systemZone(nullptr, systemZoneinfoFolder, "/nonexistent").notice, "");
    EXPECT_EQ(systemZone(nullptr, systemZoneinfoFolder, craftedFolder + "/not_tzif").notice,
              "the system's time zone: '" + craftedFolder + "/not_tzif' is not a TZif file; times are in UTC");
}

TEST(ZoneText, LongTextsAreQuotedShortAndExtremeOffsetsWritten) {
    const ZoneReading reading = readZone(std::string(5000, 'x'), systemZoneinfoFolder);
    EXPECT_EQ(reading.problem, "'" + std::string(64, 'x') + "...' (5000 characters) is not a time zone: "
                               "give a name such as Europe/Berlin, or an offset such as +05:30");
    struct Offset {
        int seconds;
        const char* text;
    };
    for (const Offset& o : {Offset{-2147483647 - 1, "-596523:14"}, Offset{2147483647, "+596523:14"},
                            Offset{-89999, "-24:59"}, Offset{19800, "+05:30"}, Offset{-59, "-00:00"}}) {
        EXPECT_EQ(formatOffset(o.seconds), o.text);
    }
}

}  // namespace
}  // namespace vantrill::site
