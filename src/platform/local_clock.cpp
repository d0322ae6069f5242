/*
 * Reads the system's clock as local calendar time and splits such a moment into the fields of a
 * reading. The time zone is applied once, by localtime_r; from then on the moment is plain
 * calendar arithmetic.
 */
#include "platform/local_clock.hpp"

#include <ctime>

namespace vantrill::platform {

text::LocalDateTime localDateTimeOf(LocalMoment moment) {
    using namespace std::chrono;
    // floor rather than a truncating cast, so a moment before 1970 still falls on its own day and
    // the time of day is never negative.
    const local_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<microseconds> time{moment - day};
    text::LocalDateTime reading;
    reading.year = static_cast<int>(date.year());
    reading.month = static_cast<int>(static_cast<unsigned>(date.month()));
    reading.day = static_cast<int>(static_cast<unsigned>(date.day()));
    reading.hour = static_cast<int>(time.hours().count());
    reading.minute = static_cast<int>(time.minutes().count());
    reading.second = static_cast<double>(time.seconds().count()) +
                     static_cast<double>(time.subseconds().count()) / 1e6;
    return reading;
}

LocalMoment systemLocalNow() {
    using namespace std::chrono;
    timespec now{};
    // One reading supplies both the whole seconds and the nanoseconds, so the fraction added below
    // belongs to the same second.
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    // tm_sec may be 60 in a leap second; it simply carries into the next minute.
    return local_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec} +
           duration_cast<microseconds>(nanoseconds{now.tv_nsec});
}

}  // namespace vantrill::platform
