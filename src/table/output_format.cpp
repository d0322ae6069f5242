/*
 * Turns an output format into the writer that streams it, and gives the moons, the sides and
 * recorded float values their texts. The chart format has no writer here, so both factories stop
 * at an assertion for it and return null where assertions are compiled out.
 */
#include "table/output_format.hpp"

#include <array>
#include <cassert>
#include <charconv>

namespace vantrill::table {

std::unique_ptr<RowWriter> makeRowWriter(OutputFormat format, bool withSeconds, std::ostream& out) {
    switch (format) {
        case OutputFormat::text:
            return makeTextRowWriter(withSeconds, out);
        case OutputFormat::csv:
            return makeCsvRowWriter(withSeconds, out);
        case OutputFormat::json:
            return makeJsonRowWriter(withSeconds, out);
        case OutputFormat::svg:
            break;
    }
    assert(false && "the chart has no row writer");
    return nullptr;
}

std::unique_ptr<ElongationWriter> makeElongationWriter(OutputFormat format, std::ostream& out) {
    switch (format) {
        case OutputFormat::text:
            return makeTextElongationWriter(out);
        case OutputFormat::csv:
            return makeCsvElongationWriter(out);
        case OutputFormat::json:
            return makeJsonElongationWriter(out);
        case OutputFormat::svg:
            break;
    }
    assert(false && "the chart has no elongation writer");
    return nullptr;
}

const char* moonName(Moon moon) { return moon == Moon::phobos ? "Phobos" : "Deimos"; }

const char* sideName(Side side) { return side == Side::east ? "east" : "west"; }

std::string recordValueText(float value) {
    // Without a precision to_chars writes the shortest digits that read back as the same float,
    // whatever the locale: 0.1f gives 0.1. It adds no terminating null, so the string is built
    // from the end pointer.
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    assert(result.ec == std::errc{});
    return std::string(text.data(), result.ptr);
}

}  // namespace vantrill::table
