// Where the tracker chart puts a moment and an offset: one tall column for a
// range of up to two days, one panel per UT day, a week to a row, beyond.
#pragma once

#include <cstdint>

#include "moments/ut_moment.hpp"

namespace vantrill::table {


struct ChartPoint {
    double x = 0;  // pixels from the left
    double y = 0;  // pixels from the top
};

// One panel: the moments it shows and where its time axis lies.
struct ChartPanel {
    moments::UtMoment first;        // the first moment drawn in it
    moments::UtMoment last;         // the last moment drawn in it
    moments::UtMoment origin;       // the moment at its top edge: first, or the day's 0 h
    double left = 0;       // pixels: the panel's west edge
    double top = 0;        // pixels: where the origin lies
    double height = 0;     // pixels: from the origin to its bottom edge
};

class ChartLayout {
public:
    // Ranges longer than this are laid out one day to a panel.
    static constexpr std::int64_t longestColumnSeconds =
        2 * timekeeping::CivilLimits::secondsPerDay;
    static constexpr double halfWidthDiameters = 4.5;  // either side of Mars' centre
    static constexpr int daysPerRow = 7;

    ChartLayout(moments::UtMoment from, moments::UtMoment to);

    bool byDay() const { return byDay_; }
    double width() const { return width_; }
    double height() const { return height_; }
    double pixelsPerDiameter() const { return pixelsPerDiameter_; }
    double pixelsPerHour() const { return pixelsPerHour_; }
    double panelWidth() const { return 2 * halfWidthDiameters * pixelsPerDiameter_; }

    // The panels, in time order: one, or one per UT day of the range.
    std::int64_t panelCount() const { return panelCount_; }
    ChartPanel panel(std::int64_t index) const;

    // The panel in which a moment of the range is drawn: a midnight opens a
    // new day's panel, unless it ends the range.
    std::int64_t panelOf(moments::UtMoment moment) const;

    // The point of a moment (in that panel's time) and an offset east of
    // Mars' centre in Mars diameters.
    ChartPoint point(const ChartPanel& panel, moments::UtMoment moment, double offsetDiameters) const;

private:
    moments::UtMoment from_;
    moments::UtMoment to_;
    bool byDay_;
    std::int64_t firstDay_ = 0;  // days from 1970-01-01 of the first panel
    std::int64_t panelCount_ = 1;
    double pixelsPerDiameter_;
    double pixelsPerHour_;
    double width_ = 0;
    double height_ = 0;
};

// Margins and spacing of the chart, in pixels.
struct ChartMargins {
    static constexpr double top = 130;          // title, legend and scale
    static constexpr double bottom = 30;
    static constexpr double right = 30;
    static constexpr double columnLeft = 150;   // a tall column's time labels
    static constexpr double dayLeft = 56;       // a row of days' hour labels
    static constexpr double dayHeading = 22;    // a day's date above its panel
    static constexpr double dayGap = 14;        // between the panels of a row
    static constexpr double rowGap = 18;        // between rows
};

}  // namespace vantrill::table
