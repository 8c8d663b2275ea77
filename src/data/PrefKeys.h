// PrefKeys: every key of the preferences store, formed in one place.
//
// Progress keys join their parts with "_": the game's name ("Gomoku",
// "CnChess", "Null" before a game is chosen), the key word, then numbers in
// plain decimal and results by name ("Win", "Lose", "Draw"). So the two games
// keep separate values under the same key word. The remaining keys are fixed
// words read and written by the menus, the sound and the host services.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/frame/GameResult.h"
#include "app/frame/GameType.h"

namespace qipan {

class PrefKeys {
public:
    // Key words of the "{0}_{1}..." keys.
    static constexpr std::string_view kAIData = "key_AIData";
    static constexpr std::string_view kLevelData = "key_LevelData";
    static constexpr std::string_view kCurLevel = "key_CurLevel";
    static constexpr std::string_view kCurCountLevel = "key_CurCountLevel";
    static constexpr std::string_view kLevelUseTime = "key_LevelUseTime";
    static constexpr std::string_view kLevelMinUseTime = "key_LevelMinUseTime";
    static constexpr std::string_view kFreeBackTimes = "key_freebackTimes";
    static constexpr std::string_view kFreeTipsTimes = "key_freeTipsTimes";
    // The computer-opponent screen's last choices: the level item's id and
    // whether the player moves first (1) or the computer (0).
    static constexpr std::string_view kAILevelChoice = "key_AILevelChoice";
    static constexpr std::string_view kPlayerFirst = "key_PlayerFirst";

    // Fixed keys.
    static constexpr std::string_view kNewPlayer = "key_newPlayer";
    static constexpr std::string_view kInterstitialVideoAdTime = "key_InterstitialVideoAdTime";
    static constexpr std::string_view kAdTime = "key_AdTime";
    static constexpr std::string_view kAdCount = "key_AdCount";
    static constexpr std::string_view kGetCoinAdNeedTime = "key_GetCoinAdNeedTime";
    static constexpr std::string_view kGomokeForbiden = "gomokeForbiden";
    static constexpr std::string_view kMarkerCallBack = "MarkerCallBack";
    static constexpr std::string_view kAutoCloseBanner = "AutoCloseBanner";
    static constexpr std::string_view kLocalKeyMusic = "LOCAL_KEY_MUSIC";
    static constexpr std::string_view kLocalKeySound = "LOCAL_KEY_SOUND";
    // The move list's settings (1 on, 0 off): Chinese chess moves in ICCS
    // coordinates instead of Chinese notation; Gomoku move numbers on the
    // stones; Gomoku column letters and row numbers on the board's edge.
    static constexpr std::string_view kMoveIccs = "key_MoveIccs";
    static constexpr std::string_view kStoneNumbers = "key_StoneNumbers";
    static constexpr std::string_view kBoardCoordinates = "key_BoardCoordinates";

    // "Gomoku", "CnChess" or "Null".
    static std::string_view GameName(GameType game);
    // "Win", "Lose", "Draw", "WhiteCatchLose" or "RedCatchLose".
    static std::string_view ResultName(GameResult result);

    // "{0}_{1}": game name and key word.
    static std::string Game(GameType game, std::string_view word);
    // "{0}_{1}_{2}": game name, key word, number.
    static std::string Game(GameType game, std::string_view word, std::int64_t number);

    // "{0}_key_AIData_{2}_{3}": games at computer level `level` with `result`.
    static std::string AIData(GameType game, std::uint32_t level, GameResult result);
    static std::string LevelData(GameType game, std::uint32_t levelId);
    static std::string CurLevel(GameType game, std::uint32_t chapterId);
    static std::string CurCountLevel(GameType game);
    static std::string LevelUseTime(GameType game, std::int32_t levelIndex);
    static std::string LevelMinUseTime(GameType game, std::int32_t levelIndex);
    static std::string FreeBackTimes(GameType game);
    static std::string FreeTipsTimes(GameType game);

    // Analytics "first time" flags of the host services.
    static std::string DoubleMember(GameType game);
    static std::string ModelAIMember(GameType game, std::uint32_t level);
    static std::string LevelFinashMember(GameType game, std::uint32_t chapterId,
                                         std::uint32_t levelId);
};

}  // namespace qipan
