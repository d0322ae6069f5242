#include "platform/sharp_scaling.hpp"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "numeric/integer_division.hpp"

namespace vantrill::platform {
namespace {

using numeric::floorDivide;

constexpr int fullWeight = 256;

// Nearest pixel: the emulated pixel under the window pixel's centre.
AxisSample nearestSample(int output, int sourceCount, int outputCount) {
    const auto first = static_cast<int>((2LL * output + 1) * sourceCount / (2LL * outputCount));
    return {first, first, 0};
}

// The window pixel's centre on the enlarged picture of prescale x
// sourceCount pixels, in that picture's pixels from the centre of its first
// one; the two enlarged pixels either side of it, and the share of the second.
AxisSample sharpSample(int output, int sourceCount, int outputCount, int prescale) {
    const std::int64_t enlarged = std::int64_t{prescale} * sourceCount;
    const std::int64_t numerator = (2LL * output + 1) * enlarged - outputCount;
    const std::int64_t denominator = 2LL * outputCount;
    const std::int64_t below = floorDivide(numerator, denominator);
    const std::int64_t fraction = numerator - below * denominator;
    const std::int64_t lowest = 0;
    const std::int64_t left = std::clamp(below, lowest, enlarged - 1);
    const std::int64_t right = std::clamp(below + 1, lowest, enlarged - 1);
    AxisSample sample{static_cast<int>(left / prescale), static_cast<int>(right / prescale), 0};
    if (sample.first != sample.second) {
        sample.weight = static_cast<int>((fraction * fullWeight + denominator / 2) / denominator);
    }
    return sample;
}

// Blends two 0xRRGGBB colours, weight/256 of the second.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, int weight) {
    const auto w = static_cast<std::uint32_t>(weight);
    const std::uint32_t v = fullWeight - w;
    const std::uint32_t redBlue = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const std::uint32_t green = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
    return redBlue | green;
}

std::uint32_t inLayout(std::uint32_t colour, PixelLayout layout) {
    return (((colour >> 16) & 0xFFu) << layout.redShift) | (((colour >> 8) & 0xFFu) << layout.greenShift) |
           ((colour & 0xFFu) << layout.blueShift) | layout.opaque;
}

// One source row scaled along x over the region's columns.
void scaleRow(const std::uint32_t* row, const AxisScale& columns, PixelRegion region, std::uint32_t* line) {
    for (int x = region.x0; x < region.x1; ++x) {
        const AxisSample& s = columns.at(x);
        const std::uint32_t first = row[s.first];
        *line++ = s.weight == 0 ? first : blend(first, row[s.second], s.weight);
    }
}

}  // namespace

int sharpPrescale(int sourceCount, int outputCount) {
    assert(sourceCount > 0 && outputCount > 0);
    if (outputCount <= sourceCount) {
        return 0;
    }
    if (outputCount >= 2 * sourceCount) {
        return outputCount / sourceCount;  // whole: nearest pixel exactly
    }
    // The smallest k with k (s - 1) >= s, s = outputCount / sourceCount.
    const int excess = outputCount - sourceCount;
    const int prescale = (outputCount + excess - 1) / excess;
    return prescale <= SharpScalingLimits::largestPrescale ? prescale : 0;
}

AxisScale::AxisScale(int sourceCount, int outputCount) {
    assert(sourceCount > 0 && outputCount > 0);
    const int prescale = sharpPrescale(sourceCount, outputCount);
    samples_.reserve(static_cast<std::size_t>(outputCount));
    for (int output = 0; output < outputCount; ++output) {
        samples_.push_back(prescale == 0 ? nearestSample(output, sourceCount, outputCount)
                                         : sharpSample(output, sourceCount, outputCount, prescale));
    }
}

AxisScale::Range AxisScale::outputsReading(int from, int to) const {
    // Both samples grow with the window pixel, so each bound is one search.
    const auto first = std::partition_point(samples_.begin(), samples_.end(),
                                            [&](const AxisSample& s) { return s.second < from; });
    const auto last = std::partition_point(first, samples_.end(),
                                           [&](const AxisSample& s) { return s.first < to; });
    return {static_cast<int>(first - samples_.begin()), static_cast<int>(last - samples_.begin())};
}

void scalePicture(std::span<const std::uint32_t> source, int sourceWidth, const AxisScale& columns,
                  const AxisScale& rows, PixelRegion region, std::uint32_t* destination, int pitch,
                  PixelLayout layout) {
    if (region.empty()) {
        return;
    }
    const auto width = static_cast<std::size_t>(region.x1 - region.x0);
    // The scaled source rows the current window row blends, kept while the
    // next window rows read the same ones.
    std::vector<std::uint32_t> upper(width);
    std::vector<std::uint32_t> lower(width);
    int upperRow = -1;
    int lowerRow = -1;
    const auto sourceRow = [&](int row) { return source.data() + static_cast<std::size_t>(row) * sourceWidth; };
    for (int y = region.y0; y < region.y1; ++y) {
        const AxisSample& s = rows.at(y);
        if (s.first != upperRow) {
            if (s.first == lowerRow) {
                std::swap(upper, lower);
                upperRow = lowerRow;
                lowerRow = -1;
            } else {
                scaleRow(sourceRow(s.first), columns, region, upper.data());
                upperRow = s.first;
            }
        }
        std::uint32_t* out = destination + static_cast<std::ptrdiff_t>(y - region.y0) * pitch;
        if (s.weight == 0) {
            for (std::size_t k = 0; k < width; ++k) out[k] = inLayout(upper[k], layout);
            continue;
        }
        if (s.second != lowerRow) {
            scaleRow(sourceRow(s.second), columns, region, lower.data());
            lowerRow = s.second;
        }
        for (std::size_t k = 0; k < width; ++k) out[k] = inLayout(blend(upper[k], lower[k], s.weight), layout);
    }
}

}  // namespace vantrill::platform
