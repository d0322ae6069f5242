// Time zones: a fixed offset from UT, or a zone of the system's time zone
// database (TZif files under /usr/share/zoneinfo, read by this code: the C
// library's tzset and localtime_r work through the process-wide TZ
// variable, and GCC 12's <chrono> has no time zone database yet).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "site/posix_zone_rule.hpp"

namespace vantrill::site {

struct ZoneReading;

// What the TZif reader takes: files of at most this size (the system's
// largest are a few kilobytes) and offsets within RFC 8536's range, more
// than -25 hours and less than 26 hours.
struct TzifLimits {
    static constexpr std::size_t largestFile = 1 << 20;
    static constexpr int westmostOffset = -89999;
    static constexpr int eastmostOffset = 93599;
};

class TimeZone {
public:
    // A zone that keeps one offset all the time.
    static TimeZone fixed(int offsetSeconds, std::string name);

    // The zone of a TZif file's bytes (RFC 8536, versions 1 to 4), or what
    // is wrong with them: a bad header, counts that do not fit the bytes,
    // indices out of range, transitions out of order, an offset outside
    // TzifLimits, leap seconds, or (version 2 on) a footer that is missing,
    // lacks its closing newline or is not a POSIX rule. Abbreviations are
    // made printable (printableZoneText).
    static ZoneReading fromTzif(std::string_view bytes, std::string name);

    // The zone of a POSIX TZ rule.
    static TimeZone fromRule(PosixZoneRule rule, std::string name);

    // The name given: "Europe/Berlin", "+05:30", "UTC".
    const std::string& name() const { return name_; }

    // The period (offset, abbreviation) in force at utSeconds.
    const ZonePeriod& periodAt(std::int64_t utSeconds) const;

    // Local time minus UT at utSeconds, in seconds.
    int offsetAt(std::int64_t utSeconds) const { return periodAt(utSeconds).offsetSeconds; }

    // The moments of UT whose local clock reads localSeconds (seconds from
    // 1970-01-01T00:00 of the local clock), earliest first: one, two when
    // the clocks go back over it, none when they skip it.
    std::vector<std::int64_t> momentsReading(std::int64_t localSeconds) const;

private:
    std::string name_;
    std::vector<std::int64_t> transitions_;   // UT seconds, ascending
    std::vector<std::size_t> periodIndices_;  // the period from each transition on
    std::vector<ZonePeriod> periods_;         // the first serves before the first transition
    std::optional<PosixZoneRule> rule_;       // after the last transition
};

struct ZoneReading {
    std::optional<TimeZone> zone;
    std::string problem;  // one line naming what is wrong, when zone is empty
};

// Reads the zone of a TZif file: a regular file of at most
// TzifLimits::largestFile bytes (refused before it is read) holding a TZif
// zone. The problem names the file.
ZoneReading readZoneFile(const std::string& path, std::string name);

// Reads --zone's text: "UTC" or "Z"; an offset "+05:30", "-0330", "+05"
// (within -12:00..+14:00); or the name of a zone in the database under
// zoneinfoFolder, made of letters, digits and "_+-" parts separated by
// single "/" (no "..", no leading "/"), whose file must be a TZif file
// (readZoneFile). Problems quote at most the first 64 characters of text.
ZoneReading readZone(std::string_view text, const std::string& zoneinfoFolder);

struct SystemZone {
    TimeZone zone;
    std::string notice;  // one line when the zone asked for could not be read, else empty
};

// The system's zone, read as the C library reads it. With the TZ variable
// set: empty, UTC; else, after one leading ':', an absolute path is read as
// a zone file (readZoneFile), a zone name as the file of that name under
// zoneinfoFolder, and, failing that, the text as a POSIX rule; failing
// all, UTC with a notice saying why. Without TZ, localtimeFile (UTC when it
// does not exist, UTC with a notice when it is not a zone). tzVariable is
// the variable's value or nullptr. A zone read from a file is named by its
// path after "zoneinfo/", in the link's target when the file is a link,
// made printable (printableZoneText).
SystemZone systemZone(const char* tzVariable, const std::string& zoneinfoFolder,
                      const std::string& localtimeFile);

// The folder of the system's time zone database.
inline constexpr const char* systemZoneinfoFolder = "/usr/share/zoneinfo";
inline constexpr const char* systemLocaltimeFile = "/etc/localtime";

}  // namespace vantrill::site
