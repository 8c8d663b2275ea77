// ConfigLoadTool: loads one configuration table. The resource is
// "Config/<Row>" for the shared tables (GameType::Null) and
// "Config/<Row>_<game type number>" for the per-game ones; its bytes are one
// [MS-NRBF] stream whose root object must be the table class T
// ("Assets.Config.<Row>Config") holding rows of class "Assets.Config.<Row>".
// After loading every row's fix-up runs (DeserializeDataMember).
//
// A missing or unreadable resource gives no table, and `error` (when given)
// receives one line naming the resource and, for a bad stream, the byte
// offset of the fault.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Config/ConfigClassCheck.h"
#include "Config/ConfigRowReader.h"
#include "Config/TableData.h"
#include "Config/TableReader.h"
#include "app/frame/GameType.h"
#include "nrbf/NrbfError.h"

namespace qipan {

class ConfigLoadTool {
public:
    // "Config/BigLevelData_1" for ("BigLevelData", GameType::Gomoku).
    static std::string ResourceName(std::string_view rowClass, GameType gameType);

    template <class T>
    static std::shared_ptr<T> LoadConfig(GameType gameType, std::string* error = nullptr);

    // The same from an open stream, read to its end; no stream, no table.
    template <class T>
    static std::shared_ptr<T> LoadConfig(std::istream* stream, std::string* error = nullptr);

    template <class T>
    static std::shared_ptr<T> FromBytes(std::span<const std::uint8_t> bytes,
                                        const std::string& resource, std::string* error = nullptr);

private:
    // The resource's bytes from ConfigManager's resource source; none when missing.
    static std::shared_ptr<const std::vector<std::uint8_t>> LoadBytes(const std::string& resource);
    static void Report(std::string* error, const std::string& message) {
        if (error != nullptr) {
            *error = message;
        }
    }
};

template <class T>
std::shared_ptr<T> ConfigLoadTool::LoadConfig(GameType gameType, std::string* error) {
    const std::string resource = ResourceName(T::Row::ClassName, gameType);
    const auto bytes = LoadBytes(resource);
    if (bytes == nullptr) {
        Report(error, resource + ": table resource is missing");
        return nullptr;
    }
    return FromBytes<T>(*bytes, resource, error);
}

template <class T>
std::shared_ptr<T> ConfigLoadTool::LoadConfig(std::istream* stream, std::string* error) {
    if (stream == nullptr) {
        return nullptr;
    }
    std::vector<std::uint8_t> bytes;
    char buffer[4096];
    while (stream->read(buffer, sizeof buffer) || stream->gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + stream->gcount());
    }
    return FromBytes<T>(bytes, "stream", error);
}

template <class T>
std::shared_ptr<T> ConfigLoadTool::FromBytes(std::span<const std::uint8_t> bytes,
                                             const std::string& resource, std::string* error) {
    using Row = typename T::Row;
    try {
        const TableData data = TableReader::Read(bytes);
        ConfigClassCheck::Require(data, T::ClassName, Row::ClassName);
        auto table = std::make_shared<T>();
        for (const TableRow& row : data.rows) {
            if (row.present) {
                table->AddData(Row::FromRow(ConfigRowReader(row)));
            }
        }
        table->DeserializeDataMember();
        return table;
    } catch (const nrbf::NrbfError& fault) {
        Report(error, resource + ": " + fault.Describe());
        return nullptr;
    }
}

}  // namespace qipan
