// The accuracy table in Markdown, with what each figure means at the eyepiece.
#pragma once

#include <string>
#include <vector>

#include "accuracy_comparison.hpp"
#include "elongation_timing.hpp"

namespace vantrill::table::testing {

// One model's errors against the reference and the dense reference.
struct ModelAccuracy {
    std::vector<FigureErrors> errors;
    std::vector<TimingErrors> timing;
};

// The block that README.md carries between its accuracy-table markers: a
// sentence on the data, the table of median, 95th percentile and maximum
// error per figure of both models side by side, the table of the greatest
// elongations' timing against the dense reference, and a sentence per
// figure for each model.
std::string accuracyReport(const std::vector<ReferenceMoment>& reference,
                           const std::vector<ReferenceMoment>& dense, const ModelAccuracy& classic,
                           const ModelAccuracy& precise);

}  // namespace vantrill::table::testing
