// AILevelDataConfig: the table of AILevelData rows.
#pragma once

#include "Config/AILevelData.h"
#include "Config/ConfigBase.h"

namespace qipan {

class AILevelDataConfig : public ConfigBase<AILevelData> {
public:
    static constexpr const char* ClassName = "AILevelDataConfig";
};

}  // namespace qipan
