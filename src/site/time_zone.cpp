/*
 * Builds time zones from TZif files, POSIX rules and plain offsets, and finds the period in force
 * at a moment and the moments a local reading can mean. readTzif passes one cursor through header,
 * transitions, types and footer, in a fixed order because each step starts where the one before
 * stopped. A failure travels up as a phrase such as "is not a TZif file", which readZoneFile
 * completes with the path and its callers with the zone they were asked for. readZone hands such
 * problems back, while systemZone ends in UTC instead.
 */
#include "site/time_zone.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "site/zone_text.hpp"
#include "time/civil_time.hpp"

namespace vantrill::site {

namespace {

using L = timekeeping::CivilLimits;

// The big-endian fields of a TZif file (RFC 8536).
struct TzifReader {
    // A view, so the buffer must outlive the reader.
    std::string_view bytes;
    std::size_t at = 0;

    // Comparing what remains, rather than at + count, avoids overflow for a huge count. It relies
    // on at never passing the end, or the subtraction would wrap.
    bool has(std::size_t count) const { return bytes.size() - at >= count; }

    // Does no bounds check: callers must have covered the bytes with has(). Widths 4 and 8 come
    // back signed, so FF FF F1 F0 reads as -3600; a single byte comes back as 0..255.
    std::int64_t signedField(std::size_t width) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            // Without the cast, a byte from 0x80 up could be a negative char and would set all the
            // higher bits of value.
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        }
        at += width;
        if (width == 4) {
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        }
        return static_cast<std::int64_t>(value);
    }
};

struct TzifCounts {
    std::size_t isUt, isStandard, leaps, transitions, types, characters;

    // The bytes of the block after a header. Each transition takes a time and a one-byte type
    // index; each type takes 6 bytes: offset 4, daylight flag 1, abbreviation index 1. With 64-bit
    // times, 2 transitions, 3 types and 12 characters make 16 + 2 + 18 + 12 = 48.
    std::size_t dataSize(std::size_t timeWidth) const {
        constexpr std::size_t typeSize = 6;
        return transitions * timeWidth + transitions + types * typeSize + characters +
               leaps * (timeWidth + 4) + isStandard + isUt;
    }
};

// The six counts of 4 bytes start at byte 20 and end at 44, so reading them leaves the cursor
// exactly at the data block.
constexpr std::size_t headerSize = 44;
constexpr std::size_t countsOffset = 20;

std::optional<TzifCounts> readHeader(TzifReader& reader) {
    if (!reader.has(headerSize) || reader.bytes.substr(reader.at, 4) != "TZif") {
        return std::nullopt;
    }
    reader.at += countsOffset;
    TzifCounts counts{};
    // The order of this list is the order of the counts in the file, not a matter of taste.
    for (std::size_t* field : {&counts.isUt, &counts.isStandard, &counts.leaps,
                               &counts.transitions, &counts.types, &counts.characters}) {
        const std::int64_t value = reader.signedField(4);
        // Must come before the cast, which would turn a negative count into an enormous size.
        if (value < 0) {
            return std::nullopt;
        }
        *field = static_cast<std::size_t>(value);
    }
    // periodAt falls back on the first period, so a zone without types could not answer.
    if (counts.types == 0) {
        return std::nullopt;
    }
    return counts;
}

// What a TZif file holds, as the zone keeps it.
struct TzifData {
    std::vector<std::int64_t> transitions;
    std::vector<std::size_t> periodIndices;
    std::vector<ZonePeriod> periods;
    std::optional<PosixZoneRule> rule;
};

using TzifProblem = std::optional<std::string>;

// Reads the header (the second one, of 64-bit times, from version 2 on)
// and checks its counts against the file; leaves the reader at its data.
TzifProblem readTzifHeader(TzifReader& reader, TzifCounts& counts, std::size_t& timeWidth) {
    auto first = readHeader(reader);
    if (!first) {
        return "is not a TZif file";
    }
    const std::string cutShort = "is cut short: its counts do not fit the file";
    // The version 1 block is checked even when it is about to be skipped, since the cursor is
    // moved across it.
    if (!reader.has(first->dataSize(4))) {
        return cutShort;
    }
    counts = *first;
    timeWidth = 4;
    // The version is the byte after the four of "TZif", read by its absolute place because the
    // cursor is already past the header.
    if (reader.bytes[4] >= '2') {
        // Skip the version 1 block; the second header and block have 64-bit times.
        reader.at += first->dataSize(4);
        const auto second = readHeader(reader);
        if (!second) {
            return "has no valid second header";
        }
        counts = *second;
        timeWidth = 8;
    }
    // With no leap records left, readTypes can step from the abbreviations straight over the
    // indicators.
    if (counts.leaps != 0) {
        return "counts leap seconds, not UT";  // the "right/" zones count TAI
    }
    // This check covers all the reads of readTransitions and readTypes, which make none of their
    // own.
    if (!reader.has(counts.dataSize(timeWidth))) {
        return cutShort;
    }
    // The indicators come one per type or not at all.
    if ((counts.isStandard != 0 && counts.isStandard != counts.types) ||
        (counts.isUt != 0 && counts.isUt != counts.types) || counts.characters == 0) {
        return "has counts that do not agree";
    }
    return std::nullopt;
}

