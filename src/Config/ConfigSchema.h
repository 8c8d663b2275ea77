// ConfigSchema: the columns of every row class of the configuration tables,
// in declaration order (the order of the members in a stored row), with
// their stored types. The table writer builds rows from it; the row classes
// read the same names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nrbf/NrbfValue.h"

namespace qipan {

struct ColumnInfo {
    std::string name;
    // UInt32, Int32, Single or String.
    nrbf::PrimitiveType type;
};

struct TableSchema {
    // The row class without its namespace ("BigLevelData").
    std::string rowClass;
    std::vector<ColumnInfo> columns;

    // "Assets.Config.BigLevelData" and "Assets.Config.BigLevelDataConfig".
    std::string RowClassName() const;
    std::string TableClassName() const;
};

class ConfigSchema {
public:
    // The namespace of the stored class names, with its final dot.
    static constexpr std::string_view Namespace = "Assets.Config.";

    static const std::vector<TableSchema>& All();
    // The schema of a row class named without namespace, or null.
    static const TableSchema* Find(std::string_view rowClass);
};

}  // namespace qipan
