// TestConfigData: the sample table's row; the game does not load it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Config/ConfigDataBase.h"
#include "Config/ConfigParse.h"
#include "Config/ConfigRowReader.h"

namespace qipan {

class TestConfigData : public ConfigDataBase {
public:
    static constexpr const char* ClassName = "TestConfigData";

    TestConfigData() = default;
    TestConfigData(std::uint32_t id, std::string name, std::string content)
        : ID(id), Name(std::move(name)), Content(std::move(content)) {}

    std::uint32_t ID = 0;
    std::string Name;
    std::string Content;

    std::uint32_t Key() const override { return ID; }
    // Replaces Content with the converted text; ID and Name stay as read. FromRow does not call
    // this, so a row fresh from it still holds Content as stored.
    void DeserializeMember() override { Content = ConfigParse::ReplaceNewLineSymbol(Content); }

    // The column names are looked up as text, so they must match the member names stored in the
    // table, not merely the fields here.
    static std::shared_ptr<TestConfigData> FromRow(const ConfigRowReader& row) {
        return std::make_shared<TestConfigData>(row.UInt32("ID"), row.String("Name"),
                                                row.String("Content"));
    }
};

}  // namespace qipan
