/*
 * Checks by table that floorDivide rounds down for both signs of value and divisor, where C++'s
 * own division cuts toward zero: -61 / 60 must give -2, not -1.
 */
#include "numeric/integer_division.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vantrill::numeric {
namespace {

TEST(FloorDivide, RoundsTowardMinusInfinityForEverySign) {
    const struct {
        std::int64_t value;
        std::int64_t divisor;
        std::int64_t quotient;
    } cases[] = {
        {0, 60, 0},    {59, 60, 0},   {60, 60, 1},    {-1, 60, -1},  {-60, 60, -1},
        {-61, 60, -2}, {7, -2, -4},   {-7, -2, 3},    {-8, -2, 4},   {8, -2, -4},
        {std::numeric_limits<std::int64_t>::lowest(), 86400, -106751991167301},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(floorDivide(c.value, c.divisor), c.quotient) << c.value << " / " << c.divisor;
    }
    // Fails the build unless the function also works in constant expressions.
    static_assert(floorDivide(-1, 10) == -1);
}

}  // namespace
}  // namespace vantrill::numeric
