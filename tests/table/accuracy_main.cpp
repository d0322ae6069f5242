// vantrill_accuracy REFERENCE.json DENSE.json: compares the model's figures
// with the reference positions of modern ephemerides, and the timing of its
// greatest elongations with those of the dense reference (evenly spaced
// moments), and prints the accuracy table in Markdown. scripts/accuracy-table.sh runs it and puts the table into
// README.md, between the accuracy-table markers.
#include <iostream>
#include <optional>
#include <string>

#include "accuracy_report.hpp"
#include "precise/precise_sky_model.hpp"

namespace {

using namespace vantrill;
using namespace vantrill::table::testing;

// The moments of a reference file, or nothing (after a message) when it
// cannot be read or holds none.
std::optional<std::vector<ReferenceMoment>> referenceFrom(const char* path) {
    const std::optional<std::string> text = readWholeFile(path);
    if (!text) {
        std::cerr << "vantrill_accuracy: cannot read " << path << '\n';
        return std::nullopt;
    }
    std::string problem;
    auto reference = readReferenceSky(*text, problem);
    if (!reference || reference->empty()) {
        std::cerr << "vantrill_accuracy: " << path << ": "
                  << (reference ? "no reference moments" : problem) << '\n';
        return std::nullopt;
    }
    return reference;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vantrill_accuracy REFERENCE.json DENSE.json\n";
        return 2;
    }
    const auto reference = referenceFrom(argv[1]);
    const auto dense = referenceFrom(argv[2]);
    if (!reference || !dense) {
        return 1;
    }
    const ephemeris::SkyModel& precise = precise::preciseSkyModel();
    const ModelAccuracy classic{compareWithReference(*reference), compareElongationTiming(*dense)};
    const ModelAccuracy real{compareWithReference(*reference, skyOfModel(precise)),
                             compareElongationTiming(*dense, precise)};
    std::cout << accuracyReport(*reference, *dense, classic, real);
    return 0;
}
