/*
 * Looks up puzzle-level rows in the configured tables and rates a win; a missing table or row
 * gives false or strength 1.
 */
#include "game/LevelTables.h"

#include "Config/ConfigManager.h"

namespace qipan::LevelTables {

bool HasLevelRow(std::uint32_t id) {
    const ConfigManager& config = ConfigManager::Instance();
    return config.SmallLevelData != nullptr && config.SmallLevelData->GetData(id) != nullptr;
}

std::int32_t ChapterDeep(std::uint32_t chapter) {
    const ConfigManager& config = ConfigManager::Instance();
    if (config.BigLevelData == nullptr) {
        return 1;
    }
    const auto row = config.BigLevelData->GetData(chapter);
    return row != nullptr ? row->Deep : 1;
}

// Meeting a limit exactly counts: time 60 of 60 with 20 steps of 15 gives 2 stars.
std::int32_t Stars(std::int32_t time, std::int32_t step, std::int32_t timeLimit,
                   std::int32_t stepLimit) {
    return 1 + (timeLimit >= time ? 1 : 0) + (stepLimit >= step ? 1 : 0);
}

}  // namespace qipan::LevelTables
