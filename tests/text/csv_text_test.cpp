/*
 * Checks that csvField quotes a field holding a comma, a double quote or a line break, doubles the
 * quotes inside it, and returns other text, even empty text, unchanged.
 */
#include "text/csv_text.hpp"

#include <gtest/gtest.h>

namespace vantrill::text {
namespace {

TEST(CsvField, QuotesOnlyWhatRfc4180Requires) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a, b", "\"a, b\""},
        {"12.5\" from the limb", "\"12.5\"\" from the limb\""},
        {"two\nlines", "\"two\nlines\""},
        {"2025-01-16T18:18:00+01:00", "2025-01-16T18:18:00+01:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvField(c.text), c.field) << c.text;
    }
}

}  // namespace
}  // namespace vantrill::text
