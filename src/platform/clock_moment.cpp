#include "platform/clock_moment.hpp"

namespace vantrill::platform {

timekeeping::ClockReading clockReadingOf(ClockMoment moment) {
    using namespace std::chrono;
    const local_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<microseconds> time{moment - day};
    timekeeping::ClockReading reading;
    reading.time.year = static_cast<int>(date.year());
    reading.time.month = static_cast<int>(static_cast<unsigned>(date.month()));
    reading.time.day = static_cast<int>(static_cast<unsigned>(date.day()));
    reading.time.hour = static_cast<int>(time.hours().count());
    reading.time.minute = static_cast<int>(time.minutes().count());
    reading.time.second = static_cast<int>(time.seconds().count());
    reading.fraction = static_cast<double>(time.subseconds().count()) / 1e6;
    return reading;
}

ClockMoment systemUniversalNow() {
    using namespace std::chrono;
    // The system clock counts the seconds of Universal Time since
    // 1970-01-01 00:00, the epoch that local_time shares; leap seconds are
    // not counted, so no reading has a 60th second.
    const auto sinceEpoch = floor<microseconds>(system_clock::now()).time_since_epoch();
    return ClockMoment{sinceEpoch};
}

}  // namespace vantrill::platform
