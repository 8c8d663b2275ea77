// SmallLevelDataConfig: the table of SmallLevelData rows.
#pragma once

#include "Config/ConfigBase.h"
#include "Config/SmallLevelData.h"

namespace qipan {

class SmallLevelDataConfig : public ConfigBase<SmallLevelData> {
public:
    static constexpr const char* ClassName = "SmallLevelDataConfig";
};

}  // namespace qipan
