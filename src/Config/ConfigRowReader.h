// ConfigRowReader: typed access to the columns of one stored row for the row
// classes. A column that is missing or stored with another type throws
// nrbf::NrbfError at the row's offset; a null text reads as empty.
#pragma once

#include <cstdint>
#include <string>

#include "Config/TableData.h"

namespace qipan {

class ConfigRowReader {
public:
    explicit ConfigRowReader(const TableRow& row) : row_(row) {}

    std::uint32_t UInt32(const std::string& column) const;
    std::int32_t Int32(const std::string& column) const;
    float Single(const std::string& column) const;
    std::string String(const std::string& column) const;

private:
    const nrbf::NrbfValue& Column(const std::string& column, nrbf::PrimitiveType type) const;

    const TableRow& row_;
};

}  // namespace qipan
