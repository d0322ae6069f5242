// The writers that stream the tables in their formats.
#pragma once

#include <memory>
#include <ostream>

#include "moments/elongation_search.hpp"
#include "moments/moment_positions.hpp"
#include "moments/output_format.hpp"
#include "night/site_request.hpp"

namespace vantrill::table {


// Writes a table one moment at a time: nothing is kept between rows.
class RowWriter {
public:
    virtual ~RowWriter() = default;
    virtual void writeRow(const moments::MomentPositions& positions) = 0;
    virtual void finish() = 0;
};

class ElongationWriter {
public:
    virtual ~ElongationWriter() = default;
    virtual void writeElongation(const moments::Elongation& elongation) = 0;
    virtual void finish() = 0;
};

// For text, csv and json. The header, if the format has one, is written at
// once. withSeconds adds the seconds to every moment. The columns of
// site_columns.hpp follow the panel's: the disc's figures and the moons'
// states, and with the site's zone the local time and the site's sky.
// A model other than the classic one adds its name as the last column.
std::unique_ptr<RowWriter> makeRowWriter(moments::OutputFormat format, bool withSeconds, std::ostream& out,
                                         const night::SiteRequest& site = {},
                                         const ephemeris::SkyModel& model = ephemeris::classicSkyModel());
std::unique_ptr<ElongationWriter> makeElongationWriter(
    moments::OutputFormat format, std::ostream& out, const night::SiteRequest& site = {},
    const ephemeris::SkyModel& model = ephemeris::classicSkyModel());

// The writers of each format.
std::unique_ptr<RowWriter> makeTextRowWriter(bool withSeconds, const night::SiteRequest& site,
                                             const ephemeris::SkyModel& model, std::ostream& out);
std::unique_ptr<RowWriter> makeCsvRowWriter(bool withSeconds, const night::SiteRequest& site,
                                            const ephemeris::SkyModel& model, std::ostream& out);
std::unique_ptr<RowWriter> makeJsonRowWriter(bool withSeconds, const night::SiteRequest& site,
                                             const ephemeris::SkyModel& model, std::ostream& out);
std::unique_ptr<ElongationWriter> makeTextElongationWriter(const night::SiteRequest& site,
                                                           const ephemeris::SkyModel& model,
                                                           std::ostream& out);
std::unique_ptr<ElongationWriter> makeCsvElongationWriter(const night::SiteRequest& site,
                                                          const ephemeris::SkyModel& model,
                                                          std::ostream& out);
std::unique_ptr<ElongationWriter> makeJsonElongationWriter(const night::SiteRequest& site,
                                                           const ephemeris::SkyModel& model,
                                                           std::ostream& out);


}  // namespace vantrill::table
