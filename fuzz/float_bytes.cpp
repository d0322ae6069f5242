/*
 * Turns fuzz bytes into floats and 16-bit integers: a selector byte chooses between the edge-case
 * table and raw bits, and reads past the end go on as zeros.
 */
#include "float_bytes.hpp"

#include <array>
#include <bit>
#include <limits>

namespace vantrill::fuzzing {
namespace {

using Limits = std::numeric_limits<float>;

constexpr std::uint8_t rawSelector = 128;  // selectors from here on take four raw bytes

// Zero has to stay first: past the end the selector reads 0 and picks this entry.
constexpr std::array<float, 40> edgeValues = {
    0.0f,         -0.0f,         1.0f,          -1.0f,          0.5f,         1.5f,
    Limits::max(), -Limits::max(), Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(),
    Limits::denorm_min(), Limits::min(), 1e-38f,      1e30f,          -1e30f,       1e9f,
    0.001f,       1000000.0f,    987000.0f,     -987000.0f,     1988.0f,      2003.0f,
    12.0f,        13.0f,         31.0f,         29.0f,          23.0f,        24.0f,
    59.0f,        60.0f,         59.6f,         40.0f,          440.0f,       16777216.0f,
    16777217.0f,  1e7f,          -1e7f,         4096.0f,        0.0001f,
};

}  // namespace

float FloatReader::next() {
    const std::uint8_t selector = nextByte();
    if (selector < rawSelector) {
        return edgeValues[selector % edgeValues.size()];
    }
    // The first byte is the highest: 63, 128, 0, 0 give 0x3F800000, which is 1.0.
    std::uint32_t bits = 0;
    for (int k = 0; k < 4; ++k) bits = bits << 8 | nextByte();
    return std::bit_cast<float>(bits);
}

std::int16_t FloatReader::nextInt16() {
    // Read in its own statement, as the operands of | have no fixed evaluation order; bytes 255,
    // 254 give -2.
    const auto high = static_cast<std::uint16_t>(nextByte());
    return std::bit_cast<std::int16_t>(static_cast<std::uint16_t>(high << 8 | nextByte()));
}

}  // namespace vantrill::fuzzing
