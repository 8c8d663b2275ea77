/*
 * Keeps the player's progress in a preferences store: results against the computer, puzzle stars
 * and times, free back and tips counters, and the progress of rewarded videos. Record, puzzle and
 * counter keys are built from a game type, so the same call reaches other values once the current
 * game changes. Those methods go straight to the store, which opens on first use. Video progress
 * is also cached in three fields that load on demand and are written back together by
 * SaveCoinAdProgress.
 */
#include "data/PlayerData.h"

#include <algorithm>

#include "Config/ConfigLanguage.h"
#include "Config/ConfigManager.h"
#include "data/AdTimeText.h"
#include "data/PrefKeys.h"
#include "platform/log/Logger.h"

namespace qipan {

namespace {

constexpr std::int32_t kNewPlayerBackTimes = 10;
constexpr std::int32_t kNewPlayerTipsTimes = 5;
// Upper limit of _idx_AdCount, which indexes CoinAdTime and CoinAdNum, so both tables need entries
// for 0 to 3.
constexpr std::int32_t kLastAdIndex = 3;

}  // namespace

// Copies the store, the saved games and the injected sources. The cached language and video
// progress are not taken over.
PlayerData::PlayerData(const PlayerData& other)
    : MonoSingleton<PlayerData>(other),
      SaveDataMsg(other.SaveDataMsg),
      store_(other.store_),
      savedGames_(other.savedGames_),
      gameType_(other.gameType_),
      levelTable_(other.levelTable_),
      language_(other.language_),
      clock_(other.clock_) {}

void PlayerData::Init() {
    // The callback looks the instance up on each call and captures nothing, so it holds no pointer
    // that could go stale; with no player it falls back to the system language.
    ConfigManager::Instance().SetLanguageSource([] {
        if (PlayerData* player = PlayerData::Instance()) {
            return player->CurrentLanguage();
        }
        return LanguageOf(platform::DetectSystemLanguage());
    });
}

SavedGameStore& PlayerData::SavedGames() {
    // Looks at store_ directly and does not open it, so a preferences store kept in memory must be
    // in place before the first call; the choice is made once.
    if (savedGames_ == nullptr) {
        // A store kept in memory goes with a preferences store kept in
        // memory (tests, a data folder that cannot be used).
        if (store_ != nullptr && store_->File() == ":memory:") {
            savedGames_ = std::make_shared<SavedGameStore>(":memory:");
        } else {
            savedGames_ = SavedGameStore::OpenDefault();
        }
    }
    return *savedGames_;
}

platform::PreferencesStore& PlayerData::Store() {
    if (store_ == nullptr) {
        store_ = platform::PreferencesStore::OpenDefault();
    }
    return *store_;
}

GameType PlayerData::CurrentGameType() const {
    // Without an injected source the game is Null, and keys are then built for that value.
    return gameType_ ? gameType_() : GameType::Null;
}

// ---------------------------------------------------------------- start-up

void PlayerData::LoadData() {
    // isNewPlayer also sets the mark, so the starting counters are granted on one launch only.
    // Both games are filled here because no game need be chosen yet.
    if (isNewPlayer()) {
        for (GameType game : {GameType::Gomoku, GameType::CnChess}) {
            Store().SetInt(PrefKeys::FreeBackTimes(game), kNewPlayerBackTimes);
            Store().SetInt(PrefKeys::FreeTipsTimes(game), kNewPlayerTipsTimes);
        }
    }
    // Runs on each load, so the value does not carry over from an earlier session.
    Store().SetFloat(PrefKeys::kInterstitialVideoAdTime, 0.0F);
}

bool PlayerData::isNewPlayer() {
    // Asking changes the answer: the first call returns true and stores the mark, later ones
    // return false. GetNewPlayer looks without marking.
    if (GetNewPlayer()) {
        Store().SetInt(PrefKeys::kNewPlayer, 1);
        return true;
    }
    return false;
}

bool PlayerData::GetNewPlayer() {
    return Store().GetInt(PrefKeys::kNewPlayer, 0) == 0;
}

EAppLanguage PlayerData::LanguageOf(platform::SystemLanguage language) {
    return ConfigLanguage::Of(language);
}

EAppLanguage PlayerData::CurrentLanguage() {
    // Read again on each call, so a changed system language is picked up; the field only holds the
    // last answer.
    const platform::SystemLanguage system =
        language_ ? language_() : platform::DetectSystemLanguage();
    _currenLanguage = LanguageOf(system);
    return _currenLanguage;
}

void PlayerData::SaveData() {
    if (SaveDataMsg) {
        SaveDataMsg();
    }
}

void PlayerData::OnApplicationPause(bool paused) {
    if (paused) {
        SaveData();
    }
}

// ---------------------------------------------------------------- records

void PlayerData::SetAIData(std::uint32_t AIlv, GameResult result) {
    const std::string key = PrefKeys::AIData(CurrentGameType(), AIlv, result);
    Store().SetInt(key, Store().GetInt(key, 0) + 1);
}

std::int32_t PlayerData::GetAIData(std::uint32_t AIlv, GameResult result) {
    return Store().GetInt(PrefKeys::AIData(CurrentGameType(), AIlv, result), 0);
}

AILevelDataInfo PlayerData::GetAIDataInfo(std::uint32_t AIlv) {
    AILevelDataInfo info;
    GetAIDataInfo(AIlv, info);
    return info;
}

// Overwrites the three counts for the current game and leaves info.name as it was.
void PlayerData::GetAIDataInfo(std::uint32_t AIlv, AILevelDataInfo& info) {
    info.win = GetAIData(AIlv, GameResult::Win);
    info.lose = GetAIData(AIlv, GameResult::Lose);
    info.draw = GetAIData(AIlv, GameResult::Draw);
}

// ---------------------------------------------------------------- puzzles

void PlayerData::SetLevelData(std::uint32_t levelID, std::int32_t star) {
    const GameType game = CurrentGameType();
    // Read before the write below, or the new stars would be compared with themselves.
    const std::int32_t old = GetLevelData(levelID);
    const bool improved = old < star;
    if (improved) {
        Store().SetInt(PrefKeys::LevelData(game, levelID), star);
    }
    const std::uint32_t big = levelID / 10000;
    const std::uint32_t n = levelID % 10000;
    if (n == 1) {
        Store().SetInt(PrefKeys::CurLevel(game, big),
                       static_cast<std::int32_t>(improved ? levelID + 1 : levelID));
    } else if (GetLevelData(levelID + 1) == 0) {
        Store().SetInt(PrefKeys::CurLevel(game, big), static_cast<std::int32_t>(levelID + 1));
    }
    // Ids sort by chapter and then level, so this mark only moves up: with 20003 stored, better
    // stars on 10005 leave it alone.
    if (improved && levelID >= GetCurLevel()) {
        Store().SetInt(PrefKeys::CurCountLevel(game), static_cast<std::int32_t>(levelID));
    }
}

std::int32_t PlayerData::GetLevelData(std::uint32_t levelID) {
    return Store().GetInt(PrefKeys::LevelData(CurrentGameType(), levelID), 0);
}

std::uint32_t PlayerData::GetCurLevelID(std::uint32_t bigID) {
    // A chapter with nothing stored starts at its first level: chapter 3 gives 30001.
    const auto fallback = static_cast<std::int32_t>(bigID * 10000 + 1);
    return static_cast<std::uint32_t>(
        Store().GetInt(PrefKeys::CurLevel(CurrentGameType(), bigID), fallback));
}

std::uint32_t PlayerData::GetCurLevel() {
    return static_cast<std::uint32_t>(
        Store().GetInt(PrefKeys::CurCountLevel(CurrentGameType()), 0));
}

std::int32_t PlayerData::GetLevelCount() {
    const std::vector<std::uint32_t> ids = levelTable_ ? levelTable_() : LevelTableIds();
    const std::uint32_t current = GetCurLevel();
    // Counts by place in the table, not by stars. With ids 10001, 10002, 10003 and current 10002
    // the index is 1 and the result 2. An id that is not in the table gives 0.
    const auto it = std::find(ids.begin(), ids.end(), current);
    if (it == ids.end()) {
        return 0;
    }
    const auto i = static_cast<std::int32_t>(it - ids.begin());
    if (i > 0) {
        return i + 1;
    }
    // Index 0 needs this test because a current level of 0 means none reached, even if the table's
    // first row had that id.
    return current != 0 ? 1 : 0;
}

std::vector<std::uint32_t> PlayerData::LevelTableIds() {
    std::vector<std::uint32_t> ids;
    const ConfigManager& config = ConfigManager::Instance();
    // Without a loaded table the list stays empty and GetLevelCount gives 0. Row order is kept
    // because that count depends on it.
    if (config.SmallLevelData != nullptr) {
        for (const auto& row : config.SmallLevelData->GetDataList()) {
            ids.push_back(row->ID);
        }
    }
    return ids;
}

void PlayerData::SetLevelUseTime(std::int32_t levelID, std::int32_t seconds) {
    Store().SetInt(PrefKeys::LevelUseTime(CurrentGameType(), levelID), seconds);
}

std::int32_t PlayerData::GetLevelUseTime(std::int32_t levelID) {
    return Store().GetInt(PrefKeys::LevelUseTime(CurrentGameType(), levelID), 0);
}

void PlayerData::SetLevelMinUseTime(std::int32_t levelID, std::int32_t seconds) {
    const std::int32_t stored = GetLevelMinUseTime(levelID);
    // 0 stands for no time yet, so it must be tested apart or no first time would be stored. With
    // 40 stored, 35 replaces it and 50 does not.
    if (stored == 0 || seconds < stored) {
        Store().SetInt(PrefKeys::LevelMinUseTime(CurrentGameType(), levelID), seconds);
    }
}

std::int32_t PlayerData::GetLevelMinUseTime(std::int32_t levelID) {
    return Store().GetInt(PrefKeys::LevelMinUseTime(CurrentGameType(), levelID), 0);
}

// ---------------------------------------------------------------- counters

std::int32_t PlayerData::GetFreeBackTimes() {
    return Store().GetInt(PrefKeys::FreeBackTimes(CurrentGameType()), 0);
}

std::int32_t PlayerData::GetFreeTipsTimes() {
    return Store().GetInt(PrefKeys::FreeTipsTimes(CurrentGameType()), 0);
}

void PlayerData::AddFreeBackTimes(std::int32_t times) {
    // A negative count is lifted to 0 first, so adding 3 to a stored -2 gives 3, not 1.
    const std::int32_t current = std::max(GetFreeBackTimes(), 0);
    Store().SetInt(PrefKeys::FreeBackTimes(CurrentGameType()), current + times);
}

void PlayerData::AddFreeTipsTimes() {
    const std::int32_t current = std::max(GetFreeTipsTimes(), 0);
    Store().SetInt(PrefKeys::FreeTipsTimes(CurrentGameType()), current + 1);
}

void PlayerData::UseFreeBack() {
    // Has no lower bound: using one at 0 stores -1, which AddFreeBackTimes later treats as 0.
    Store().SetInt(PrefKeys::FreeBackTimes(CurrentGameType()), GetFreeBackTimes() - 1);
}

void PlayerData::UseFreeTips() {
    Store().SetInt(PrefKeys::FreeTipsTimes(CurrentGameType()), GetFreeTipsTimes() - 1);
}

void PlayerData::SetInterstitialVideoAdTime(float time) {
    Store().SetFloat(PrefKeys::kInterstitialVideoAdTime, time);
}

float PlayerData::GetInterstitialVideoAdTime() {
    return Store().GetFloat(PrefKeys::kInterstitialVideoAdTime, 0.0F);
}

// ---------------------------------------------------------------- rewarded videos

platform::LocalDateTime PlayerData::Now() const {
    return clock_ ? platform::LocalDateTime::From(clock_()) : platform::LocalDateTime::Now();
}

std::string PlayerData::NowText() const {
    return AdTimeText::Format(Now());
}

platform::LocalDateTime PlayerData::ParseAdTime(const std::string& text) const {
    // Unreadable text counts as now, which UpdateAdCount sees as the same day, so damaged data
    // does not reset the count.
    if (auto parsed = AdTimeText::Parse(text)) {
        return *parsed;
    }
    platform::Log::Warning("PlayerData: stored " + std::string(PrefKeys::kAdTime) + " '" + text +
                           "' is not a date and time; counted as now");
    return Now();
}

std::int32_t PlayerData::idx_AdCount() {
    // A negative value marks the field as not loaded; stored values are clamped to 0 or more, so
    // loading clears the mark.
    if (_idx_AdCount < 0) {
        IniCoinAdProgress();
    }
    return _idx_AdCount;
}

void PlayerData::idx_AdCount(std::int32_t value) {
    // Changes the count, the wait that belongs to it and the saved date in one go. A value of 5
    // becomes 3 and takes the last wait in the table.
    _idx_AdCount = std::clamp(value, 0, kLastAdIndex);
    _time_AdNeed = CoinAdTime[static_cast<std::size_t>(_idx_AdCount)];
    SaveCoinAdProgress();
}

std::int32_t PlayerData::GetCoinAdNeedTime() {
    if (_time_AdNeed < 0) {
        IniCoinAdProgress();
    }
    return _time_AdNeed;
}

std::string PlayerData::Last_AdTime() {
    if (_last_AdTime.empty()) {
        // Must be filled before the next call: IniCoinAdProgress comes back here through
        // UpdateAdCount, and the text already held ends that loop.
        _last_AdTime = Store().GetString(PrefKeys::kAdTime, NowText());
        IniCoinAdProgress();
    }
    return _last_AdTime;
}

void PlayerData::IniCoinAdProgress() {
    // Runs first so that a reset for a new day is already in the store when the values are read
    // back below.
    UpdateAdCount();
    _last_AdTime = Store().GetString(PrefKeys::kAdTime, NowText());
    // Values written from outside the game are brought back into range.
    _time_AdNeed = std::max(Store().GetInt(PrefKeys::kGetCoinAdNeedTime, 0), 0);
    _idx_AdCount = std::clamp(Store().GetInt(PrefKeys::kAdCount, 0), 0, kLastAdIndex);
}

void PlayerData::SaveCoinAdProgress() {
    // Stamps the current time on each save, so the stored date is that of the last save. Both
    // numbers must be loaded by then, or the negative mark would be written; the two callers see
    // to that.
    _last_AdTime = NowText();
    Store().SetInt(PrefKeys::kAdCount, _idx_AdCount);
    Store().SetInt(PrefKeys::kGetCoinAdNeedTime, _time_AdNeed);
    Store().SetString(PrefKeys::kAdTime, _last_AdTime);
}

void PlayerData::UpdateAdCount() {
    // Compares calendar days, not elapsed hours: 23:59 on 31 December and 00:01 on 1 January are
    // different days. A stored date later than today changes nothing.
    const platform::LocalDateTime last = ParseAdTime(Last_AdTime());
    const platform::LocalDateTime now = Now();
    if (last.year > now.year) {
        return;  // the clock went back
    }
    if (last.year == now.year && last.DayOfYear() > now.DayOfYear()) {
        return;
    }
    // A new calendar day, also when a whole year lies between on the same
    // day of the year.
    if (last.year != now.year || last.DayOfYear() != now.DayOfYear()) {
        // Also restores the first wait and stamps today's date, so another call on the same day
        // finds nothing to do.
        idx_AdCount(0);
    }
}

std::int32_t PlayerData::GetAdGift() {
    // The day check comes before the step up, so the first video of a new day counts from 0.
    UpdateAdCount();
    idx_AdCount(idx_AdCount() + 1);
    // The count has already moved on, so the gift is one place back: going from 1 to 2 pays
    // CoinAdNum[1]. It is at least 1 here, so the index cannot be negative.
    return CoinAdNum[static_cast<std::size_t>(idx_AdCount() - 1)];
}

std::int32_t PlayerData::GetCurCoinAdNum() {
    return CoinAdNum[static_cast<std::size_t>(std::clamp(idx_AdCount(), 0, kLastAdIndex))];
}

void PlayerData::UpdateNeedTime() {
    // The getter loads the progress if needed, so the decrement never works on the negative mark.
    // Each call takes one off, stops at 0 and saves, so the remaining wait survives a restart.
    if (GetCoinAdNeedTime() > 0) {
        --_time_AdNeed;
        SaveCoinAdProgress();
    }
}

}  // namespace qipan
