// Writes a key script of random key presses for the script display:
//   random_keys COUNT SEED
// COUNT key steps (typed characters, Enter, editing and extended keys,
// commands and {wait} steps), the same for the same seed on every system.
// The script never quits: the program ends when it is used up.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One kind of step: one of its texts is written. weight: how often, out of
// the table's total.
struct StepKind {
    std::vector<std::string_view> texts;
    int weight;
};

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> each;
    for (std::size_t k = 0; k < text.size(); ++k) each.push_back(text.substr(k, 1));
    return each;
}

// Commands without q, which would end the run early.
const std::vector<StepKind> kinds = {
    {characters("0123456789"), 30},
    {characters(".-+eE "), 6},
    {characters("bcfgijklmnorsuvwyz,\""), 10},
    {{"\n"}, 16},
    {characters("adehptxADEHPTX"), 2},
    {{"{up}", "{down}", "{left}", "{right}", "{home}", "{end}", "{pgup}", "{pgdn}", "{ins}",
      "{del}", "{f1}", "{f10}", "{bs}", "{esc}", "{lbrace}"},
     10},
    {{"{wait 1}", "{wait 30}", "{wait 60}", "{wait 120}", "{wait 3600}"}, 2},
};

// The generator's raw output is fixed by the standard for a seed (unlike the
// distributions), so the script is the same everywhere.
std::uint32_t below(std::mt19937& random, std::size_t bound) {
    return random() % static_cast<std::uint32_t>(bound);
}

std::string_view step(std::mt19937& random, int totalWeight) {
    int pick = static_cast<int>(below(random, static_cast<std::size_t>(totalWeight)));
    for (const StepKind& kind : kinds) {
        if (pick < kind.weight) return kind.texts[below(random, kind.texts.size())];
        pick -= kind.weight;
    }
    return "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: random_keys COUNT SEED\n";
        return 2;
    }
    const long long count = std::stoll(argv[1]);
    std::mt19937 random(static_cast<std::uint32_t>(std::stoul(argv[2])));
    int totalWeight = 0;
    for (const StepKind& kind : kinds) totalWeight += kind.weight;
    std::string script;
    for (long long k = 0; k < count; ++k) script += step(random, totalWeight);
    std::cout << script;
    return std::cout.good() ? 0 : 1;
}
