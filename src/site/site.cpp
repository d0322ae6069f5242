#include "site/site.hpp"

#include <charconv>
#include <cmath>
#include <vector>

namespace vantrill::site {

namespace {

struct SiteLimits {
    static constexpr double maxLatitude = 90;
    static constexpr double maxLongitude = 180;
    static constexpr double lowestHeight = -500;     // metres: the shore of the Dead Sea
    static constexpr double highestHeight = 10000;   // metres: above every mountain
};

std::optional<double> decimalNumber(std::string_view text) {
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> commaFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == text.npos ? text.npos : comma - start));
        if (comma == text.npos) {
            return fields;
        }
        start = comma + 1;
    }
}

SiteReading refusal(std::string problem) { return SiteReading{std::nullopt, std::move(problem)}; }

}  // namespace

std::int64_t meanSolarOffsetSeconds(const Site& site) {
    constexpr double secondsPerDegree = 240;
    return std::llround(site.longitude * secondsPerDegree);
}

SiteReading readSite(std::string_view text) {
    const std::string shown(text);
    const std::vector<std::string_view> fields = commaFields(text);
    if (fields.size() < 2 || fields.size() > 3) {
        return refusal("'" + shown + "' is not a site: give LAT,LON or LAT,LON,HEIGHT, as 52.52,13.40,34");
    }
    const auto latitude = decimalNumber(fields[0]);
    const auto longitude = decimalNumber(fields[1]);
    const auto height = fields.size() == 3 ? decimalNumber(fields[2]) : std::optional<double>(0);
    if (!latitude || !longitude || !height) {
        return refusal("'" + shown + "' is not a site: LAT, LON and HEIGHT are decimal numbers, as 52.52,13.40,34");
    }
    using L = SiteLimits;
    if (std::fabs(*latitude) > L::maxLatitude) {
        return refusal("latitude " + std::string(fields[0]) + " is outside -90..90 degrees");
    }
    if (std::fabs(*longitude) > L::maxLongitude) {
        return refusal("longitude " + std::string(fields[1]) + " is outside -180..180 degrees");
    }
    if (*height < L::lowestHeight || *height > L::highestHeight) {
        return refusal("height " + std::string(fields[2]) + " is outside -500..10000 metres");
    }
    return SiteReading{Site{*latitude, *longitude, *height}, {}};
}

}  // namespace vantrill::site
