// The accuracy table in Markdown, with what each figure means at the eyepiece.
#pragma once

#include <string>
#include <vector>

#include "accuracy_comparison.hpp"
#include "elongation_timing.hpp"

namespace vantrill::table::testing {

// The block that README.md carries between its accuracy-table markers: a
// sentence on the data, the table of median, 95th percentile and maximum
// error per figure, the table of the greatest elongations' timing against
// the dense reference, and a sentence per figure.
std::string accuracyReport(const std::vector<ReferenceMoment>& reference,
                           const std::vector<FigureErrors>& errors,
                           const std::vector<ReferenceMoment>& dense,
                           const std::vector<TimingErrors>& timing);

}  // namespace vantrill::table::testing