TzifProblem readTransitions(TzifReader& reader, const TzifCounts& counts, std::size_t timeWidth,
                            TzifData& data) {
    for (std::size_t i = 0; i < counts.transitions; ++i) {
        data.transitions.push_back(reader.signedField(timeWidth));
    }
    // greater_equal refuses equal neighbours too: the times must strictly ascend, as the binary
    // search in periodAt needs them sorted.
    if (std::adjacent_find(data.transitions.begin(), data.transitions.end(),
                           std::greater_equal<>()) != data.transitions.end()) {
        return "has transitions out of order";
    }
    // The indices form a second array after all the times. Checking them here lets periodAt use
    // them without a check.
    for (std::size_t i = 0; i < counts.transitions; ++i) {
        const auto index = static_cast<std::size_t>(reader.signedField(1) & 0xff);
        if (index >= counts.types) {
            return "has a transition to a type it does not have";
        }
        data.periodIndices.push_back(index);
    }
    return std::nullopt;
}

// The types, their abbreviations among the characters, and past the
// indicators that follow.
TzifProblem readTypes(TzifReader& reader, const TzifCounts& counts, TzifData& data) {
    struct Type {
        std::int64_t offset;
        bool daylight;
        std::size_t abbreviation;
    };
    // The abbreviations lie after the last type, so the types are collected first and resolved in
    // a second pass.
    std::vector<Type> types;
    for (std::size_t i = 0; i < counts.types; ++i) {
        const std::int64_t offset = reader.signedField(4);
        const bool daylight = reader.signedField(1) != 0;
        const auto abbreviation = static_cast<std::size_t>(reader.signedField(1) & 0xff);
        types.push_back(Type{offset, daylight, abbreviation});
    }
    const std::string_view characters = reader.bytes.substr(reader.at, counts.characters);
    reader.at += counts.characters + counts.isStandard + counts.isUt;
    for (const Type& type : types) {
        // The message spells out the limits in digits, so change it together with TzifLimits.
        if (type.offset < TzifLimits::westmostOffset || type.offset > TzifLimits::eastmostOffset) {
            return "has an offset of " + std::to_string(type.offset) + " s, outside -89999..93599 s";
        }
        if (type.abbreviation >= characters.size()) {
            return "has an abbreviation outside its characters";
        }
        // The index may point anywhere among the characters: in "LMT\0CET\0", 4 gives "CET" and 5
        // gives "ET". If no NUL follows, the text runs to the end of the characters.
        const std::string_view rest = characters.substr(type.abbreviation);
        data.periods.push_back(ZonePeriod{static_cast<int>(type.offset),
                                          printableZoneText(rest.substr(0, rest.find('\0'))),
                                          type.daylight});
    }
    return std::nullopt;
}

// From version 2 on, a footer closes the file: a POSIX rule for the
// moments after the last transition (or none) between two newlines.
TzifProblem readFooter(const TzifReader& reader, TzifData& data) {
    if (!reader.has(1) || reader.bytes[reader.at] != '\n') {
        return "has no footer";
    }
    const std::string_view footer = reader.bytes.substr(reader.at + 1);
    const std::size_t newline = footer.find('\n');
    if (newline == footer.npos) {
        return "has a footer without its closing newline";
    }
    // Two newlines with nothing between them are valid and leave the rule unset; periodAt then
    // keeps the last transition's period for good.
    if (newline > 0) {
        data.rule = readPosixZoneRule(footer.substr(0, newline));
        if (!data.rule) {
            return "has a footer that is not a POSIX TZ rule";
        }
    }
    return std::nullopt;
}

TzifProblem readTzif(std::string_view bytes, TzifData& data) {
    TzifReader reader{bytes};
    TzifCounts counts{};
    std::size_t timeWidth = 4;
    if (auto problem = readTzifHeader(reader, counts, timeWidth)) {
        return problem;
    }
    if (auto problem = readTransitions(reader, counts, timeWidth, data)) {
        return problem;
    }
    if (auto problem = readTypes(reader, counts, data)) {
        return problem;
    }
    // A width of 8 means a version 2 or later file was read, the kind that carries a footer.
    return timeWidth == 8 ? readFooter(reader, data) : std::nullopt;
}

