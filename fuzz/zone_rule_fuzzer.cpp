// The POSIX TZ rule reader on arbitrary text, compared with the C library.
//
// A rule the reader takes is given to the C library as TZ (with TZDIR
// pointing nowhere, so that a text that also names a zone file, as
// "EST5EDT" does, is read as the rule it spells, and a rule without dates
// takes the library's built-in M3.2.0,M11.1.0 rather than a "posixrules"
// file). localtime_r must then give the same offset, daylight flag and
// abbreviation as the reader at every moment checked: noon and midnight UT
// of every tenth day of some years, and a second either side of each
// change the reader finds between them. Moments whose UT year is not the
// year of the zone's standard time are left out: the library takes a
// rule's dates in the year of UT, the reader in the year of local time.
// A fuzzing process runs one input at a time on one thread, so changing
// its TZ is safe.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "site/posix_zone_rule.hpp"
#include "time/civil_time.hpp"

namespace vantrill::fuzzing {
namespace {

void compareAt(const site::PosixZoneRule& rule, std::int64_t t) {
    const site::ZonePeriod& period = site::periodUnderRule(rule, t);
    const int standard = rule.standard.offsetSeconds;
    if (timekeeping::civilTimeOf(t).year != timekeeping::civilTimeOf(t + standard).year) {
        return;
    }
    const std::time_t moment = static_cast<std::time_t>(t);
    std::tm local{};
    require(localtime_r(&moment, &local) != nullptr, "the library reads the moment");
    if (local.tm_gmtoff != period.offsetSeconds || (local.tm_isdst > 0) != period.daylight ||
        period.abbreviation != local.tm_zone) {
        std::fprintf(stderr, "at %lld: reader %d %d %s, library %ld %d %s\n",
                     static_cast<long long>(t), period.offsetSeconds, period.daylight ? 1 : 0,
                     period.abbreviation.c_str(), local.tm_gmtoff, local.tm_isdst, local.tm_zone);
        require(false, "the reader agrees with localtime_r");
    }
}

// The moment of the change between two moments of different periods.
std::int64_t changeBetween(const site::PosixZoneRule& rule, std::int64_t before, std::int64_t after) {
    const site::ZonePeriod* first = &site::periodUnderRule(rule, before);
    while (after - before > 1) {
        const std::int64_t middle = before + (after - before) / 2;
        (&site::periodUnderRule(rule, middle) == first ? before : after) = middle;
    }
    return after;
}

void compareYears(const site::PosixZoneRule& rule) {
    constexpr std::int64_t halfDay = 43200;
    constexpr std::int64_t tenDays = 864000;
    for (const int year : {1970, 2001, 2024, 2025, 2038, 2100}) {
        const std::int64_t start = timekeeping::secondsOf({year, 1, 1, 0, 0, 0});
        const std::int64_t end = timekeeping::secondsOf({year + 1, 1, 1, 0, 0, 0});
        std::int64_t previous = start;
        for (std::int64_t t = start; t < end; t += halfDay) {
            if (&site::periodUnderRule(rule, t) != &site::periodUnderRule(rule, previous)) {
                const std::int64_t change = changeBetween(rule, previous, t);
                compareAt(rule, change - 1);
                compareAt(rule, change);
            }
            if ((t - start) % tenDays < halfDay) {
                compareAt(rule, t);
            }
            previous = t;
        }
    }
}

}  // namespace
}  // namespace vantrill::fuzzing

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZDIR", "/nonexistent-zoneinfo", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrill;
    constexpr std::size_t longestRule = 128;
    if (size > longestRule) {
        return -1;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto rule = site::readPosixZoneRule(text);
    if (!rule || text.find('\0') != text.npos) {
        return 0;  // a NUL would end the text that TZ holds
    }
    setenv("TZ", text.c_str(), 1);
    tzset();
    fuzzing::compareYears(*rule);
    return 0;
}
