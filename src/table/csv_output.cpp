// The csv format: a header line of column names, then one line per moment
// or per elongation, the columns of table_columns.hpp in their order.
#include "table/output_format.hpp"
#include "table/table_columns.hpp"

namespace vantrill::table {

namespace {

template <std::size_t count>
void writeHeader(std::ostream& out, const std::array<TableColumn, count>& columns) {
    for (std::size_t i = 0; i < count; ++i) {
        out << (i == 0 ? "" : ",") << columns[i].name;
    }
    out << '\n';
}

// The line is put together first and written in one piece: a stream's
// insertions cost more than the characters.
template <std::size_t count>
void writeLine(std::ostream& out, const std::array<std::string, count>& fields) {
    std::string line;
    line.reserve(count * 12);
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) {
            line += ',';
        }
        line += fields[i];
    }
    line += '\n';
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

class CsvRowWriter final : public RowWriter {
public:
    CsvRowWriter(bool withSeconds, std::ostream& out) : withSeconds_(withSeconds), out_(out) {
        writeHeader(out_, rowColumns);
    }

    void writeRow(const MomentPositions& positions) override {
        writeLine(out_, rowFieldsOf(positions, withSeconds_));
    }

    void finish() override { out_.flush(); }

private:
    bool withSeconds_;
    std::ostream& out_;
};

class CsvElongationWriter final : public ElongationWriter {
public:
    explicit CsvElongationWriter(std::ostream& out) : out_(out) {
        writeHeader(out_, elongationColumns);
    }

    void writeElongation(const Elongation& elongation) override {
        writeLine(out_, elongationFieldsOf(elongation));
    }

    void finish() override { out_.flush(); }

private:
    std::ostream& out_;
};

}  // namespace

std::unique_ptr<RowWriter> makeCsvRowWriter(bool withSeconds, std::ostream& out) {
    return std::make_unique<CsvRowWriter>(withSeconds, out);
}

std::unique_ptr<ElongationWriter> makeCsvElongationWriter(std::ostream& out) {
    return std::make_unique<CsvElongationWriter>(out);
}

}  // namespace vantrill::table
