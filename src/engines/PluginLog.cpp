/*
 * Builds the text of two engine settings and sends it to the platform log at information level.
 */
#include "engines/PluginLog.h"

#include <string>

#include "platform/log/Logger.h"

namespace qipan {

void PluginLog::SetLevel(std::int32_t deep) {
    platform::Log::Info("设置AI等级：" + std::to_string(deep));
}

void PluginLog::SetForbiden(bool isForbiden) {
    platform::Log::Info(std::string("是否是禁手：") + (isForbiden ? "True" : "False"));
}

}  // namespace qipan
