// The json format: an array with one object a line, keyed by the column
// names of table_columns.hpp in their order.
#include <algorithm>
#include <string>
#include <string_view>

#include "moments/table_columns.hpp"
#include "night/site_columns.hpp"
#include "table/row_writers.hpp"
#include "text/json_text.hpp"

namespace vantrill::table {


namespace {

void appendField(std::string& json, moments::FieldKind kind, const std::string& field) {
    switch (kind) {
    case moments::FieldKind::text: text::appendJsonString(json, field); break;
    case moments::FieldKind::figure: text::appendJsonFigure(json, field); break;
    case moments::FieldKind::value: text::appendJsonValue(json, field); break;
    }
}

// A column's key as it stands before its value ({"name": for the first,
// ,"name": after it), made once for every object.
struct JsonKey {
    std::string text;
    moments::FieldKind kind;
};

template <std::size_t count>
std::vector<JsonKey> jsonKeysOf(const std::array<moments::TableColumn, count>& columns,
                                const std::vector<night::ExtraColumn>& extras) {
    std::vector<JsonKey> keys;
    const auto add = [&keys](const moments::TableColumn& column) {
        keys.push_back({(keys.empty() ? "{\"" : ",\"") + std::string(column.name) + "\":",
                        column.kind});
    };
    for (const moments::TableColumn& column : columns) {
        add(column);
    }
    for (const night::ExtraColumn& extra : extras) {
        add(extra.column);
    }
    return keys;
}

// Opens the array at once and puts a comma before every element but the
// first; each element goes out in one piece, a stream's insertions costing
// more than the characters.
class JsonArray {
public:
    explicit JsonArray(std::ostream& out) : out_(out) { out_ << '['; }

    // Writes the object of the fields (those of the columns, then those of
    // the extra columns) under the keys, put together in json, a buffer
    // that keeps its room from object to object.
    template <std::size_t count>
    void writeObject(std::string& json, const std::vector<JsonKey>& keys,
                     const std::array<std::string, count>& fields,
                     const std::vector<std::string>& extraFields) {
        json.assign(empty_ ? "\n" : ",\n");
        empty_ = false;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            json += keys[i].text;
            appendField(json, keys[i].kind, i < count ? fields[i] : extraFields[i - count]);
        }
        json += '}';
        out_.write(json.data(), static_cast<std::streamsize>(json.size()));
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
    JsonRowWriter(bool withSeconds, night::SiteRequest site, const ephemeris::SkyModel& model,
                 std::ostream& out)
        : withSeconds_(withSeconds), site_(std::move(site)),
          keys_(jsonKeysOf(moments::rowColumns, night::extraRowColumns(site_, model))), array_(out) {}

    void writeRow(const moments::MomentPositions& positions) override {
        night::extraRowFields(positions, site_, extraFields_);
        array_.writeObject(object_, keys_, moments::rowFieldsOf(positions, withSeconds_), extraFields_);
    }

    void finish() override { array_.close(); }

private:
    bool withSeconds_;
    night::SiteRequest site_;
    std::vector<JsonKey> keys_;
    JsonArray array_;
    std::string object_;
    std::vector<std::string> extraFields_;
};

class JsonElongationWriter final : public ElongationWriter {
public:
    JsonElongationWriter(night::SiteRequest site, const ephemeris::SkyModel& model, std::ostream& out)
        : site_(std::move(site)),
          keys_(jsonKeysOf(moments::elongationColumns, night::extraElongationColumns(site_, model))), array_(out) {}

    void writeElongation(const moments::Elongation& elongation) override {
        array_.writeObject(object_, keys_, moments::elongationFieldsOf(elongation),
                           night::extraElongationFields(elongation, site_));
    }

    void finish() override { array_.close(); }

private:
    night::SiteRequest site_;
    std::vector<JsonKey> keys_;
    JsonArray array_;
    std::string object_;
};

}  // namespace

std::unique_ptr<RowWriter> makeJsonRowWriter(bool withSeconds, const night::SiteRequest& site,
                                             const ephemeris::SkyModel& model, std::ostream& out) {
    return std::make_unique<JsonRowWriter>(withSeconds, site, model, out);
}

std::unique_ptr<ElongationWriter> makeJsonElongationWriter(const night::SiteRequest& site,
                                                           const ephemeris::SkyModel& model,
                                                           std::ostream& out) {
    return std::make_unique<JsonElongationWriter>(site, model, out);
}

}  // namespace vantrill::table
