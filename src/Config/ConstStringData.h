// ConstStringData: an interface string in Chinese and English. Newline
// markers in both texts become newlines after loading.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Config/ConfigDataBase.h"
#include "Config/ConfigParse.h"
#include "Config/ConfigRowReader.h"

namespace qipan {

class ConstStringData : public ConfigDataBase {
public:
    static constexpr const char* ClassName = "ConstStringData";

    ConstStringData() = default;
    ConstStringData(std::uint32_t id, std::string cn, std::string en, std::string note)
        : ID(id), CN(std::move(cn)), EN(std::move(en)), des(std::move(note)) {}

    std::uint32_t ID = 0;
    std::string CN;
    std::string EN;

    std::uint32_t Key() const override { return ID; }
    void DeserializeMember() override {
        CN = ConfigParse::ReplaceNewLineSymbol(CN);
        EN = ConfigParse::ReplaceNewLineSymbol(EN);
    }

    static std::shared_ptr<ConstStringData> FromRow(const ConfigRowReader& row) {
        return std::make_shared<ConstStringData>(row.UInt32("ID"), row.String("CN"),
                                                 row.String("EN"), row.String("des"));
    }

private:
    // The editor's note; never read.
    std::string des;
};

}  // namespace qipan
