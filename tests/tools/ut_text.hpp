// A UT moment written out, for the tests' own moments: "YYYY-MM-DDTHH:MM",
// with ":SS" and a "Z" if wanted. The text must be such a moment (an
// assertion otherwise); what users type is read by site::readMomentText.
#pragma once

#include <cassert>
#include <cstdio>
#include <string>
#include <string_view>

#include "moments/ut_moment.hpp"
#include "time/civil_time.hpp"

namespace vantrill::testing {

inline moments::UtMoment utMomentOf(std::string_view text) {
    timekeeping::CivilTime time;
    int consumed = 0;
    const std::string copy(text);
    const int fields = std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &time.year, &time.month,
                                   &time.day, &time.hour, &time.minute, &consumed);
    assert(fields == 5);
    std::string_view rest = text.substr(static_cast<std::size_t>(consumed));
    if (rest.size() >= 3 && rest[0] == ':') {
        time.second = (rest[1] - '0') * 10 + (rest[2] - '0');
        rest.remove_prefix(3);
    }
    assert(rest.empty() || rest == "Z");
    (void)fields;
    return moments::UtMoment{timekeeping::secondsOf(time)};
}

}  // namespace vantrill::testing
