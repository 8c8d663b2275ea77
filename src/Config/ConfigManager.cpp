/*
 * Loads the five tables into a local set first and moves them into the manager's members only once
 * the set is complete, so a failure halfway cannot mix tables of two games. LoadConfig and
 * CheckConfig share this reading path and its error report; they differ in what they do with a
 * complete set: one keeps it, the other drops it on return.
 */
#include "Config/ConfigManager.h"

#include "Config/ConfigLoadTool.h"
#include "platform/log/Logger.h"

namespace qipan {

namespace {

struct Tables {
    std::shared_ptr<ConstStringDataConfig> strings;
    std::shared_ptr<AILevelDataConfig> computer;
    std::shared_ptr<BigLevelDataConfig> chapters;
    std::shared_ptr<SmallLevelDataConfig> levels;
    std::shared_ptr<RuleDataConfig> rules;
};

// The five tables of `gameType` in load order; false (with `error` naming
// the first table that failed) as soon as one cannot be loaded.
bool ReadTables(GameType gameType, Tables& tables, std::string& error) {
    tables.strings = ConfigLoadTool::LoadConfig<ConstStringDataConfig>(GameType::Null, &error);
    // A null result passes down the chain: if the computer levels fail, the three later conditions
    // yield null without loading, so `error` is not touched again.
    tables.computer = tables.strings
                          ? ConfigLoadTool::LoadConfig<AILevelDataConfig>(GameType::Null, &error)
                          : nullptr;
    tables.chapters = tables.computer
                          ? ConfigLoadTool::LoadConfig<BigLevelDataConfig>(gameType, &error)
                          : nullptr;
    tables.levels = tables.chapters
                        ? ConfigLoadTool::LoadConfig<SmallLevelDataConfig>(gameType, &error)
                        : nullptr;
    tables.rules =
        tables.levels ? ConfigLoadTool::LoadConfig<RuleDataConfig>(gameType, &error) : nullptr;
    return tables.rules != nullptr;
}

// ReadTables, with a failure logged and kept in `lastError`.
bool ReadTablesReported(GameType gameType, Tables& tables, std::string& lastError) {
    std::string error;
    if (!ReadTables(gameType, tables, error)) {
        lastError = "Cannot load the configuration tables: " + error;
        platform::Log::Error(lastError);
        return false;
    }
    return true;
}

}  // namespace

bool ConfigManager::LoadConfig(GameType gameType) {
    Tables tables;
    if (!ReadTablesReported(gameType, tables, lastError_)) {
        return false;
    }
    ConstStringData = std::move(tables.strings);
    AILevelData = std::move(tables.computer);
    BigLevelData = std::move(tables.chapters);
    SmallLevelData = std::move(tables.levels);
    RuleData = std::move(tables.rules);
    lastError_.clear();
    return true;
}

bool ConfigManager::CheckConfig(GameType gameType) {
    Tables tables;
    // Success leaves lastError_ as it was, so an older message can remain; the returned value
    // alone tells the outcome.
    return ReadTablesReported(gameType, tables, lastError_);
}

}  // namespace qipan
