// Single-precision values from fuzz bytes: a selector byte below 128 picks a
// value from a table of edge cases (zeros, the largest and smallest floats,
// infinities, NaN, values from known faults); from 128 up the next four
// bytes are taken as the float's bits. Past the end every value is 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vantrill::fuzzing {

class FloatReader {
public:
    explicit FloatReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    float next();
    std::uint8_t nextByte() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
    std::int16_t nextInt16();

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace vantrill::fuzzing
