// The information lines the engine wrappers write before two of their calls.
#pragma once

#include <cstdint>

namespace qipan {

class PluginLog {
public:
    // "设置AI等级：" followed by the decimal level.
    static void SetLevel(std::int32_t deep);
    // "是否是禁手：" followed by "True" or "False".
    static void SetForbiden(bool isForbiden);
};

}  // namespace qipan
