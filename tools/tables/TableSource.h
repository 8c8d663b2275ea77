// TableSource: a configuration table written by hand as JSON, the readable
// source of one table resource. The file "<Row>.json" or "<Row>_<game>.json"
// (the resource's name) holds
//   { "rows": [ { "<column>": value, ... }, ... ] }
// with every column of the row class: whole numbers for UInt32 and Int32
// columns, numbers for Single columns, texts or null for text columns.
// Rows keep their order; IDs must be unique.
#pragma once

#include <string>
#include <vector>

#include "Config/ConfigSchema.h"
#include "TableWriter.h"

namespace qipan::tables {

struct TableSource {
    const TableSchema* schema = nullptr;
    std::vector<TableWriter::Row> rows;

    // The row class of a resource name: "BigLevelData_1" gives BigLevelData.
    static std::string RowClassOf(const std::string& resourceName);

    // Throws std::runtime_error with a message naming the row and column.
    static TableSource Parse(const std::string& resourceName, const std::string& json);
};

}  // namespace qipan::tables
