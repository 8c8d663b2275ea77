/*
 * Turns a hand-written JSON table into rows that TableWriter can write. Parse derives the row
 * class from the resource name, looks up its schema, and then checks each row for unknown columns,
 * missing columns, cell values and a repeated ID, in that order. Cell converts one value according
 * to its column type. The first problem ends the parse with an exception, so a returned
 * TableSource has passed these checks.
 */
#include "TableSource.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_set>

namespace qipan::tables {

namespace {

using nlohmann::json;
using nrbf::NrbfValue;
using nrbf::PrimitiveType;

[[noreturn]] void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

// Stores each number in the variant alternative that TableWriter reads back: UInt32 as uint64,
// Int32 as int64, Single as double. Whole-number columns require JSON integers, so 5 passes and
// 5.0 does not. Null is accepted for text columns alone.
NrbfValue Cell(const json& value, const ColumnInfo& column, const std::string& where) {
    const std::string at = where + ", column " + column.name;
    switch (column.type) {
        case PrimitiveType::UInt32:
            if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
                value.get<std::int64_t>() > std::numeric_limits<std::uint32_t>::max()) {
                Fail(at + ": not a whole number from 0 to 4294967295");
            }
            return NrbfValue::Primitive(PrimitiveType::UInt32, value.get<std::uint64_t>());
        case PrimitiveType::Int32:
            if (!value.is_number_integer() ||
                value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
                Fail(at + ": not a 32-bit whole number");
            }
            return NrbfValue::Primitive(PrimitiveType::Int32, value.get<std::int64_t>());
        case PrimitiveType::Single: {
            if (!value.is_number()) {
                Fail(at + ": not a number");
            }
            // Rounded to float before it is stored, so the row holds the value the table will
            // hold. 1e39 becomes infinity here and is refused.
            const auto number = static_cast<float>(value.get<double>());
            if (!std::isfinite(number)) {
                Fail(at + ": out of the range of a 32-bit float");
            }
            return NrbfValue::Primitive(PrimitiveType::Single, static_cast<double>(number));
        }
        case PrimitiveType::String:
            if (value.is_null()) {
                return NrbfValue::Null();
            }
            if (!value.is_string()) {
                Fail(at + ": not a text or null");
            }
            return NrbfValue::Text(value.get<std::string>());
        default:
            Fail(at + ": column type cannot be written");
    }
}

}  // namespace

std::string TableSource::RowClassOf(const std::string& resourceName) {
    const std::size_t underscore = resourceName.rfind('_');
    // Strips one underscore with the digits after it, and just the last such group: "A_1_2" gives
    // "A_1", while "A_" and "A_b" come back whole.
    if (underscore != std::string::npos && underscore + 1 < resourceName.size() &&
        resourceName.find_first_not_of("0123456789", underscore + 1) == std::string::npos) {
        return resourceName.substr(0, underscore);
    }
    return resourceName;
}

TableSource TableSource::Parse(const std::string& resourceName, const std::string& text) {
    TableSource source;
    source.schema = ConfigSchema::Find(RowClassOf(resourceName));
    if (source.schema == nullptr) {
        Fail(resourceName + ": no table has the row class " + RowClassOf(resourceName));
    }
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        Fail(resourceName + ": " + error.what());
    }
    if (!document.is_object() || !document.contains("rows") || !document["rows"].is_array()) {
        Fail(resourceName + ": expected an object with a \"rows\" array");
    }
    std::unordered_set<std::uint32_t> keys;
    std::size_t index = 0;
    for (const json& entry : document["rows"]) {
        // Messages count rows from 1.
        ++index;
        const std::string where = resourceName + ": row " + std::to_string(index);
        if (!entry.is_object()) {
            Fail(where + ": not an object");
        }
        for (const auto& item : entry.items()) {
            bool known = false;
            for (const ColumnInfo& column : source.schema->columns) {
                known = known || column.name == item.key();
            }
            if (!known) {
                Fail(where + ": unknown column " + item.key());
            }
        }
        TableWriter::Row row;
        for (const ColumnInfo& column : source.schema->columns) {
            // Must come before entry[column.name], since operator[] on a const json object
            // requires the key to exist.
            if (!entry.contains(column.name)) {
                Fail(where + ": column " + column.name + " is missing");
            }
            row.push_back(Cell(entry[column.name], column, where));
        }
        // The first column must be UInt32: Cell stores no other type as uint64, and std::get
        // throws on a different alternative. IDs have to differ because they become the
        // dictionary's keys.
        const auto key = static_cast<std::uint32_t>(std::get<std::uint64_t>(row[0].data));
        if (!keys.insert(key).second) {
            Fail(where + ": ID " + std::to_string(key) + " is used twice");
        }
        source.rows.push_back(std::move(row));
    }
    return source;
}

}  // namespace qipan::tables
