/*
 * Prints the usage agreement as 23 lines of plain text, then holds the program until a key
 * arrives. The texts are constant tables, one entry for each printed line, and one helper prints
 * them all.
 */
#include "driver/usage_agreement.hpp"

#include <array>
#include <string>
#include <string_view>

namespace vantrill::driver {
namespace {

// The count must follow the text: a larger one leaves empty entries that print as blank lines, a
// smaller one does not compile. Sentences are split by hand, since each entry is printed as its
// own line.
constexpr std::array<std::string_view, 9> terms = {
    "Vantrill may be used freely for education and entertainment.",
    "You may copy Vantrill and give it to others free of charge, in whole.",
    "You may not modify Vantrill.",
    "You may not copy or distribute Vantrill for any commercial purpose.",
    "Vantrill is provided as it is, without warranty of any kind, express or",
    "implied, including fitness for any particular purpose.",
    "The authors of Vantrill are not liable for any damage or loss that comes",
    "from its use or from the inability to use it.",
    "By using Vantrill you agree to these terms.",
};

constexpr std::array<std::string_view, 2> donationRequest = {
    "If you find Vantrill useful, a donation of ten dollars or more will help to",
    "pay for future versions.",
};

// The project has no postal address: the lines point to the README.
constexpr std::array<std::string_view, 3> address = {
    "    The Vantrill project",
    "    (no postal address: the README's section \"Supporting Vantrill\"",
    "    tells how to support the project)",
};

// The count is deduced from the argument, so tables of 9, 2 and 3 lines share this code.
template <std::size_t count>
void printLines(screen::Console& console, const std::array<std::string_view, count>& lines) {
    for (std::string_view line : lines) console.printLine(line);
}

}  // namespace

void showUsageAgreement(screen::Console& console) {
    console.printLine("                                USAGE AGREEMENT");
    console.printLine("                                ---------------");
    console.printLine();
    printLines(console, terms);
    console.printLine();
    printLines(console, donationRequest);
    console.printLine();
    console.printLine("Please send to:");
    printLines(console, address);
    console.printLine();
    console.printLine();
    console.printLine("Press any key to continue.");
    // The loop condition takes the key and drops its value.
    while (!console.pollKey()) {
    }
}

}  // namespace vantrill::driver
