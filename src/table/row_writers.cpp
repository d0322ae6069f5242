/*
 * Hands the choice of format on to that format's own factory, together with the site and the sky
 * model. The caller owns the writer it gets back. The text writers keep a reference to the stream,
 * so the stream must outlive them.
 */
#include "table/row_writers.hpp"

#include <cassert>

namespace vantrill::table {

std::unique_ptr<RowWriter> makeRowWriter(moments::OutputFormat format, bool withSeconds, std::ostream& out,
                                         const night::SiteRequest& site,
                                         const ephemeris::SkyModel& model) {
    switch (format) {
        case moments::OutputFormat::text:
            return makeTextRowWriter(withSeconds, site, model, out);
        case moments::OutputFormat::csv:
            return makeCsvRowWriter(withSeconds, site, model, out);
        case moments::OutputFormat::json:
            return makeJsonRowWriter(withSeconds, site, model, out);
        // The chart is drawn as a whole by writeTrackerChart and not row by row, so svg leaves the
        // switch for the assertion.
        case moments::OutputFormat::svg:
            break;
    }
    assert(false && "the chart has no row writer");
    return nullptr;
}

std::unique_ptr<ElongationWriter> makeElongationWriter(moments::OutputFormat format, std::ostream& out,
                                                       const night::SiteRequest& site,
                                         const ephemeris::SkyModel& model) {
    switch (format) {
        case moments::OutputFormat::text:
            return makeTextElongationWriter(site, model, out);
        case moments::OutputFormat::csv:
            return makeCsvElongationWriter(site, model, out);
        case moments::OutputFormat::json:
            return makeJsonElongationWriter(site, model, out);
        case moments::OutputFormat::svg:
            break;
    }
    // With NDEBUG defined this check vanishes and the caller gets null, so a request for svg has
    // to be turned elsewhere before it comes here.
    assert(false && "the chart has no elongation writer");
    return nullptr;
}

}  // namespace vantrill::table
