/*
 * Works out the geometry of the tracker chart in pixels. The constructor picks one of two layouts
 * from the length of the range and fixes the scales, the number of panels and the overall size;
 * the other methods only read these. A caller finds a moment's panel with panelOf, gets its place
 * from panel and passes that to point for the coordinates.
 */
#include "table/chart_layout.hpp"

#include <algorithm>
#include <cassert>

namespace vantrill::table {

namespace {

// Scales of the single tall column: a panel is 9 diameters x 80 = 720 pixels wide, and two days
// are 48 x 40 = 1920 pixels high.
struct ColumnScale {
    static constexpr double pixelsPerHour = 40;
    static constexpr double pixelsPerDiameter = 80;
};

// Scales of the day panels: each is 9 x 18 = 162 pixels wide and 24 x 14 = 336 pixels high.
struct DayScale {
    static constexpr double pixelsPerHour = 14;
    static constexpr double pixelsPerDiameter = 18;
};

constexpr std::int64_t secondsPerDay = timekeeping::CivilLimits::secondsPerDay;
constexpr double secondsPerHour = timekeeping::CivilLimits::secondsPerHour;

// Rounds down, also before 1970: division truncates towards zero, so second -1 gives quotient 0
// and remainder -1, hence day -1.
std::int64_t dayOf(moments::UtMoment moment) {
    const std::int64_t quotient = moment.seconds / secondsPerDay;
    return moment.seconds % secondsPerDay < 0 ? quotient - 1 : quotient;
}

}  // namespace

// Members are initialised in the order the class declares them, so byDay_ must stay declared
// before the two scales that read it.
ChartLayout::ChartLayout(moments::UtMoment from, moments::UtMoment to)
    : from_(from),
      to_(to),
      byDay_(to.seconds - from.seconds > longestColumnSeconds),
      pixelsPerDiameter_(byDay_ ? DayScale::pixelsPerDiameter : ColumnScale::pixelsPerDiameter),
      pixelsPerHour_(byDay_ ? DayScale::pixelsPerHour : ColumnScale::pixelsPerHour) {
    assert(from <= to);
    if (!byDay_) {
        width_ = ChartMargins::columnLeft + panelWidth() + ChartMargins::right;
        height_ = ChartMargins::top + (to.seconds - from.seconds) / secondsPerHour * pixelsPerHour_ +
                  ChartMargins::bottom;
        return;
    }
    // A range that ends at a midnight ends with the day before it: the
    // midnight is drawn at the foot of that day's panel.
    const bool endsAtMidnight = to.seconds % secondsPerDay == 0;
    firstDay_ = dayOf(from);
    // From 0 h of day 10 to 0 h of day 13 gives 13 - 1 - 10 + 1 = 3 panels. If both ends are the
    // same moment, byDay_ is false and this is not reached.
    panelCount_ = dayOf(to) - (endsAtMidnight ? 1 : 0) - firstDay_ + 1;
    const std::int64_t columns = std::min<std::int64_t>(panelCount_, daysPerRow);
    // Rounds up: 8 days take (8 + 6) / 7 = 2 rows, the first of them 7 panels wide.
    const std::int64_t rows = (panelCount_ + daysPerRow - 1) / daysPerRow;
    const double rowHeight = ChartMargins::dayHeading + 24 * pixelsPerHour_ + ChartMargins::rowGap;
    width_ = ChartMargins::dayLeft + static_cast<double>(columns) * panelWidth() +
             static_cast<double>(columns - 1) * ChartMargins::dayGap + ChartMargins::right;
    height_ = ChartMargins::top + static_cast<double>(rows) * rowHeight + ChartMargins::bottom;
}

ChartPanel ChartLayout::panel(std::int64_t index) const {
    assert(index >= 0 && index < panelCount_);
    ChartPanel panel;
    if (!byDay_) {
        panel.first = from_;
        panel.last = to_;
        panel.origin = from_;
        panel.left = ChartMargins::columnLeft;
        panel.top = ChartMargins::top;
        panel.height = (to_.seconds - from_.seconds) / secondsPerHour * pixelsPerHour_;
        return panel;
    }
    const moments::UtMoment dayStart{(firstDay_ + index) * secondsPerDay};
    panel.origin = dayStart;
    // The first and last days are cut to the range, while origin stays at 0 h so that the hours
    // line up across a row.
    panel.first = std::max(from_, dayStart);
    panel.last = std::min(to_, moments::UtMoment{dayStart.seconds + secondsPerDay});
    // Must equal the row height in the constructor, or the rows no longer fit the chart's height.
    const double rowHeight = ChartMargins::dayHeading + 24 * pixelsPerHour_ + ChartMargins::rowGap;
    const auto column = static_cast<double>(index % daysPerRow);
    const auto row = static_cast<double>(index / daysPerRow);
    panel.left = ChartMargins::dayLeft + column * (panelWidth() + ChartMargins::dayGap);
    panel.top = ChartMargins::top + row * rowHeight + ChartMargins::dayHeading;
    panel.height = 24 * pixelsPerHour_;
    return panel;
}

std::int64_t ChartLayout::panelOf(moments::UtMoment moment) const {
    if (!byDay_) {
        return 0;
    }
    // The clamp puts a midnight that ends the range into the last panel, where point places it at
    // the bottom edge.
    return std::clamp<std::int64_t>(dayOf(moment) - firstDay_, 0, panelCount_ - 1);
}

ChartPoint ChartLayout::point(const ChartPanel& panel, moments::UtMoment moment,
                              double offsetDiameters) const {
    // The centre line lies halfway across the panel; x grows with the offset, so east is to the
    // right.
    const double centre = panel.left + halfWidthDiameters * pixelsPerDiameter_;
    return ChartPoint{centre + offsetDiameters * pixelsPerDiameter_,
                      panel.top + (moment.seconds - panel.origin.seconds) / secondsPerHour *
                                      pixelsPerHour_};
}

}  // namespace vantrill::table
