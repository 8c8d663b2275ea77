// RuleDataConfig: the table of RuleData rows.
#pragma once

#include "Config/ConfigBase.h"
#include "Config/RuleData.h"

namespace qipan {

class RuleDataConfig : public ConfigBase<RuleData> {
public:
    static constexpr const char* ClassName = "RuleDataConfig";
};

}  // namespace qipan