// A dot is refused anywhere in a part, so ".." cannot climb out of the folder.
bool isZoneNamePart(std::string_view part) {
    return !part.empty() && part.front() != '.' && part.front() != '-' &&
           std::all_of(part.begin(), part.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '+' ||
                      c == '-';
           });
}

// A name that can only name a file inside the database's folder.
bool isZoneName(std::string_view name) {
    constexpr std::size_t longestName = 64;
    if (name.empty() || name.size() > longestName) {
        return false;
    }
    // Takes the name part by part: "Europe/Berlin" gives "Europe" up to the slash at 6, then
    // "Berlin" from 7. A leading, doubled or trailing slash leaves an empty part, which is
    // refused.
    for (std::size_t start = 0;;) {
        const std::size_t slash = name.find('/', start);
        if (!isZoneNamePart(name.substr(start, slash == name.npos ? name.npos : slash - start))) {
            return false;
        }
        if (slash == name.npos) {
            return true;
        }
        start = slash + 1;
    }
}

// Text quoted in a message: at most the length of the longest zone name.
std::string quoted(std::string_view text) {
    constexpr std::size_t longestShown = 64;
    if (text.size() <= longestShown) {
        return "'" + printableZoneText(text) + "'";
    }
    return "'" + printableZoneText(text.substr(0, longestShown)) + "...' (" +
           std::to_string(text.size()) + " characters)";
}

struct FileBytes {
    std::optional<std::string> bytes;
    std::string problem;  // when bytes is empty: what is wrong, after the file's name
};

// The bytes of a regular file of at most TzifLimits::largestFile bytes,
// read no further than one byte past the limit whatever the size claims.
FileBytes zoneFileBytes(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return FileBytes{std::nullopt, "is not a file"};
    }
    const std::string tooLarge =
        "is larger than " + std::to_string(TzifLimits::largestFile) + " bytes, too large for a zone";
    // Refuses a large file before reading it; if the size cannot be had, the read below still
    // enforces the limit.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > TzifLimits::largestFile) {
        return FileBytes{std::nullopt, tooLarge};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return FileBytes{std::nullopt, "cannot be read"};
    }
    // The extra byte tells a file of exactly the limit from a longer one.
    std::string bytes(TzifLimits::largestFile + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > TzifLimits::largestFile) {
        return FileBytes{std::nullopt, tooLarge};
    }
    // A file shorter than the buffer sets the stream's eof and fail bits, which is the normal
    // case, so only bad() counts as an error.
    if (in.bad()) {
        return FileBytes{std::nullopt, "cannot be read"};
    }
    return FileBytes{std::move(bytes), {}};
}

// The name of a zone read from a file: its path after "zoneinfo/", in the
// link's target when it is a link, else fallback.
std::string zoneNameOfFile(const std::string& path, const std::string& fallback) {
    constexpr std::string_view folder = "zoneinfo/";
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    // When path is no link, read_symlink sets error and the empty string matches nothing, so path
    // itself is tried next. A target of /usr/share/zoneinfo/Europe/Berlin gives "Europe/Berlin".
    for (const std::string& named : {error ? std::string() : target.string(), path}) {
        const std::size_t at = named.rfind(folder);
        if (at != named.npos && at + folder.size() < named.size()) {
            return printableZoneText(named.substr(at + folder.size()));
        }
    }
    return printableZoneText(fallback);
}

// "+05:30", "-0330", "+05": seconds east of UT.
std::optional<int> readOffset(std::string_view text) {
    if (text.size() < 3 || (text.front() != '+' && text.front() != '-')) {
        return std::nullopt;
    }
    const int sign = text.front() == '-' ? -1 : 1;
    const std::string_view digits = text.substr(1);
    std::string packed;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] == ':' && i == 2) {
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(digits[i]))) {
            return std::nullopt;
        }
        packed += digits[i];
    }
    if (packed.size() != 2 && packed.size() != 4) {
        return std::nullopt;
    }
    // Refuses a colon with nothing after it: "+05:" packs to the same two digits as "+05".
    if (digits.size() == 3 || (digits.size() == 5 && digits[2] != ':')) {
        return std::nullopt;
    }
    const int hours = (packed[0] - '0') * 10 + (packed[1] - '0');
    const int minutes = packed.size() == 4 ? (packed[2] - '0') * 10 + (packed[3] - '0') : 0;
    constexpr int minutesPerHour = 60;
    constexpr int westmost = -12 * 3600;
    constexpr int eastmost = 14 * 3600;
    // The sign covers the minutes as well: "-0330" is -(3 * 3600 + 30 * 60) = -12600.
    const int offset = sign * static_cast<int>(hours * L::secondsPerHour +
                                               minutes * L::secondsPerMinute);
    // Without the test of the minutes, "+05:75" would pass as +06:15.
    if (minutes >= minutesPerHour || offset < westmost || offset > eastmost) {
        return std::nullopt;
    }
    return offset;
}

