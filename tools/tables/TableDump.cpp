/*
 * Turns a table and its cells into JSON that keeps the stored order. The table overload walks rows
 * and columns and hands each cell to the value overload, which sorts out nulls, references and
 * Singles before a visitor converts the rest. Singles need their own branch because they are held
 * as doubles.
 */
#include "TableDump.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace qipan::tables {

using nrbf::NrbfValue;
using nrbf::PrimitiveType;

nlohmann::ordered_json TableDump::ToJson(const NrbfValue& value) {
    if (value.IsNull()) {
        return nullptr;
    }
    if (value.kind == NrbfValue::Kind::Reference) {
        return nlohmann::ordered_json{{"reference", value.reference}};
    }
    if (value.type == PrimitiveType::Single) {
        // The float's shortest form, so that 0.1F prints as 0.1.
        char buffer[32];
        const auto number = static_cast<float>(std::get<double>(value.data));
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
        // to_chars writes no terminating zero, so the string ends at result.ptr. Widened directly,
        // 0.1F would be 0.10000000149011612.
        return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
    }
    return std::visit(
        [](const auto& content) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else {
                return content;
            }
        },
        value.data);
}

nlohmann::ordered_json TableDump::ToJson(const TableData& table) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const TableRow& row : table.rows) {
        if (!row.present) {
            // An absent row still takes a slot, so later rows keep their stored index.
            rows.push_back(nullptr);
            continue;
        }
        nlohmann::ordered_json columns = nlohmann::ordered_json::object();
        for (const TableColumn& column : row.columns) {
            columns[column.name] = ToJson(column.value);
        }
        rows.push_back(std::move(columns));
    }
    return nlohmann::ordered_json{{"class", table.className}, {"rows", std::move(rows)}};
}

}  // namespace qipan::tables
