// A line on a terminal that tells how far a long output has come.
#pragma once

#include <ostream>
#include <string>

#include "moments/ut_moment.hpp"

namespace vantrill::table {


// Writes "<label>: 37% (2031-05-14)" and rewrites it in place, after a
// carriage return, each time the work from `from` to `to` passes another
// whole percent; finish erases it, leaving the cursor where the line began.
// Meant for a terminal only: the caller decides whether there is one.
class ProgressLine {
public:
    ProgressLine(std::ostream& terminal, std::string label, moments::UtMoment from, moments::UtMoment to);

    // The work has come as far as `moment` (moments may repeat; they do
    // not go back).
    void reach(moments::UtMoment moment);

    // Blanks the line out, if one was written.
    void finish();

private:
    std::ostream& terminal_;
    std::string label_;
    moments::UtMoment from_;
    moments::UtMoment to_;
    int percent_ = -1;           // last shown, -1 before the first
    std::size_t shownLength_ = 0;  // characters of the line shown
};

}  // namespace vantrill::table
