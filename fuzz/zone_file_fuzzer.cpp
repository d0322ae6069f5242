// The TZif reader on arbitrary bytes, read as a zone file's bytes are.
//
// A zone it takes must hold what the reader promises: every offset within
// RFC 8536's range and its text written without overflow, and the moments
// that read a local clock time each reading it back. The moments asked
// about run from the year 1900 to 2100, where the transitions of real
// files and the rules of their footers lie, and past both ends of the
// transitions the input gives.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.hpp"
#include "site/moment_text.hpp"
#include "site/time_zone.hpp"

namespace vantrill::fuzzing {
namespace {

constexpr std::int64_t year1900 = -2208988800;
constexpr std::int64_t year2100 = 4102444800;

void checkZone(const site::TimeZone& zone) {
    constexpr std::int64_t step = 86400 * 97 + 3599;  // a quarter year and a bit
    for (std::int64_t t = year1900; t < year2100; t += step) {
        const site::ZonePeriod& period = zone.periodAt(t);
        require(period.offsetSeconds >= site::TzifLimits::westmostOffset &&
                    period.offsetSeconds <= site::TzifLimits::eastmostOffset,
                "an offset within RFC 8536's range");
        require(site::formatOffset(period.offsetSeconds).size() == 6, "an offset written as +HH:MM");
        const std::int64_t local = t + period.offsetSeconds;
        for (const std::int64_t moment : zone.momentsReading(local)) {
            require(moment + zone.offsetAt(moment) == local, "a moment reading its local time");
        }
        require(site::formatLocal(t, zone, true, true).size() == 25, "a local time of fixed width");
    }
}

}  // namespace
}  // namespace vantrill::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrill;
    if (size > site::TzifLimits::largestFile) {
        return -1;  // refused before reading, by readZoneFile
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const site::ZoneReading reading = site::TimeZone::fromTzif(bytes, "fuzz");
    fuzzing::require(reading.zone.has_value() == reading.problem.empty(),
                     "a zone or a problem, not both");
    if (reading.zone) {
        fuzzing::checkZone(*reading.zone);
    }
    return 0;
}
