// PlayerData: the player's progress in the preferences store — computer-game
// records, puzzle stars and scroll-to levels, level times, the free take-back
// and tip counters, the first-run flag, the rewarded-video ladder — and the
// interface language derived from the system language.
//
// Every value is written to the store the moment it changes; only the
// rewarded-video progress is cached (and loaded by its first read). Keys are
// formed by PrefKeys with the name of the current game, which the play layer
// hands in as a source (SetGameTypeSource); "Null" until it does.
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/EAppLanguage.h"
#include "app/frame/GameResult.h"
#include "app/frame/GameType.h"
#include "app/frame/MonoSingleton.h"
#include "data/AILevelDataInfo.h"
#include "data/SavedGameStore.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/system/LocalDateTime.h"
#include "platform/system/SystemLanguage.h"

namespace qipan {

class PlayerData : public MonoSingleton<PlayerData> {
public:
    using GameTypeSource = std::function<GameType()>;
    using LevelTableSource = std::function<std::vector<std::uint32_t>()>;
    using LanguageSource = std::function<platform::SystemLanguage()>;

    PlayerData() = default;
    // A copy shares the store and the sources and starts with empty caches.
    PlayerData(const PlayerData& other);

    // Becoming the instance, it sets the tables' language source
    // (ConfigManager): the current language of the player data of the time.
    void Init() override;

    // --- wiring (the defaults serve the program) ---
    // The store; without one, the store of the data folder is opened on
    // first use.
    void SetStore(std::shared_ptr<platform::PreferencesStore> store) { store_ = std::move(store); }
    platform::PreferencesStore& Store();
    // The saved games in progress; without one set, the store of the data
    // folder is opened on first use.
    void SetSavedGames(std::shared_ptr<SavedGameStore> store) { savedGames_ = std::move(store); }
    SavedGameStore& SavedGames();
    // The game the keys are formed for (GameLogic's game type).
    void SetGameTypeSource(GameTypeSource source) { gameType_ = std::move(source); }
    GameType CurrentGameType() const;
    // The level ids of the current game's level table, in table order
    // (default: the level table of ConfigManager).
    void SetLevelTableSource(LevelTableSource source) { levelTable_ = std::move(source); }
    // The system language (default: the environment's).
    void SetLanguageSource(LanguageSource source) { language_ = std::move(source); }
    // The wall clock of the rewarded-video dates (default: the system's).
    void SetClock(platform::WallClock clock) { clock_ = std::move(clock); }

    // --- start-up and language ---
    void LoadData();
    void Initializezhi() { LoadData(); }
    bool isNewPlayer();
    bool GetNewPlayer();
    // Chinese for the three Chinese kinds, English for every other language.
    EAppLanguage CurrentLanguage();
    void CurrentLanguage(EAppLanguage language) { _currenLanguage = language; }
    static EAppLanguage LanguageOf(platform::SystemLanguage language);
    void SaveData();
    // The application was paused: raises SaveDataMsg like SaveData.
    void OnApplicationPause(bool paused);
    std::function<void()> SaveDataMsg;

    // --- computer-game records ---
    void SetAIData(std::uint32_t AIlv, GameResult result);
    std::int32_t GetAIData(std::uint32_t AIlv, GameResult result);
    AILevelDataInfo GetAIDataInfo(std::uint32_t AIlv);
    void GetAIDataInfo(std::uint32_t AIlv, AILevelDataInfo& info);

    // --- puzzle progress ---
    void SetLevelData(std::uint32_t levelID, std::int32_t star);
    std::int32_t GetLevelData(std::uint32_t levelID);
    std::uint32_t GetCurLevelID(std::uint32_t bigID);
    std::uint32_t GetCurLevel();
    std::int32_t GetLevelCount();
    void SetLevelUseTime(std::int32_t levelID, std::int32_t seconds);
    std::int32_t GetLevelUseTime(std::int32_t levelID);
    void SetLevelMinUseTime(std::int32_t levelID, std::int32_t seconds);
    std::int32_t GetLevelMinUseTime(std::int32_t levelID);

    // --- free take-backs and tips ---
    std::int32_t GetFreeBackTimes();
    std::int32_t GetFreeTipsTimes();
    void AddFreeBackTimes() { AddFreeBackTimes(5); }
    void AddFreeBackTimes(std::int32_t times);
    void AddFreeTipsTimes();
    void UseFreeBack();
    void UseFreeTips();

    // --- interstitial timing ---
    void SetInterstitialVideoAdTime(float time);
    float GetInterstitialVideoAdTime();

    // --- rewarded-video ladder ---
    std::int32_t idx_AdCount();
    void idx_AdCount(std::int32_t value);
    std::int32_t GetCoinAdNeedTime();
    std::string Last_AdTime();
    void IniCoinAdProgress();
    void SaveCoinAdProgress();
    void UpdateAdCount();
    std::int32_t GetAdGift();
    std::int32_t GetCurCoinAdNum();
    void UpdateNeedTime();

    static constexpr std::array<std::int32_t, 4> CoinAdTime{0, 15, 30, 60};
    static constexpr std::array<std::int32_t, 4> CoinAdNum{40, 80, 120, 120};

private:
    static std::vector<std::uint32_t> LevelTableIds();
    platform::LocalDateTime Now() const;
    std::string NowText() const;
    // The date of a stored text; unreadable text counts as now (logged).
    platform::LocalDateTime ParseAdTime(const std::string& text) const;

    EAppLanguage _currenLanguage = EAppLanguage::Default;
    std::string _last_AdTime;
    std::int32_t _idx_AdCount = -1;
    std::int32_t _time_AdNeed = -1;

    std::shared_ptr<platform::PreferencesStore> store_;
    std::shared_ptr<SavedGameStore> savedGames_;
    GameTypeSource gameType_;
    LevelTableSource levelTable_;
    LanguageSource language_;
    platform::WallClock clock_;
};

}  // namespace qipan
