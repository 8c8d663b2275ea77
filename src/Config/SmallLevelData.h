// SmallLevelData: a puzzle level (one table per game), keyed by chapter *
// 10000 + level number: its names, whether it is a boss level and the
// horizontal offset of its node on the level path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Config/ConfigDataBase.h"
#include "Config/ConfigRowReader.h"
#include "app/frame/EAppLanguage.h"

namespace qipan {

class SmallLevelData : public ConfigDataBase {
public:
    static constexpr const char* ClassName = "SmallLevelData";

    SmallLevelData() = default;
    SmallLevelData(std::uint32_t id, std::string nameCn, std::string nameEn, std::uint32_t dataId,
                   std::int32_t isBoss, float offsetX)
        : ID(id),
          DataID(dataId),
          OffsetX(offsetX),
          NameCN(std::move(nameCn)),
          NameEN(std::move(nameEn)),
          IsBoss(isBoss) {}

    std::uint32_t ID = 0;
    // Stored; the game does not read it.
    std::uint32_t DataID = 0;
    float OffsetX = 0.0F;

    std::uint32_t Key() const override { return ID; }
    const std::string& Name(EAppLanguage language) const {
        return language == EAppLanguage::Chinese ? NameCN : NameEN;
    }
    const std::string& Name() const;
    bool IsBossLevel() const { return IsBoss == 1; }

    static std::shared_ptr<SmallLevelData> FromRow(const ConfigRowReader& row) {
        return std::make_shared<SmallLevelData>(row.UInt32("ID"), row.String("NameCN"),
                                                row.String("NameEN"), row.UInt32("DataID"),
                                                row.Int32("IsBoss"), row.Single("OffsetX"));
    }

private:
    std::string NameCN;
    std::string NameEN;
    std::int32_t IsBoss = 0;
};

}  // namespace qipan
