// BigLevelDataConfig: the table of BigLevelData rows.
#pragma once

#include "Config/BigLevelData.h"
#include "Config/ConfigBase.h"

namespace qipan {

class BigLevelDataConfig : public ConfigBase<BigLevelData> {
public:
    static constexpr const char* ClassName = "BigLevelDataConfig";
};

}  // namespace qipan
