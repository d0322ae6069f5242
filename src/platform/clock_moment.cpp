#include "platform/clock_moment.hpp"

namespace vantrill::platform {

text::ClockReading clockReadingOf(ClockMoment moment) {
    using namespace std::chrono;
    const local_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<microseconds> time{moment - day};
    text::ClockReading reading;
    reading.year = static_cast<int>(date.year());
    reading.month = static_cast<int>(static_cast<unsigned>(date.month()));
    reading.day = static_cast<int>(static_cast<unsigned>(date.day()));
    reading.hour = static_cast<int>(time.hours().count());
    reading.minute = static_cast<int>(time.minutes().count());
    reading.second = static_cast<double>(time.seconds().count()) +
                     static_cast<double>(time.subseconds().count()) / 1e6;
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
