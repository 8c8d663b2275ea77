// TableWriter: writes a configuration table as the [MS-NRBF] stream a .NET
// BinaryFormatter makes of the table object: the library record of
// "Assembly-CSharp", the table object with its one member m_Datas, the
// dictionary (Version, Comparer, HashSize, KeyValuePairs), its comparer, the
// array of key/value pairs and the row objects, record for record and id
// for id as that formatter orders them (rows after the pairs, each row's
// texts inline, one shared empty text).
#pragma once

#include <cstdint>
#include <vector>

#include "Config/ConfigSchema.h"
#include "nrbf/NrbfValue.h"

namespace qipan::tables {

class TableWriter {
public:
    using Row = std::vector<nrbf::NrbfValue>;

    // `rows` hold one value per schema column, in column order: a UInt32,
    // Int32 or Single primitive, or a text (PrimitiveType::String) or null
    // for text columns. The key of each row is its first column (ID).
    static std::vector<std::uint8_t> Write(const TableSchema& schema, const std::vector<Row>& rows);

    // The bucket count a .NET dictionary has after `count` additions.
    static std::int32_t HashSize(std::size_t count);
};

}  // namespace qipan::tables
