// TableData: a configuration table as stored, before it is bound to its row
// class: the table's class name and its rows in stored order, each with its
// dictionary key, the row object's class name and its columns by name.
// Column values are null or primitives; texts are resolved (PrimitiveType
// String).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "nrbf/NrbfValue.h"

namespace qipan {

struct TableColumn {
    std::string name;
    nrbf::NrbfValue value;
};

struct TableRow {
    std::uint32_t key = 0;
    // Offset of the row object's record; of the pair when the value is null.
    std::size_t offset = 0;
    // False when the dictionary holds a null for this key.
    bool present = true;
    std::string className;
    std::vector<TableColumn> columns;

    const nrbf::NrbfValue* Find(const std::string& name) const {
        for (const TableColumn& column : columns) {
            if (column.name == name) {
                return &column.value;
            }
        }
        return nullptr;
    }
};

struct TableData {
    std::string className;
    // Offset of the root (table) object's record.
    std::size_t offset = 0;
    std::vector<TableRow> rows;
};

}  // namespace qipan
