/*
 * Keeps one terminal line up to date with the share of a span of time worked through. reach draws
 * when the whole percent has risen, so it can be called for every moment at little cost, and
 * finish blanks what was drawn.
 */
#include "table/progress_line.hpp"

#include <algorithm>

namespace vantrill::table {

namespace {

constexpr int wholeWork = 100;  // percent

int percentDone(moments::UtMoment from, moments::UtMoment to, moments::UtMoment moment) {
    // An empty span counts as complete, which also keeps the divisor below above zero.
    if (to.seconds <= from.seconds) {
        return wholeWork;
    }
    const double done = static_cast<double>(moment.seconds - from.seconds) /
                        static_cast<double>(to.seconds - from.seconds);
    // The cast cuts the fraction off, so 37.9 percent shows as 37.
    return std::clamp(static_cast<int>(done * wholeWork), 0, wholeWork);
}

}  // namespace

ProgressLine::ProgressLine(std::ostream& terminal, std::string label, moments::UtMoment from, moments::UtMoment to)
    : terminal_(terminal), label_(std::move(label)), from_(from), to_(to) {}

void ProgressLine::reach(moments::UtMoment moment) {
    const int percent = percentDone(from_, to_, moment);
    if (percent <= percent_) {
        return;
    }
    percent_ = percent;
    const std::string day = moments::formatUtMoment(std::clamp(moment, from_, to_), false).substr(0, 10);
    const std::string line = label_ + ": " + std::to_string(percent) + "% (" + day + ")";
    terminal_ << '\r' << line;
    // A carriage return erases nothing, so blanks cover the tail of a longer line shown before.
    if (line.size() < shownLength_) {
        terminal_ << std::string(shownLength_ - line.size(), ' ');
    }
    shownLength_ = std::max(shownLength_, line.size());
    terminal_.flush();
}

void ProgressLine::finish() {
    if (shownLength_ > 0) {
        terminal_ << '\r' << std::string(shownLength_, ' ') << '\r';
        terminal_.flush();
        shownLength_ = 0;
    }
}

}  // namespace vantrill::table
