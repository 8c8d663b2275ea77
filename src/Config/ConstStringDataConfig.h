// ConstStringDataConfig: the table of ConstStringData rows.
#pragma once

#include "Config/ConfigBase.h"
#include "Config/ConstStringData.h"

namespace qipan {

class ConstStringDataConfig : public ConfigBase<ConstStringData> {
public:
    static constexpr const char* ClassName = "ConstStringDataConfig";
};

}  // namespace qipan
