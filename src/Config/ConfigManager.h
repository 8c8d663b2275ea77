// ConfigManager: the five tables the game reads — interface strings and
// computer levels (shared by both games), and the current game's chapters,
// levels and rule pages. Each is empty until the first LoadConfig.
//
// LoadConfig replaces all five together, or, when one of them cannot be
// loaded, none: the old tables stay, the fault is logged as an error and
// kept in LastError(), and the call returns false. Main thread only.
//
// The packaged bytes (the tables, the puzzle layouts) and the interface
// language come from sources the layers above set when they start: the
// resource manager and the player data set them as they come up. Without a
// resource source no resource is found; without a language source the
// system language counts (ConfigLanguage).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Config/AILevelDataConfig.h"
#include "Config/BigLevelDataConfig.h"
#include "Config/ConstStringDataConfig.h"
#include "Config/RuleDataConfig.h"
#include "Config/SmallLevelDataConfig.h"
#include "app/frame/EAppLanguage.h"
#include "app/frame/GameType.h"
#include "app/frame/Singleton.h"
#include "platform/assets/AssetKind.h"

namespace qipan {

class ConfigManager : public Singleton<ConfigManager> {
public:
    using ResourceSource =
        std::function<std::shared_ptr<const platform::Bytes>(const std::string& path)>;
    using LanguageSource = std::function<EAppLanguage()>;

    std::shared_ptr<ConstStringDataConfig> ConstStringData;
    std::shared_ptr<AILevelDataConfig> AILevelData;
    std::shared_ptr<BigLevelDataConfig> BigLevelData;
    std::shared_ptr<SmallLevelDataConfig> SmallLevelData;
    std::shared_ptr<RuleDataConfig> RuleData;

    // Loads, in order: the strings and computer levels (shared resources),
    // then the chapters, levels and rule pages of `gameType`.
    bool LoadConfig(GameType gameType);

    // Reads the tables of `gameType` as LoadConfig does and keeps none of
    // them: the tables in use stay. A failure is logged and kept in
    // LastError() as LoadConfig's, and the call returns false.
    bool CheckConfig(GameType gameType);

    // The message of the last failed LoadConfig or CheckConfig; empty after
    // a successful LoadConfig.
    const std::string& LastError() const { return lastError_; }

    // Where packaged resources are read from, by full path ("Config/RuleData_1").
    void SetResourceSource(ResourceSource source) { resources_ = std::move(source); }
    // The bytes of the resource at `path`; none when missing or without a source.
    std::shared_ptr<const platform::Bytes> LoadResource(const std::string& path) const {
        return resources_ ? resources_(path) : nullptr;
    }
    // The interface language the rows' Name accessors follow.
    void SetLanguageSource(LanguageSource source) { language_ = std::move(source); }
    const LanguageSource& GetLanguageSource() const { return language_; }

private:
    std::string lastError_;
    ResourceSource resources_;
    LanguageSource language_;
};

}  // namespace qipan
