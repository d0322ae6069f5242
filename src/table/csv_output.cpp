// The csv format: a header line of column names, then one line per moment
// or per elongation, the columns of table_columns.hpp in their order.
#include "moments/table_columns.hpp"
#include "night/site_columns.hpp"
#include "table/row_writers.hpp"

namespace vantrill::table {


namespace {

// Writes the fixed columns first and the extra ones after them, the order in which writeLine puts
// the fields, so each name stands over its values. Names go out as they stand, without quoting.
template <std::size_t count>
void writeHeader(std::ostream& out, const std::array<moments::TableColumn, count>& columns,
                 const std::vector<night::ExtraColumn>& extras) {
    for (std::size_t i = 0; i < count; ++i) {
        out << (i == 0 ? "" : ",") << columns[i].name;
    }
    // Each extra name brings its own comma, which relies on at least one fixed column standing
    // before it.
    for (const night::ExtraColumn& extra : extras) {
        out << ',' << extra.column.name;
    }
    out << '\n';
}

// The line is put together first, in a buffer that keeps its room from
// line to line, and written in one piece: a stream's insertions cost more
// than the characters.
template <std::size_t count>
void writeLine(std::ostream& out, std::string& line, const std::array<std::string, count>& fields,
               const std::vector<std::string>& extras) {
    line.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) {
            line += ',';
        }
        line += fields[i];
    }
    for (const std::string& extra : extras) {
        line += ',';
        line += extra;
    }
    line += '\n';
    // write is unformatted output, so a width or fill set on the stream cannot alter the line.
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

// The header goes out on construction, so a table without rows still has its column names.
class CsvRowWriter final : public RowWriter {
public:
    CsvRowWriter(bool withSeconds, night::SiteRequest site, const ephemeris::SkyModel& model,
                 std::ostream& out)
        : withSeconds_(withSeconds), site_(std::move(site)), out_(out) {
        // Reads site_, not site: the parameter has already been moved from.
        writeHeader(out_, moments::rowColumns, night::extraRowColumns(site_, model));
    }

    void writeRow(const moments::MomentPositions& positions) override {
        // Must run before writeLine, which appends extraFields_ after the fixed fields of the same
        // row.
        night::extraRowFields(positions, site_, extraFields_);
        writeLine(out_, line_, moments::rowFieldsOf(positions, withSeconds_), extraFields_);
    }

    // The format has no closing text, so finishing only flushes the stream.
    void finish() override { out_.flush(); }

private:
    bool withSeconds_;
    night::SiteRequest site_;
    // Held by reference: the caller's stream must outlive the writer.
    std::ostream& out_;
    std::string line_;
    std::vector<std::string> extraFields_;
};

// Works as CsvRowWriter does, but takes the extra fields as a returned value and so keeps no
// vector for them between lines.
class CsvElongationWriter final : public ElongationWriter {
public:
    CsvElongationWriter(night::SiteRequest site, const ephemeris::SkyModel& model, std::ostream& out) : site_(std::move(site)), out_(out) {
        writeHeader(out_, moments::elongationColumns, night::extraElongationColumns(site_, model));
    }

    void writeElongation(const moments::Elongation& elongation) override {
        writeLine(out_, line_, moments::elongationFieldsOf(elongation),
                  night::extraElongationFields(elongation, site_));
    }

    void finish() override { out_.flush(); }

private:
    night::SiteRequest site_;
    std::ostream& out_;
    std::string line_;
};

}  // namespace

// The writer keeps its own copy of site but only a reference to out; model is used just to build
// the header.
std::unique_ptr<RowWriter> makeCsvRowWriter(bool withSeconds, const night::SiteRequest& site,
                                            const ephemeris::SkyModel& model, std::ostream& out) {
    return std::make_unique<CsvRowWriter>(withSeconds, site, model, out);
}

std::unique_ptr<ElongationWriter> makeCsvElongationWriter(const night::SiteRequest& site,
                                                          const ephemeris::SkyModel& model,
                                                          std::ostream& out) {
    return std::make_unique<CsvElongationWriter>(site, model, out);
}

}  // namespace vantrill::table
