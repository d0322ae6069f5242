// The night chart names its curves: a legend of Phobos, Deimos and Mars'
// altitude, each with a stroke of its curve's own style.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "night/night_chart.hpp"

namespace vantrill::night {
namespace {

TEST(NightChart, ALegendNamesEachCurve) {
    SiteRequest request;
    request.site = site::Site{52.52, 13.405, 34};
    request.zone = *site::readZone("Europe/Berlin", site::systemZoneinfoFolder).zone;
    std::ostringstream out;
    const double from = 1737039600;  // 2025-01-16T15:00 UT
    writeNightChart(ephemeris::classicSkyModel(), site::Span{from, from + 16 * 3600}, request,
                    moments::ElongationKind::separation, out);
    const std::string svg = out.str();
    for (const auto& [style, name] : {std::pair{"phobos", "Phobos"}, std::pair{"deimos", "Deimos"},
                                      std::pair{"altitude", "Mars' altitude"}}) {
        const std::size_t stroke = svg.find("<path class=\"" + std::string(style) + "\" d=\"M");
        ASSERT_NE(stroke, std::string::npos) << style;
        // The name follows its stroke.
        EXPECT_EQ(svg.find(">" + std::string(name) + "</text>", stroke),
                  svg.find("</text>", stroke) - std::string(name).size() - 1)
            << name;
    }
}

}  // namespace
}  // namespace vantrill::night
