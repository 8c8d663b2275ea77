/*
 * Checks a column's presence and stored type in one place, Column, before an accessor takes the
 * value out. The accessors rely on that check: std::get needs the matching alternative. The reader
 * holds only a reference to its row, so the row must outlive it.
 */
#include "Config/ConfigRowReader.h"

#include "nrbf/NrbfError.h"

namespace qipan {

using nrbf::NrbfError;
using nrbf::NrbfValue;
using nrbf::PrimitiveType;

const NrbfValue& ConfigRowReader::Column(const std::string& column, PrimitiveType type) const {
    const NrbfValue* value = row_.Find(column);
    const std::string where = "column " + column + " of row " + std::to_string(row_.key);
    if (value == nullptr) {
        throw NrbfError(where + " is missing", row_.offset);
    }
    // Must come before the type check: a null is accepted for text columns only, and String turns
    // it into an empty string.
    if (type == PrimitiveType::String && value->IsNull()) {
        return *value;
    }
    if (!value->Is(type)) {
        const char* stored = value->IsNull() ? "null" : nrbf::PrimitiveTypeName(value->type);
        throw NrbfError(where + " is " + stored + ", not " + nrbf::PrimitiveTypeName(type),
                        row_.offset);
    }
    return *value;
}

// Integers are held widened to 64 bits and Single as double; the type check makes the narrowing
// casts here and below lossless.
std::uint32_t ConfigRowReader::UInt32(const std::string& column) const {
    return static_cast<std::uint32_t>(
        std::get<std::uint64_t>(Column(column, PrimitiveType::UInt32).data));
}

std::int32_t ConfigRowReader::Int32(const std::string& column) const {
    return static_cast<std::int32_t>(
        std::get<std::int64_t>(Column(column, PrimitiveType::Int32).data));
}

float ConfigRowReader::Single(const std::string& column) const {
    return static_cast<float>(std::get<double>(Column(column, PrimitiveType::Single).data));
}

std::string ConfigRowReader::String(const std::string& column) const {
    const NrbfValue& value = Column(column, PrimitiveType::String);
    return value.IsNull() ? std::string() : std::get<std::string>(value.data);
}

}  // namespace qipan