// Spare seconds are dropped: -12600 gives 210 minutes and so "-03:30". The sign comes from the
// seconds, before the division.
std::string offsetAbbreviation(int offsetSeconds) {
    const int minutes = std::abs(offsetSeconds) / static_cast<int>(L::secondsPerMinute);
    std::string text = offsetSeconds < 0 ? "-" : "+";
    const int hours = minutes / 60;
    text += char('0' + hours / 10);
    text += char('0' + hours % 10);
    text += ':';
    text += char('0' + minutes % 60 / 10);
    text += char('0' + minutes % 10);
    return text;
}

}  // namespace

// With no transitions and no rule, periodAt gives this single period for any moment.
TimeZone TimeZone::fixed(int offsetSeconds, std::string name) {
    TimeZone zone;
    zone.name_ = std::move(name);
    zone.periods_.push_back(ZonePeriod{offsetSeconds, offsetSeconds == 0 ? "UTC"
                                                                         : offsetAbbreviation(offsetSeconds),
                                       false});
    return zone;
}

TimeZone TimeZone::fromRule(PosixZoneRule rule, std::string name) {
    TimeZone zone;
    zone.name_ = std::move(name);
    // Copied before the next line moves the rule away.
    zone.periods_.push_back(rule.standard);
    zone.rule_ = std::move(rule);
    return zone;
}

ZoneReading TimeZone::fromTzif(std::string_view bytes, std::string name) {
    TzifData data;
    if (auto problem = readTzif(bytes, data)) {
        return ZoneReading{std::nullopt, std::move(*problem)};
    }
    TimeZone zone;
    zone.name_ = std::move(name);
    zone.transitions_ = std::move(data.transitions);
    zone.periodIndices_ = std::move(data.periodIndices);
    zone.periods_ = std::move(data.periods);
    zone.rule_ = std::move(data.rule);
    return ZoneReading{std::move(zone), {}};
}

const ZonePeriod& TimeZone::periodAt(std::int64_t utSeconds) const {
    // Finds the first transition later than the moment, so a transition's own second already
    // belongs to the new period. With transitions at 100 and 200, moment 100 finds 200 and takes
    // the index at 0.
    const auto after = std::upper_bound(transitions_.begin(), transitions_.end(), utSeconds);
    // Must precede the test for begin(): a zone made by fromRule has no transitions, so begin()
    // equals end(), and the rule would never be asked.
    if (after == transitions_.end() && rule_) {
        return periodUnderRule(*rule_, utSeconds);
    }
    // Before the first transition the file's first type holds.
    if (after == transitions_.begin()) {
        return periods_.front();
    }
    return periods_[periodIndices_[static_cast<std::size_t>(after - transitions_.begin()) - 1]];
}

std::vector<std::int64_t> TimeZone::momentsReading(std::int64_t localSeconds) const {
    // Every offset in force within two days of the moment: no zone changes
    // its offset by more than a day at once.
    std::set<int> offsets;
    for (int days = -2; days <= 2; ++days) {
        offsets.insert(offsetAt(localSeconds + days * L::secondsPerDay));
    }
    std::vector<std::int64_t> moments;
    // Tries each offset and keeps the moments at which it is really in force. When clocks go back
    // from +2 h to +1 h at 01:00 UT, a local 02:30 gives both 00:30 and 01:30 UT. When they go
    // forward at 01:00 UT, 02:30 does not exist: neither offset holds at its own moment, and the
    // result is empty.
    for (const int offset : offsets) {
        const std::int64_t moment = localSeconds - offset;
        if (offsetAt(moment) == offset) {
            moments.push_back(moment);
        }
    }
    // The set runs through the offsets upwards, which yields the moments latest first.
    std::sort(moments.begin(), moments.end());
    return moments;
}

ZoneReading readZoneFile(const std::string& path, std::string name) {
    FileBytes file = zoneFileBytes(path);
    if (!file.bytes) {
        return ZoneReading{std::nullopt, "'" + printableZoneText(path) + "' " + file.problem};
    }
    ZoneReading reading = TimeZone::fromTzif(*file.bytes, std::move(name));
    if (!reading.zone) {
        reading.problem = "'" + printableZoneText(path) + "' " + reading.problem;
    }
    return reading;
}

