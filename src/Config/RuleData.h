// RuleData: a rule page (one table per game): its titles, the sprite of the
// picture that holds the rule text and the texture of the illustration board.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Config/ConfigDataBase.h"
#include "Config/ConfigRowReader.h"
#include "app/frame/EAppLanguage.h"

namespace qipan {

class RuleData : public ConfigDataBase {
public:
    static constexpr const char* ClassName = "RuleData";

    RuleData() = default;
    RuleData(std::uint32_t id, std::string nameCn, std::string nameEn, std::string wordId,
             std::string chessboardId)
        : ID(id),
          WordID(std::move(wordId)),
          ChessboardID(std::move(chessboardId)),
          NameCN(std::move(nameCn)),
          NameEN(std::move(nameEn)) {}

    std::uint32_t ID = 0;
    std::string WordID;
    std::string ChessboardID;

    std::uint32_t Key() const override { return ID; }
    const std::string& Name(EAppLanguage language) const {
        return language == EAppLanguage::Chinese ? NameCN : NameEN;
    }
    const std::string& Name() const;

    static std::shared_ptr<RuleData> FromRow(const ConfigRowReader& row) {
        return std::make_shared<RuleData>(row.UInt32("ID"), row.String("NameCN"),
                                          row.String("NameEN"), row.String("WordID"),
                                          row.String("ChessboardID"));
    }

private:
    std::string NameCN;
    std::string NameEN;
};

}  // namespace qipan
