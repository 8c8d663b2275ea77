/*
 * Loads the five tables into local pointers first and moves them into the members only once the
 * last has arrived, so a failure on the way leaves the members untouched.
 */
#include "Config/ConfigManager.h"

#include "Config/ConfigLoadTool.h"
#include "platform/log/Logger.h"

namespace qipan {

bool ConfigManager::LoadConfig(GameType gameType) {
    std::string error;
    auto strings = ConfigLoadTool::LoadConfig<ConstStringDataConfig>(GameType::Null, &error);
    // Each load runs only if the one before it gave a table, so a null `rules` stands for a
    // failure at any of the five steps.
    auto computer =
        strings ? ConfigLoadTool::LoadConfig<AILevelDataConfig>(GameType::Null, &error) : nullptr;
    auto chapters =
        computer ? ConfigLoadTool::LoadConfig<BigLevelDataConfig>(gameType, &error) : nullptr;
    auto levels =
        chapters ? ConfigLoadTool::LoadConfig<SmallLevelDataConfig>(gameType, &error) : nullptr;
    auto rules = levels ? ConfigLoadTool::LoadConfig<RuleDataConfig>(gameType, &error) : nullptr;
    if (!rules) {
        lastError_ = "Cannot load the configuration tables: " + error;
        platform::Log::Error(lastError_);
        return false;
    }
    ConstStringData = std::move(strings);
    AILevelData = std::move(computer);
    BigLevelData = std::move(chapters);
    SmallLevelData = std::move(levels);
    RuleData = std::move(rules);
    lastError_.clear();
    return true;
}

}  // namespace qipan
