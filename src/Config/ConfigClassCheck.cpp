/*
 * Compares the class names recorded in a loaded table with the expected ones, each prefixed with
 * the schema's namespace. The table is tested before its rows, and the first mismatch throws.
 */
#include "Config/ConfigClassCheck.h"

#include <string>

#include "Config/ConfigSchema.h"
#include "nrbf/NrbfError.h"

namespace qipan {

void ConfigClassCheck::Require(const TableData& table, const char* tableClass,
                               const char* rowClass) {
    const std::string wantedTable = std::string(ConfigSchema::Namespace) + tableClass;
    if (table.className != wantedTable) {
        throw nrbf::NrbfError("table is of class " + table.className + ", not " + wantedTable,
                              table.offset);
    }
    const std::string wantedRow = std::string(ConfigSchema::Namespace) + rowClass;
    for (const TableRow& row : table.rows) {
        // Rows not present are passed over; FromBytes skips them as well.
        if (row.present && row.className != wantedRow) {
            throw nrbf::NrbfError(
                "row " + std::to_string(row.key) + " is of class " + row.className, row.offset);
        }
    }
}

}  // namespace qipan
