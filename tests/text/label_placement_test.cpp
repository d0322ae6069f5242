// The placement of chart labels: a free place is kept, a taken one moves
// by whole label heights, then to the other side of the mark.
#include <gtest/gtest.h>

#include "text/label_placement.hpp"

namespace vantrill::text {
namespace {

TEST(LabelPlacement, KeepsFreePlacesAndMovesTakenOnes) {
    LabelPlacement labels;
    // "12:00" in 10 px: 32 px wide, 10 high.
    const PlacedLabel first = labels.place({100, 50, true}, 92, 5, 10);
    EXPECT_EQ(first.x, 100);
    EXPECT_EQ(first.y, 50);
    // Far enough away: kept.
    const PlacedLabel apart = labels.place({100, 61, true}, 92, 5, 10);
    EXPECT_EQ(apart.y, 61);
    // On top of the first: one height down meets `apart`, one up still
    // meets the first, two down is free.
    const PlacedLabel taken = labels.place({110, 52, true}, 102, 5, 10);
    EXPECT_EQ(taken.x, 110);
    EXPECT_EQ(taken.y, 72);
    // Past the ends of the text a label is free.
    const PlacedLabel beside = labels.place({133, 50, true}, 125, 5, 10);
    EXPECT_EQ(beside.y, 50);
    // A column full from 10 to 80 on the right: the label goes to the left
    // of its mark, its anchor mirrored and its text ending there.
    LabelPlacement column;
    for (double y = 10; y <= 80; y += 10) {
        column.place({100, y, true}, 92, 5, 10);
    }
    const PlacedLabel other = column.place({100, 45, true}, 92, 5, 10);
    EXPECT_FALSE(other.startAnchored);
    EXPECT_EQ(other.x, 84);
    EXPECT_EQ(other.y, 45);
}

}  // namespace
}  // namespace vantrill::text
