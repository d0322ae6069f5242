// Reading and writing moments as a person at a site gives and reads them:
// "now", a date alone, a local clock time, or a time with its offset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "site/time_zone.hpp"

namespace vantrill::site {

struct MomentText {
    std::int64_t moment = 0;               // UT seconds from 1970
    std::optional<std::int64_t> dayEnd;    // for a date alone: the start of the next local day
};

struct MomentTextReading {
    std::optional<MomentText> read;
    std::string problem;  // one line naming what is wrong, when read is empty
};

// Reads "now" (nowSeconds); "YYYY-MM-DD" (the start of that day in the
// zone, and the start of the next as dayEnd); "YYYY-MM-DDTHH:MM[:SS]"
// local to the zone, or followed by "Z" or an
// offset "+HH:MM", "-HHMM", "+HH" for that offset ("t" and "z" may stand
// for "T" and "Z"). Years 0..9999, every
// field within the calendar. A local time that the clocks skip is refused;
// one that they pass twice is the earlier moment. A day starting in a
// skipped hour starts when the clocks jump.
MomentTextReading readMomentText(std::string_view text, const TimeZone& zone,
                                 std::int64_t nowSeconds);

// The moment the zone's clock reads localSeconds: the earlier of two, or,
// when the clocks skip that reading, the moment they jump.
std::int64_t momentAtLocalClock(std::int64_t localSeconds, const TimeZone& zone);

// The local date and time of utSeconds in the zone: "2025-01-16T21:30"
// (with ":SS" when withSeconds), then the offset "+01:00" when withOffset.
std::string formatLocal(std::int64_t utSeconds, const TimeZone& zone, bool withSeconds,
                        bool withOffset);

// The offset "+05:30" of local time minus UT.
std::string formatOffset(int offsetSeconds);

}  // namespace vantrill::site
