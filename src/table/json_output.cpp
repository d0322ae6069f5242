// The json format: an array with one object a line, keyed by the column
// names of table_columns.hpp in their order.
#include <algorithm>
#include <string>
#include <string_view>

#include "table/output_format.hpp"
#include "table/site_columns.hpp"
#include "table/table_columns.hpp"

namespace vantrill::table {

namespace {

// A panel text as a json number: without a plus sign, with a 0 before a
// bare decimal point. A text that is no number (a figure too wide for its
// picture) stays a string.
void appendFigure(std::string& json, std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const auto isNumeral = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isNumeral)) {
        json.append("\"").append(text).append("\"");
        return;
    }
    json.append(negative ? "-" : "").append(digits.front() == '.' ? "0" : "").append(digits);
}

// A value's shortest text as a json number; infinities and NaN, which json
// lacks, are null.
void appendValue(std::string& json, std::string_view text) {
    const bool finite = !text.empty() && text.back() >= '0' && text.back() <= '9';  // not nan, inf
    json.append(finite ? text : std::string_view("null"));
}

// The object is put together first and written in one piece: a stream's
// insertions cost more than the characters.
void appendField(std::string& json, const TableColumn& column, const std::string& field) {
    switch (column.kind) {
    case FieldKind::text: json.append("\"").append(field).append("\""); break;
    case FieldKind::figure: appendFigure(json, field); break;
    case FieldKind::value: appendValue(json, field); break;
    }
}

// The object is put together in json, a buffer that keeps its room from
// object to object.
template <std::size_t count>
void writeObject(std::ostream& out, std::string& json, const std::array<TableColumn, count>& columns,
                 const std::array<std::string, count>& fields,
                 const std::vector<ExtraColumn>& extraColumns,
                 const std::vector<std::string>& extraFields) {
    json.clear();
    for (std::size_t i = 0; i < count; ++i) {
        json.append(i == 0 ? "{\"" : ",\"").append(columns[i].name).append("\":");
        appendField(json, columns[i], fields[i]);
    }
    for (std::size_t i = 0; i < extraColumns.size(); ++i) {
        json.append(",\"").append(extraColumns[i].column.name).append("\":");
        appendField(json, extraColumns[i].column, extraFields[i]);
    }
    json += '}';
    out.write(json.data(), static_cast<std::streamsize>(json.size()));
}

// Opens the array at once and puts a comma before every element but the first.
class JsonArray {
public:
    explicit JsonArray(std::ostream& out) : out_(out) { out_ << '['; }

    std::ostream& element() {
        out_ << (empty_ ? "\n" : ",\n");
        empty_ = false;
        return out_;
    }

    void close() {
        out_ << (empty_ ? "]\n" : "\n]\n");
        out_.flush();
    }

private:
    std::ostream& out_;
    bool empty_ = true;
};

class JsonRowWriter final : public RowWriter {
public:
    JsonRowWriter(bool withSeconds, SiteRequest site, std::ostream& out)
        : withSeconds_(withSeconds), site_(std::move(site)), extras_(extraRowColumns(site_)),
          array_(out) {}

    void writeRow(const MomentPositions& positions) override {
        writeObject(array_.element(), object_, rowColumns, rowFieldsOf(positions, withSeconds_),
                    extras_, extraRowFields(positions, site_));
    }

    void finish() override { array_.close(); }

private:
    bool withSeconds_;
    SiteRequest site_;
    std::vector<ExtraColumn> extras_;
    JsonArray array_;
    std::string object_;
};

class JsonElongationWriter final : public ElongationWriter {
public:
    JsonElongationWriter(SiteRequest site, std::ostream& out)
        : site_(std::move(site)), extras_(extraElongationColumns(site_)), array_(out) {}

    void writeElongation(const Elongation& elongation) override {
        writeObject(array_.element(), object_, elongationColumns, elongationFieldsOf(elongation),
                    extras_, extraElongationFields(elongation, site_));
    }

    void finish() override { array_.close(); }

private:
    SiteRequest site_;
    std::vector<ExtraColumn> extras_;
    JsonArray array_;
    std::string object_;
};

}  // namespace

std::unique_ptr<RowWriter> makeJsonRowWriter(bool withSeconds, const SiteRequest& site,
                                             std::ostream& out) {
    return std::make_unique<JsonRowWriter>(withSeconds, site, out);
}

std::unique_ptr<ElongationWriter> makeJsonElongationWriter(const SiteRequest& site,
                                                           std::ostream& out) {
    return std::make_unique<JsonElongationWriter>(site, out);
}

}  // namespace vantrill::table
