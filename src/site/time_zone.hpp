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

class TimeZone {
public:
    // A zone that keeps one offset all the time.
    static TimeZone fixed(int offsetSeconds, std::string name);

    // The zone of a TZif file's bytes; nullopt when they are not one.
    static std::optional<TimeZone> fromTzif(std::string_view bytes, std::string name);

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

// Reads --zone's text: "UTC" or "Z"; an offset "+05:30", "-0330", "+05"
// (within -12:00..+14:00); or the name of a zone in the database under
// zoneinfoFolder, made of letters, digits and "_+-" parts separated by
// single "/" (no "..", no leading "/"), whose file must be a TZif file.
ZoneReading readZone(std::string_view text, const std::string& zoneinfoFolder);

// The system's zone: the TZ variable's value when it is set (":NAME",
// a zone name or a POSIX rule; UTC when it is empty or names neither, as
// the C library reads it), else /etc/localtime, else UTC. tzVariable is the
// variable's value or nullptr.
TimeZone systemZone(const char* tzVariable, const std::string& zoneinfoFolder,
                    const std::string& localtimeFile);

// The folder of the system's time zone database.
inline constexpr const char* systemZoneinfoFolder = "/usr/share/zoneinfo";
inline constexpr const char* systemLocaltimeFile = "/etc/localtime";

}  // namespace vantrill::site
