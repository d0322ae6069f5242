// The names of the system's time zone database as people type them:
// without regard to case, and the nearest names for one that is not there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrill::site {

// Every zone name of the database under zoneinfoFolder: the relative paths
// of its TZif files ("Europe/Berlin"), without the "posix" and "right"
// copies, sorted. Reads the folder's tree and the first bytes of its files.
std::vector<std::string> zoneNames(const std::string& zoneinfoFolder);

// The name among names that equals text without regard to case
// ("europe/berlin" -> "Europe/Berlin"), or nullopt.
std::optional<std::string> zoneNameIgnoringCase(std::string_view text,
                                                const std::vector<std::string>& names);

// Up to `count` names nearest to text, all at the least distance found, in
// the names' order: by the edit distance
// (insertions, deletions, substitutions and swaps of neighbours, without
// regard to case) of the whole name, or of its last part for a text without
// "/" ("Berln" -> "Europe/Berlin"), at most a third of the text's length
// (and at least 1). Empty when none is that near.
std::vector<std::string> nearestZoneNames(std::string_view text,
                                          const std::vector<std::string>& names,
                                          std::size_t count);

}  // namespace vantrill::site
