#include "site/time_zone.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "time/civil_time.hpp"

namespace vantrill::site {

namespace {

using L = timekeeping::CivilLimits;

// The big-endian fields of a TZif file (RFC 8536).
struct TzifReader {
    std::string_view bytes;
    std::size_t at = 0;

    bool has(std::size_t count) const { return bytes.size() - at >= count; }

    std::int64_t signedField(std::size_t width) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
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

    std::size_t dataSize(std::size_t timeWidth) const {
        constexpr std::size_t typeSize = 6;
        return transitions * timeWidth + transitions + types * typeSize + characters +
               leaps * (timeWidth + 4) + isStandard + isUt;
    }
};

constexpr std::size_t headerSize = 44;
constexpr std::size_t countsOffset = 20;

std::optional<TzifCounts> readHeader(TzifReader& reader) {
    if (!reader.has(headerSize) || reader.bytes.substr(reader.at, 4) != "TZif") {
        return std::nullopt;
    }
    reader.at += countsOffset;
    TzifCounts counts{};
    for (std::size_t* field : {&counts.isUt, &counts.isStandard, &counts.leaps,
                               &counts.transitions, &counts.types, &counts.characters}) {
        const std::int64_t value = reader.signedField(4);
        if (value < 0) {
            return std::nullopt;
        }
        *field = static_cast<std::size_t>(value);
    }
    if (counts.types == 0) {
        return std::nullopt;
    }
    return counts;
}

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

std::optional<std::string> fileBytes(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
    if (digits.size() == 3 || (digits.size() == 5 && digits[2] != ':')) {
        return std::nullopt;
    }
    const int hours = (packed[0] - '0') * 10 + (packed[1] - '0');
    const int minutes = packed.size() == 4 ? (packed[2] - '0') * 10 + (packed[3] - '0') : 0;
    constexpr int minutesPerHour = 60;
    constexpr int westmost = -12 * 3600;
    constexpr int eastmost = 14 * 3600;
    const int offset = sign * static_cast<int>(hours * L::secondsPerHour +
                                               minutes * L::secondsPerMinute);
    if (minutes >= minutesPerHour || offset < westmost || offset > eastmost) {
        return std::nullopt;
    }
    return offset;
}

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

std::optional<TimeZone> zoneFile(const std::string& path, const std::string& name) {
    const auto bytes = fileBytes(path);
    return bytes ? TimeZone::fromTzif(*bytes, name) : std::nullopt;
}

}  // namespace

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
    zone.periods_.push_back(rule.standard);
    zone.rule_ = std::move(rule);
    return zone;
}

std::optional<TimeZone> TimeZone::fromTzif(std::string_view bytes, std::string name) {
    TzifReader reader{bytes};
    auto counts = readHeader(reader);
    if (!counts || !reader.has(counts->dataSize(4))) {
        return std::nullopt;
    }
    std::size_t timeWidth = 4;
    const char version = bytes[4];
    if (version >= '2') {
        // Skip the version 1 block; the second header and block have 64-bit times.
        reader.at += counts->dataSize(4);
        counts = readHeader(reader);
        if (!counts) {
            return std::nullopt;
        }
        timeWidth = 8;
    }
    if (counts->leaps != 0 || !reader.has(counts->dataSize(timeWidth))) {
        return std::nullopt;  // leap-second ("right/") zones count TAI, not UT
    }
    TimeZone zone;
    zone.name_ = std::move(name);
    for (std::size_t i = 0; i < counts->transitions; ++i) {
        zone.transitions_.push_back(reader.signedField(timeWidth));
    }
    for (std::size_t i = 0; i < counts->transitions; ++i) {
        const auto index = static_cast<std::size_t>(reader.signedField(1) & 0xff);
        if (index >= counts->types) {
            return std::nullopt;
        }
        zone.periodIndices_.push_back(index);
    }
    struct Type {
        int offset;
        bool daylight;
        std::size_t abbreviation;
    };
    std::vector<Type> types;
    for (std::size_t i = 0; i < counts->types; ++i) {
        const auto offset = static_cast<int>(reader.signedField(4));
        const bool daylight = reader.signedField(1) != 0;
        const auto abbreviation = static_cast<std::size_t>(reader.signedField(1) & 0xff);
        types.push_back(Type{offset, daylight, abbreviation});
    }
    const std::string_view characters = bytes.substr(reader.at, counts->characters);
    reader.at += counts->characters + counts->isStandard + counts->isUt;
    for (const Type& type : types) {
        if (type.abbreviation >= characters.size()) {
            return std::nullopt;
        }
        const std::string_view rest = characters.substr(type.abbreviation);
        zone.periods_.push_back(
            ZonePeriod{type.offset, std::string(rest.substr(0, rest.find('\0'))), type.daylight});
    }
    if (!std::is_sorted(zone.transitions_.begin(), zone.transitions_.end())) {
        return std::nullopt;
    }
    if (timeWidth == 8 && reader.has(2) && bytes[reader.at] == '\n') {
        const std::string_view footer = bytes.substr(reader.at + 1);
        const std::size_t newline = footer.find('\n');
        if (newline != footer.npos && newline > 0) {
            zone.rule_ = readPosixZoneRule(footer.substr(0, newline));
        }
    }
    return zone;
}

