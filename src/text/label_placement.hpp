// Keeping a chart's labels from printing over one another: each label
// takes the first free place among its preferred one, the same side moved
// up or down by whole label heights, and the other side of its mark.
#pragma once

#include <cstddef>
#include <vector>

namespace vantrill::text {

struct PlacedLabel {
    double x = 0;           // pixels: the anchor, where the text starts or ends
    double y = 0;           // pixels: the baseline
    bool startAnchored = true;  // text-anchor start (the text runs right of x) or end
};

class LabelPlacement {
public:
    // The place of a label of `characters` characters in a font of
    // fontSize pixels, preferred at `preferred`, beside a mark at markX
    // (the other side mirrors the anchor about it): the preferred place
    // when it overlaps no label placed before, else the first free one of
    // the preferred side moved down, up, down twice as far, ... (up to
    // three label heights), then the same on the other side; the preferred
    // place when none is free. The label's box (0.64 em a character, 1 em
    // high around the baseline) is kept for the labels after it.
    PlacedLabel place(const PlacedLabel& preferred, double markX, std::size_t characters,
                      double fontSize);

private:
    struct Box {
        double left, top, right, bottom;
    };
    static Box boxOf(const PlacedLabel& label, double width, double fontSize);
    bool isFree(const Box& box) const;

    std::vector<Box> boxes_;
};

}  // namespace vantrill::text
