// TestConfigDataConfig: the table of TestConfigData rows.
#pragma once

#include "Config/ConfigBase.h"
#include "Config/TestConfigData.h"

namespace qipan {

class TestConfigDataConfig : public ConfigBase<TestConfigData> {
public:
    static constexpr const char* ClassName = "TestConfigDataConfig";
};

}  // namespace qipan