const ZonePeriod& TimeZone::periodAt(std::int64_t utSeconds) const {
    const auto after = std::upper_bound(transitions_.begin(), transitions_.end(), utSeconds);
    if (after == transitions_.end() && rule_) {
        return periodUnderRule(*rule_, utSeconds);
    }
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
    for (const int offset : offsets) {
        const std::int64_t moment = localSeconds - offset;
        if (offsetAt(moment) == offset) {
            moments.push_back(moment);
        }
    }
    std::sort(moments.begin(), moments.end());
    return moments;
}

ZoneReading readZone(std::string_view text, const std::string& zoneinfoFolder) {
    const std::string shown(text);
    if (text == "UTC" || text == "Z") {
        return ZoneReading{TimeZone::fixed(0, "UTC"), {}};
    }
    if (text.starts_with('+') || text.starts_with('-')) {
        const auto offset = readOffset(text);
        if (!offset) {
            return ZoneReading{std::nullopt, "'" + shown +
                                                 "' is not an offset: give +HH:MM or -HH:MM "
                                                 "within -12:00..+14:00, as +05:30"};
        }
        return ZoneReading{TimeZone::fixed(*offset, offsetAbbreviation(*offset)), {}};
    }
    if (!isZoneName(text)) {
        return ZoneReading{std::nullopt, "'" + shown +
                                             "' is not a time zone: give a name such as "
                                             "Europe/Berlin, or an offset such as +05:30"};
    }
    auto zone = zoneFile(zoneinfoFolder + "/" + shown, shown);
    if (!zone) {
        return ZoneReading{std::nullopt, "unknown time zone '" + shown +
                                             "': give a name such as Europe/Berlin from the "
                                             "system's time zone database, or an offset such as +05:30"};
    }
    return ZoneReading{std::move(zone), {}};
}

TimeZone systemZone(const char* tzVariable, const std::string& zoneinfoFolder,
                    const std::string& localtimeFile) {
    // As the C library reads TZ: set but empty or unreadable, it means UTC.
    if (tzVariable != nullptr) {
        std::string_view value(tzVariable);
        if (value.starts_with(':')) {
            value.remove_prefix(1);
        }
        if (isZoneName(value)) {
            if (auto zone = zoneFile(zoneinfoFolder + "/" + std::string(value), std::string(value))) {
                return std::move(*zone);
            }
        }
        if (auto rule = readPosixZoneRule(value)) {
            return TimeZone::fromRule(std::move(*rule), std::string(value));
        }
        return TimeZone::fixed(0, "UTC");
    }
    // /etc/localtime is a link into the database, or a copy of a zone's file.
    std::string name = "localtime";
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(localtimeFile, error);
    if (!error) {
        const std::string linked = target.string();
        const std::size_t folder = linked.rfind("zoneinfo/");
        if (folder != linked.npos) {
            name = linked.substr(folder + std::string_view("zoneinfo/").size());
        }
    }
    if (auto zone = zoneFile(localtimeFile, name)) {
        return std::move(*zone);
    }
    return TimeZone::fixed(0, "UTC");
}

}  // namespace vantrill::site
