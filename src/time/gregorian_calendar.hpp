// The proleptic Gregorian calendar of the clock and of the tables' moments,
// counted in days from 1970-01-01. Not the model's own calendar roll-over
// (calendar_rollover.hpp), whose leap years are every fourth one.
#pragma once

#include <cstdint>

namespace vantrill::timekeeping {

struct GregorianDate {
    std::int64_t year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

// Every fourth year, but not the hundredth unless it is the four-hundredth.
bool isGregorianLeapYear(std::int64_t year);

// The days of the month (1..12) in the year: 28 to 31.
int daysInGregorianMonth(std::int64_t year, int month);

// Days from 1970-01-01 to the date, negative before it; any year, month
// 1..12, day 1..31 (not checked against the month's length).
std::int64_t daysFromCivil(std::int64_t year, int month, int day);

// The date so many days from 1970-01-01 (before it for a negative count).
GregorianDate civilFromDays(std::int64_t days);

}  // namespace vantrill::timekeeping
