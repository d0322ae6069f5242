/*
 * Places labels greedily: each call tries candidate boxes against those stored by earlier calls
 * and stores the one it settles on. The order of calls therefore matters, since a placed label is
 * never moved again.
 */
#include "text/label_placement.hpp"

namespace vantrill::text {

namespace {

constexpr double emPerCharacter = 0.64;  // a digit of the sans-serif fonts, with room
constexpr double ascent = 0.8;           // of the em above the baseline
constexpr int shiftsEachWay = 3;

}  // namespace

LabelPlacement::Box LabelPlacement::boxOf(const PlacedLabel& label, double width,
                                          double fontSize) {
    const double left = label.startAnchored ? label.x : label.x - width;
    return Box{left, label.y - ascent * fontSize, left + width, label.y + (1 - ascent) * fontSize};
}

bool LabelPlacement::isFree(const Box& box) const {
    for (const Box& placed : boxes_) {
        // The comparisons are strict, so boxes that merely share an edge count as free.
        if (box.left < placed.right && placed.left < box.right && box.top < placed.bottom &&
            placed.top < box.bottom) {
            return false;
        }
    }
    return true;
}

PlacedLabel LabelPlacement::place(const PlacedLabel& preferred, double markX,
                                  std::size_t characters, double fontSize) {
    const double width = emPerCharacter * fontSize * double(characters);
    // With the mark at 100, a start anchor at 106 becomes an end anchor at 94.
    const PlacedLabel mirrored{2 * markX - preferred.x, preferred.y, !preferred.startAnchored};
    for (const PlacedLabel& side : {preferred, mirrored}) {
        for (int step = 0; step <= 2 * shiftsEachWay; ++step) {
            // 0, +1, -1, +2, -2, ... label heights.
            const int heights = step % 2 == 1 ? (step + 1) / 2 : -(step / 2);
            PlacedLabel candidate = side;
            candidate.y += heights * fontSize;
            const Box box = boxOf(candidate, width, fontSize);
            if (isFree(box)) {
                boxes_.push_back(box);
                return candidate;
            }
        }
    }
    // Stored although it overlaps, so that later labels still keep clear of it.
    boxes_.push_back(boxOf(preferred, width, fontSize));
    return preferred;
}

}  // namespace vantrill::text
