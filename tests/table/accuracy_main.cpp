// vantrill_accuracy REFERENCE.json: compares the model's figures with the
// reference positions of modern ephemerides and prints the accuracy table
// in Markdown. scripts/accuracy-table.sh runs it and puts the table into
// README.md, between the accuracy-table markers.
#include <iostream>
#include <string>

#include "accuracy_report.hpp"

int main(int argc, char** argv) {
    using namespace vantrill::table::testing;
    if (argc != 2) {
        std::cerr << "usage: vantrill_accuracy REFERENCE.json\n";
        return 2;
    }
    const std::optional<std::string> text = readWholeFile(argv[1]);
    if (!text) {
        std::cerr << "vantrill_accuracy: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::string problem;
    const auto reference = readReferenceSky(*text, problem);
    if (!reference || reference->empty()) {
        std::cerr << "vantrill_accuracy: " << argv[1] << ": "
                  << (reference ? "no reference moments" : problem) << '\n';
        return 1;
    }
    std::cout << accuracyReport(*reference, compareWithReference(*reference));
    return 0;
}
