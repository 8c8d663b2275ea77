#include "Config/ConfigLoadTool.h"

#include <fmt/format.h>

#include "Config/ConfigConst.h"
#include "Config/ConfigSchema.h"
#include "media/ResourceManager.h"

namespace qipan {

std::string ConfigLoadTool::ResourceName(std::string_view rowClass, GameType gameType) {
    std::string name(rowClass);
    if (gameType != GameType::Null) {
        name += "_" + std::to_string(static_cast<int>(gameType));
    }
    return fmt::format(fmt::runtime(ConfigConst::ConfigLoadPath), name);
}

std::shared_ptr<const std::vector<std::uint8_t>> ConfigLoadTool::LoadBytes(
    const std::string& resource) {
    ResourceManager* resources = ResourceManager::Instance();
    // The full path: the resource names carry the "Config/" prefix already.
    return resources != nullptr ? resources->Load<platform::Bytes>(resource) : nullptr;
}

void ConfigLoadTool::Report(std::string* error, const std::string& message) {
    if (error != nullptr) {
        *error = message;
    }
}

void ConfigLoadTool::CheckClasses(const TableData& table, const char* tableClass,
                                  const char* rowClass) {
    const std::string wantedTable = std::string(ConfigSchema::Namespace) + tableClass;
    if (table.className != wantedTable) {
        throw nrbf::NrbfError("table is of class " + table.className + ", not " + wantedTable,
                              table.offset);
    }
    const std::string wantedRow = std::string(ConfigSchema::Namespace) + rowClass;
    for (const TableRow& row : table.rows) {
        if (row.present && row.className != wantedRow) {
            throw nrbf::NrbfError(
                "row " + std::to_string(row.key) + " is of class " + row.className, row.offset);
        }
    }
}

}  // namespace qipan
