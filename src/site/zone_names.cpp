/*
 * Walks the zone database's folder for the names of its TZif files and matches typed text against
 * such a list. The two lookups take the list as a parameter and keep nothing between calls, so one
 * walk can serve both. One finds a name that differs from the text at most in case; the other
 * ranks names by edit distance and returns those tied for the least. Both compare characters
 * through the same case folding.
 */
#include "site/zone_names.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vantrill::site {

namespace {

// The cast matters: std::tolower is undefined for negative values other than EOF, and a byte above
// 0x7F in a signed char is negative.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A file that cannot be opened or holds fewer than four bytes fails the read and so counts as no
// zone.
bool isTzif(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, sizeof magic) && std::string_view(magic, sizeof magic) == "TZif";
}

// The optimal string alignment distance of a and b, without regard to case.
std::size_t editDistance(std::string_view a, std::string_view b) {
    // d[i][j] is the distance between the first i characters of a and the first j of b, so row 0
    // and column 0 are pure insertions or deletions.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Two swapped neighbours cost 1 instead of two substitutions: "Belrin" against
            // "Berlin" reaches d[4][4] from d[2][2] + 1 = 1.
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) &&
                lower(a[i - 2]) == lower(b[j - 1])) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

std::string_view lastPart(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == name.npos ? name : name.substr(slash + 1);
}

}  // namespace

std::vector<std::string> zoneNames(const std::string& zoneinfoFolder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    fs::recursive_directory_iterator entries(zoneinfoFolder, error);
    // A folder that cannot be opened sets error at once and gives an empty list; an error while
    // advancing ends the walk and keeps the names found so far.
    for (auto entry = entries; !error && entry != fs::recursive_directory_iterator();
         entry.increment(error)) {
        const fs::path relative = entry->path().lexically_relative(zoneinfoFolder);
        const std::string top = relative.begin() == relative.end() ? "" : relative.begin()->string();
        // Recursion has to be switched off before the loop's increment, which would otherwise
        // descend into the copy.
        if (entry->is_directory(error) && (top == "posix" || top == "right")) {
            entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_regular_file(error) && isTzif(entry->path())) {
            names.push_back(relative.string());
        }
    }
    // The walk's order is unspecified; sorting also settles the order of equally near names in
    // nearestZoneNames.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> zoneNameIgnoringCase(std::string_view text,
                                                const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // The sizes are compared first because std::equal reads as many characters of text as name
        // has.
        if (name.size() == text.size() &&
            std::equal(name.begin(), name.end(), text.begin(),
                       [](char a, char b) { return lower(a) == lower(b); })) {
            return name;
        }
    }
    return std::nullopt;
}

std::vector<std::string> nearestZoneNames(std::string_view text,
                                          const std::vector<std::string>& names,
                                          std::size_t count) {
    // The division rounds down: "Berln" (5 characters) allows 1 edit, "Europe/Berln" (12) allows
    // 4.
    const std::size_t most = std::max<std::size_t>(1, text.size() / 3);
    const bool wholeName = text.find('/') != text.npos;
    std::vector<std::pair<std::size_t, std::string>> near;
    for (const std::string& name : names) {
        const std::size_t distance = editDistance(text, wholeName ? std::string_view(name) : lastPart(name));
        if (distance <= most) {
            near.emplace_back(distance, name);
        }
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> nearest;
    // After the sort the front holds the least distance; i < near.size() is tested first, so
    // front() is not reached on an empty list.
    for (std::size_t i = 0; i < near.size() && i < count && near[i].first == near.front().first; ++i) {
        nearest.push_back(near[i].second);
    }
    return nearest;
}

}  // namespace vantrill::site
