#include "moments/figure_texts.hpp"

#include <gtest/gtest.h>

#include "moments/moment_positions.hpp"

namespace vantrill::moments {
namespace {

// Mars' distance, which the panel does not show, keeps four decimals in the
// tables: close approaches differ in the third.
TEST(FigureTexts, DistanceIsInAuToFourDecimals) {
    const struct {
        float distance;
        const char* text;
    } cases[] = {
        {0.3730f, "0.3730"}, {0.9940213f, "0.9940"}, {2.67814f, "2.6781"},
        {0.05f, "0.0500"},   {0.99996f, "1.0000"},   {1.23456f, "1.2346"},
    };
    for (const auto& c : cases) {
        MomentPositions positions;
        positions.sky.mars.distance = c.distance;
        EXPECT_EQ(figureTextsOf(positions).distance, c.text) << c.distance;
    }
}

}  // namespace
}  // namespace vantrill::moments
