/*
 * Holds the fixed list of row classes with their columns and derives the stored class names from
 * it. All() owns the list, and Find() hands out pointers into it.
 */
#include "Config/ConfigSchema.h"

namespace qipan {

namespace {

using nrbf::PrimitiveType;

constexpr PrimitiveType U = PrimitiveType::UInt32;
constexpr PrimitiveType I = PrimitiveType::Int32;
constexpr PrimitiveType F = PrimitiveType::Single;
constexpr PrimitiveType S = PrimitiveType::String;

}  // namespace

std::string TableSchema::RowClassName() const {
    return std::string(ConfigSchema::Namespace) + rowClass;
}

std::string TableSchema::TableClassName() const {
    return RowClassName() + "Config";
}

const std::vector<TableSchema>& ConfigSchema::All() {
    // Built on the first call and constant from then on, so pointers returned by Find stay valid
    // until the program ends. The order of columns within a row class is the stored member order
    // and must not be changed freely.
    static const std::vector<TableSchema> schemas{
        {"AILevelData", {{"ID", U}, {"NameCn", S}, {"NameEn", S}, {"Step", I}, {"Time", I}}},
        {"BigLevelData",
         {{"ID", U},
          {"NameCN", S},
          {"NameEN", S},
          {"UnlockLevel", U},
          {"LevelNum", I},
          {"Deep", I}}},
        {"SmallLevelData",
         {{"ID", U}, {"NameCN", S}, {"NameEN", S}, {"DataID", U}, {"IsBoss", I}, {"OffsetX", F}}},
        {"RuleData", {{"ID", U}, {"NameCN", S}, {"NameEN", S}, {"WordID", S}, {"ChessboardID", S}}},
        {"ConstStringData", {{"ID", U}, {"CN", S}, {"EN", S}, {"des", S}}},
        {"TestConfigData", {{"ID", U}, {"Name", S}, {"Content", S}}},
    };
    return schemas;
}

const TableSchema* ConfigSchema::Find(std::string_view rowClass) {
    for (const TableSchema& schema : All()) {
        // The match is exact, so "RuleData" is found but "RuleDataConfig" gives null.
        if (schema.rowClass == rowClass) {
            return &schema;
        }
    }
    return nullptr;
}

}  // namespace qipan
