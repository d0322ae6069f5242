#include "table/row_writers.hpp"

#include <cassert>

namespace vantrill::table {

std::unique_ptr<RowWriter> makeRowWriter(OutputFormat format, bool withSeconds, std::ostream& out,
                                         const SiteRequest& site) {
    switch (format) {
        case OutputFormat::text:
            return makeTextRowWriter(withSeconds, site, out);
        case OutputFormat::csv:
            return makeCsvRowWriter(withSeconds, site, out);
        case OutputFormat::json:
            return makeJsonRowWriter(withSeconds, site, out);
        case OutputFormat::svg:
            break;
    }
    assert(false && "the chart has no row writer");
    return nullptr;
}

std::unique_ptr<ElongationWriter> makeElongationWriter(OutputFormat format, std::ostream& out,
                                                       const SiteRequest& site) {
    switch (format) {
        case OutputFormat::text:
            return makeTextElongationWriter(site, out);
        case OutputFormat::csv:
            return makeCsvElongationWriter(site, out);
        case OutputFormat::json:
            return makeJsonElongationWriter(site, out);
        case OutputFormat::svg:
            break;
    }
    assert(false && "the chart has no elongation writer");
    return nullptr;
}

}  // namespace vantrill::table
