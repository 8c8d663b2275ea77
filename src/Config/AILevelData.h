// AILevelData: a computer-opponent level (one table for both games): its
// display names and the move and time limits of the star rating.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Config/ConfigDataBase.h"
#include "Config/ConfigRowReader.h"
#include "app/frame/EAppLanguage.h"

namespace qipan {

class AILevelData : public ConfigDataBase {
public:
    static constexpr const char* ClassName = "AILevelData";

    AILevelData() = default;
    AILevelData(std::uint32_t id, std::string nameCn, std::string nameEn, std::int32_t step,
                std::int32_t time)
        : ID(id), Step(step), Time(time), NameCn(std::move(nameCn)), NameEn(std::move(nameEn)) {}

    std::uint32_t ID = 0;
    std::int32_t Step = 0;
    std::int32_t Time = 0;

    std::uint32_t Key() const override { return ID; }
    // The Chinese name for Chinese, the English one otherwise.
    const std::string& Name(EAppLanguage language) const {
        return language == EAppLanguage::Chinese ? NameCn : NameEn;
    }
    // The name in the current interface language.
    const std::string& Name() const;

    static std::shared_ptr<AILevelData> FromRow(const ConfigRowReader& row) {
        return std::make_shared<AILevelData>(row.UInt32("ID"), row.String("NameCn"),
                                             row.String("NameEn"), row.Int32("Step"),
                                             row.Int32("Time"));
    }

private:
    std::string NameCn;
    std::string NameEn;
};

}  // namespace qipan
