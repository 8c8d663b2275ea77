// TableReader: reads the bytes of a table resource (one [MS-NRBF] stream
// whose root object holds the dictionary "m_Datas" of row objects by UInt32
// key) into TableData, in the dictionary's stored order.
//
// Faults of the stream and of the table's shape (no "m_Datas", a pair
// without a UInt32 "key", a column that holds an object, a key stored twice)
// throw nrbf::NrbfError with the offset of the offending record.
#pragma once

#include <cstdint>
#include <span>

#include "Config/TableData.h"
#include "nrbf/NrbfStream.h"

namespace qipan {

class TableReader {
public:
    static TableData Read(std::span<const std::uint8_t> bytes);
    static TableData FromStream(const nrbf::NrbfStream& stream);
};

}  // namespace qipan
