// BigLevelData: a puzzle chapter (one table per game): its names, the level
// that unlocks it (0: always open), its number of levels and the engine
// strength of its puzzles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Config/ConfigDataBase.h"
#include "Config/ConfigRowReader.h"
#include "app/frame/EAppLanguage.h"

namespace qipan {

class BigLevelData : public ConfigDataBase {
public:
    static constexpr const char* ClassName = "BigLevelData";

    BigLevelData() = default;
    BigLevelData(std::uint32_t id, std::string nameCn, std::string nameEn,
                 std::uint32_t unlockLevel, std::int32_t levelNum, std::int32_t deep)
        : ID(id),
          UnlockLevel(unlockLevel),
          LevelNum(levelNum),
          Deep(deep),
          NameCN(std::move(nameCn)),
          NameEN(std::move(nameEn)) {}

    std::uint32_t ID = 0;
    std::uint32_t UnlockLevel = 0;
    std::int32_t LevelNum = 0;
    std::int32_t Deep = 0;

    std::uint32_t Key() const override { return ID; }
    const std::string& Name(EAppLanguage language) const {
        return language == EAppLanguage::Chinese ? NameCN : NameEN;
    }
    const std::string& Name() const;

    static std::shared_ptr<BigLevelData> FromRow(const ConfigRowReader& row) {
        return std::make_shared<BigLevelData>(row.UInt32("ID"), row.String("NameCN"),
                                              row.String("NameEN"), row.UInt32("UnlockLevel"),
                                              row.Int32("LevelNum"), row.Int32("Deep"));
    }

private:
    std::string NameCN;
    std::string NameEN;
};

}  // namespace qipan
