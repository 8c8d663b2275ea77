// TableDump: a stored table as JSON: { "class": <table class name>,
// "rows": [ { <column>: value, ... } or null, ... ] } in stored order.
// Singles print in their shortest exact decimal form.
#pragma once

#include <nlohmann/json.hpp>

#include "Config/TableData.h"

namespace qipan::tables {

class TableDump {
public:
    static nlohmann::ordered_json ToJson(const TableData& table);
    static nlohmann::ordered_json ToJson(const nrbf::NrbfValue& value);
};

}  // namespace qipan::tables
