/*
 * Pins the exact text of the preference keys: a changed spelling would address another key, and
 * values saved under the old one would no longer be found. Most cases join the game, a fixed name
 * and, where needed, numbers or a result; the last ones are fixed names without a game.
 */
#include "data/PrefKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace qipan {
namespace {

struct KeyCase {
    std::string formed;
    std::string expected;
};

class PrefKeysFormation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PrefKeysFormation, MatchesTheStoredKey) {
    EXPECT_EQ(GetParam().formed, GetParam().expected);
}

// The spelling is uneven and has to stay so: some keys have "key_" after the game and some do not,
// and "freebackTimes" starts in lower case while "CurLevel" does not. Numbers are written as they
// are, so -1 keeps its sign, and the Null game still gives a full key with the prefix "Null".
INSTANTIATE_TEST_SUITE_P(
    AllKeys, PrefKeysFormation,
    ::testing::Values(
        KeyCase{PrefKeys::AIData(GameType::Gomoku, 3, GameResult::Win), "Gomoku_key_AIData_3_Win"},
        KeyCase{PrefKeys::AIData(GameType::CnChess, 8, GameResult::Lose),
                "CnChess_key_AIData_8_Lose"},
        KeyCase{PrefKeys::AIData(GameType::Null, 0, GameResult::Draw), "Null_key_AIData_0_Draw"},
        KeyCase{PrefKeys::LevelData(GameType::Gomoku, 10003), "Gomoku_key_LevelData_10003"},
        KeyCase{PrefKeys::CurLevel(GameType::CnChess, 2), "CnChess_key_CurLevel_2"},
        KeyCase{PrefKeys::CurCountLevel(GameType::Gomoku), "Gomoku_key_CurCountLevel"},
        KeyCase{PrefKeys::LevelUseTime(GameType::Gomoku, 7), "Gomoku_key_LevelUseTime_7"},
        KeyCase{PrefKeys::LevelMinUseTime(GameType::CnChess, 20004),
                "CnChess_key_LevelMinUseTime_20004"},
        KeyCase{PrefKeys::LevelUseTime(GameType::Gomoku, -1), "Gomoku_key_LevelUseTime_-1"},
        KeyCase{PrefKeys::FreeBackTimes(GameType::Gomoku), "Gomoku_key_freebackTimes"},
        KeyCase{PrefKeys::FreeTipsTimes(GameType::CnChess), "CnChess_key_freeTipsTimes"},
        KeyCase{PrefKeys::DoubleMember(GameType::Gomoku), "Gomoku_double_member"},
        KeyCase{PrefKeys::ModelAIMember(GameType::CnChess, 4), "CnChess_modelAI_member_4"},
        KeyCase{PrefKeys::LevelFinashMember(GameType::Gomoku, 1, 10002),
                "Gomoku_levelFinashMember_1_10002"},
        KeyCase{std::string(PrefKeys::kNewPlayer), "key_newPlayer"},
        KeyCase{std::string(PrefKeys::kAdTime), "key_AdTime"},
        KeyCase{std::string(PrefKeys::kGomokeForbiden), "gomokeForbiden"},
        KeyCase{std::string(PrefKeys::kLocalKeyMusic), "LOCAL_KEY_MUSIC"}));

}  // namespace
}  // namespace qipan