ZoneReading readZone(std::string_view text, const std::string& zoneinfoFolder) {
    const std::string shown = quoted(text);
    if (text == "UTC" || text == "Z") {
        return ZoneReading{TimeZone::fixed(0, "UTC"), {}};
    }
    // A leading sign settles the matter: a malformed offset is reported and not tried as a zone
    // name.
    if (text.starts_with('+') || text.starts_with('-')) {
        const auto offset = readOffset(text);
        if (!offset) {
            return ZoneReading{std::nullopt, shown +
                                                 " is not an offset: give +HH:MM or -HH:MM "
                                                 "within -12:00..+14:00, as +05:30"};
        }
        return ZoneReading{TimeZone::fixed(*offset, offsetAbbreviation(*offset)), {}};
    }
    // Must stay ahead of building the path, since the text becomes part of it.
    if (!isZoneName(text)) {
        return ZoneReading{std::nullopt, shown +
                                             " is not a time zone: give a name such as "
                                             "Europe/Berlin, or an offset such as +05:30"};
    }
    const std::string path = zoneinfoFolder + "/" + std::string(text);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return ZoneReading{std::nullopt, "unknown time zone " + shown +
                                             ": give a name such as Europe/Berlin from the "
                                             "system's time zone database, or an offset such as +05:30"};
    }
    ZoneReading reading = readZoneFile(path, std::string(text));
    if (!reading.zone) {
        reading.problem = "time zone " + shown + ": " + reading.problem;
    }
    return reading;
}

namespace {

// An empty notice means that UTC is used with nothing to report.
SystemZone utcBecause(std::string notice) { return SystemZone{TimeZone::fixed(0, "UTC"), std::move(notice)}; }

// The zone of a file named by TZ (a path) or by the system (/etc/localtime).
SystemZone zoneOfFile(const std::string& path, const std::string& name, const std::string& shown) {
    ZoneReading reading = readZoneFile(path, name);
    if (!reading.zone) {
        return utcBecause(shown + ": " + reading.problem + "; times are in UTC");
    }
    return SystemZone{std::move(*reading.zone), {}};
}

// TZ's value after its ':' when it is no path: a zone of the database, or
// failing that a POSIX rule.
SystemZone zoneOfTzText(std::string_view value, const std::string& zoneinfoFolder, const std::string& shown) {
    std::string fileProblem;
    // The database goes first, so a value such as "EST5EDT", both a possible file name and a POSIX
    // rule, uses the file if there is one.
    if (isZoneName(value)) {
        const std::string path = zoneinfoFolder + "/" + std::string(value);
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            ZoneReading reading = readZoneFile(path, std::string(value));
            if (reading.zone) {
                return SystemZone{std::move(*reading.zone), {}};
            }
            // Kept while the value is tried as a rule; if that fails too, the file's problem is
            // the one reported.
            fileProblem = reading.problem;
        }
    }
    if (auto rule = readPosixZoneRule(value)) {
        return SystemZone{TimeZone::fromRule(std::move(*rule), std::string(value)), {}};
    }
    if (!fileProblem.empty()) {
        return utcBecause(shown + ": " + fileProblem + "; times are in UTC");
    }
    return utcBecause(shown + " is neither a zone of the system's database nor a POSIX TZ rule; "
                              "times are in UTC");
}

}  // namespace

SystemZone systemZone(const char* tzVariable, const std::string& zoneinfoFolder,
                      const std::string& localtimeFile) {
    // Unset and empty differ: unset asks for the system's own zone, while an empty TZ means UTC
    // without a notice.
    if (tzVariable == nullptr) {
        std::error_code error;
        if (!std::filesystem::exists(localtimeFile, error)) {
            return utcBecause({});
        }
        return zoneOfFile(localtimeFile, zoneNameOfFile(localtimeFile, "localtime"), "the system's time zone");
    }
    const std::string_view given(tzVariable);
    if (given.empty()) {
        return utcBecause({});
    }
    // Drops a single leading colon for the lookup; the message still quotes the value as given.
    const std::string_view value = given.starts_with(':') ? given.substr(1) : given;
    const std::string shown = "TZ=" + quoted(given);
    if (value.starts_with('/')) {
        const std::string path(value);
        return zoneOfFile(path, zoneNameOfFile(path, path), shown);
    }
    return zoneOfTzText(value, zoneinfoFolder, shown);
}

}  // namespace vantrill::site
