// ConfigManager: the five tables the game reads — interface strings and
// computer levels (shared by both games), and the current game's chapters,
// levels and rule pages. Each is empty until the first LoadConfig.
//
// LoadConfig replaces all five together, or, when one of them cannot be
// loaded, none: the old tables stay, the fault is logged as an error and
// kept in LastError(), and the call returns false. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "Config/AILevelDataConfig.h"
#include "Config/BigLevelDataConfig.h"
#include "Config/ConstStringDataConfig.h"
#include "Config/RuleDataConfig.h"
#include "Config/SmallLevelDataConfig.h"
#include "app/frame/GameType.h"
#include "app/frame/Singleton.h"

namespace qipan {

class ConfigManager : public Singleton<ConfigManager> {
public:
    std::shared_ptr<ConstStringDataConfig> ConstStringData;
    std::shared_ptr<AILevelDataConfig> AILevelData;
    std::shared_ptr<BigLevelDataConfig> BigLevelData;
    std::shared_ptr<SmallLevelDataConfig> SmallLevelData;
    std::shared_ptr<RuleDataConfig> RuleData;

    // Loads, in order: the strings and computer levels (shared resources),
    // then the chapters, levels and rule pages of `gameType`.
    bool LoadConfig(GameType gameType);

    // The message of the last failed LoadConfig; empty after a success.
    const std::string& LastError() const { return lastError_; }

private:
    std::string lastError_;
};

}  // namespace qipan
