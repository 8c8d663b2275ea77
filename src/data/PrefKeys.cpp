/*
 * Builds the text of store keys from a game, a fixed word and optional ids. GameName supplies the
 * first part of every key formed here; the simple progress keys go through the two Game overloads,
 * while the others format their own pattern. Nothing is cached or checked, so equal arguments give
 * equal keys. Values already stored are found only by exact text, so changing a word, a name or
 * the order of parts cuts them off.
 */
#include "data/PrefKeys.h"

#include <fmt/format.h>

namespace qipan {

std::string_view PrefKeys::GameName(GameType game) {
    switch (game) {
        case GameType::Gomoku:
            return "Gomoku";
        case GameType::CnChess:
            return "CnChess";
        case GameType::Null:
            break;
    }
    // Reached for Null and for a value outside the enumerators.
    return "Null";
}

std::string_view PrefKeys::ResultName(GameResult result) {
    switch (result) {
        case GameResult::Win:
            return "Win";
        case GameResult::Lose:
            return "Lose";
        case GameResult::Draw:
            return "Draw";
        case GameResult::WhiteCatchLose:
            return "WhiteCatchLose";
        case GameResult::RedCatchLose:
            return "RedCatchLose";
    }
    // A value outside the enumerators falls back to the draw name, so its key is the same as a
    // real draw's.
    return "Draw";
}

std::string PrefKeys::Game(GameType game, std::string_view word) {
    return fmt::format("{0}_{1}", GameName(game), word);
}

// The 64-bit number holds both the unsigned ids and the signed indices of the callers unchanged:
// 4294967295 stays positive and -1 prints as "-1".
std::string PrefKeys::Game(GameType game, std::string_view word, std::int64_t number) {
    return fmt::format("{0}_{1}_{2}", GameName(game), word, number);
}

// For CnChess, level 3 and Win this gives "CnChess_key_AIData_3_Win".
std::string PrefKeys::AIData(GameType game, std::uint32_t level, GameResult result) {
    return fmt::format("{0}_{1}_{2}_{3}", GameName(game), kAIData, level, ResultName(result));
}

std::string PrefKeys::LevelData(GameType game, std::uint32_t levelId) {
    return Game(game, kLevelData, levelId);
}

std::string PrefKeys::CurLevel(GameType game, std::uint32_t chapterId) {
    return Game(game, kCurLevel, chapterId);
}

std::string PrefKeys::CurCountLevel(GameType game) {
    return Game(game, kCurCountLevel);
}

std::string PrefKeys::LevelUseTime(GameType game, std::int32_t levelIndex) {
    return Game(game, kLevelUseTime, levelIndex);
}

std::string PrefKeys::LevelMinUseTime(GameType game, std::int32_t levelIndex) {
    return Game(game, kLevelMinUseTime, levelIndex);
}

std::string PrefKeys::FreeBackTimes(GameType game) {
    return Game(game, kFreeBackTimes);
}

std::string PrefKeys::FreeTipsTimes(GameType game) {
    return Game(game, kFreeTipsTimes);
}

std::string PrefKeys::DoubleMember(GameType game) {
    return fmt::format("{0}_double_member", GameName(game));
}

std::string PrefKeys::ModelAIMember(GameType game, std::uint32_t level) {
    return fmt::format("{0}_modelAI_member_{1}", GameName(game), level);
}

// The "_" between the ids keeps pairs apart: chapter 1, level 12 ends in "1_12", chapter 11, level
// 2 in "11_2".
std::string PrefKeys::LevelFinashMember(GameType game, std::uint32_t chapterId,
                                        std::uint32_t levelId) {
    return fmt::format("{0}_levelFinashMember_{1}_{2}", GameName(game), chapterId, levelId);
}

}  // namespace qipan
