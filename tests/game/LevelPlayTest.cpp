// Puzzle levels through GameLogic on the real board, engines, tables and
// shipped layouts: the Gomoku level start, the level hint, the scripted
// replies while the player follows it, and a win with its stars stored; the
// Chinese chess level start and its replay to the mate, and the replay
// cursor across take-backs.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "Config/ConfigManager.h"
#include "app/frame/GameResult.h"
#include "app/frame/MessageID.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/Scheduler.h"
#include "data/ChessMapLoader.h"
#include "data/PlayerData.h"
#include "game/GameLogic.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PreferencesStore.h"
#include "support/GameLogicTestAccess.h"
#include "support/PlayTable.h"

namespace qipan {
namespace {

using platform::Vector2Int;

// The table is built by Open and not by the fixture, because each test picks its own game. Until
// Open has run, table, logic and data are null.
class LevelPlayTest : public ::testing::Test {
protected:
    // The order matters: the table supplies logic, the level tables are loaded for that game, and
    // the player data then gets the test's store. The game type source reads logic when it is
    // called, and the stored keys start with that game's name, such as
    // "Gomoku_key_LevelData_10009".
    void Open(GameType game) {
        table = std::make_unique<test::PlayTable>(test::PlayTable::Options{game, true});
        logic = table->Logic();
        ASSERT_TRUE(ConfigManager::Instance().LoadConfig(game))
            << ConfigManager::Instance().LastError();
        data = PlayerData::Instance();
        ASSERT_NE(data, nullptr);
        data->SetStore(store);
        data->SetGameTypeSource([this] { return logic->GameType(); });
    }

    // What the result screen does with a won level: its stars, stored.
    std::int32_t StoreStars(double startedAt) {
        const auto seconds = static_cast<std::int32_t>(std::lround(table->Now() - startedAt));
        const std::int32_t stars =
            logic->GetStarNum(seconds, logic->GetStepByChessType(logic->PlayerChess()));
        data->SetLevelData(logic->ModelLevelIndex(), stars);
        return stars;
    }

    std::vector<MessageContent> GameOvers() const {
        return table->messages.Of(MessageID::GAME_GAMEOVER);
    }

    // Kept in memory, so no stored progress carries over between tests, and shared with PlayerData
    // so that a test can read the raw keys.
    std::shared_ptr<platform::PreferencesStore> store =
        std::make_shared<platform::PreferencesStore>(std::filesystem::path(":memory:"));
    std::unique_ptr<test::PlayTable> table;
    GameLogic* logic = nullptr;
    PlayerData* data = nullptr;
};

// ------------------------------------------------------------------ Gomoku

class GomokuLevelPlay : public LevelPlayTest, public ::testing::WithParamInterface<bool> {};

// The solution line alternates between the player's stones at even indexes and the scripted
// replies at odd ones. The test plays the even entries, waits for each odd one, and expects the
// last entry to win. It runs with and without the forbidden-move rule, which selects one of the
// layout's two lines.
TEST_P(GomokuLevelPlay, FollowingTheHintWinsWithThreeStarsStored) {
    const bool rule = GetParam();
    Open(GameType::Gomoku);
    logic->AI()->isForbiden = rule;
    constexpr std::uint32_t kLevel = 10009;
    logic->EnterGame(GameModel::Level, kLevel);
    // Level 10009 is chapter 1, level 9: the chapter times 10000 plus the number. The layout is
    // loaded a second time to give expected values that do not come from the game.
    const auto layout = ChessMapLoader::LoadChessMapData(1, 9, GameType::Gomoku).gomoku;
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(logic->LevelData(), nullptr);
    EXPECT_EQ(table->PieceCount(), static_cast<int>(layout->ChessData.size()));
    EXPECT_EQ(logic->PlayerChess(), layout->PlayerType);
    EXPECT_EQ(logic->CurChessTurn(), layout->PlayerType) << "the player moves first";
    EXPECT_EQ(logic->GameState(), GameStage::Start);

    const std::vector<Vector2Int>& line = rule ? layout->forbindenClear : layout->nForbindenClear;
    // Compares addresses: the line in use must be the one inside the game's own level data, chosen
    // by the rule.
    ASSERT_EQ(logic->LevelLine(),
              rule ? &logic->LevelData()->forbindenClear : &logic->LevelData()->nForbindenClear);
    logic->TipChessInLevel([this](platform::Object* cell) { table->Input().SetLevelTips(cell); });
    EXPECT_EQ(logic->GameState(), GameStage::During);
    // Markers stand on the player's points alone, so a line of 5 entries shows (5 + 1) / 2 = 3.
    EXPECT_EQ(table->Input().tipsCount, static_cast<int>(line.size() + 1) / 2);

    const double started = table->Now();
    for (std::size_t i = 0; i < line.size(); i += 2) {
        // As the input's confirm does.
        logic->GameState(GameStage::During);
        logic->PutChess(line[i]);
        EXPECT_EQ(table->ColourAt(line[i].x, line[i].y), layout->PlayerType);
        // A line of odd length ends with the player's stone, which wins, so no reply is waited
        // for.
        if (i + 1 == line.size()) {
            break;
        }
        // FollowList counts the line's entries up to the player's latest stone: 1 after the first,
        // 3 after the second. The stage stays at Wait until the scripted reply is down.
        EXPECT_EQ(logic->FollowList(), static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(logic->GameState(), GameStage::Wait);
        const Vector2Int reply = line[i + 1];
        ASSERT_TRUE(table->RunUntil(
            [&] { return table->ColourAt(reply.x, reply.y) != ChessType::Watch; }, 5.0))
            << "no scripted reply at " << reply.x << "," << reply.y;
        EXPECT_EQ(logic->GameState(), GameStage::During);
    }
    const auto over = GameOvers();
    ASSERT_EQ(over.size(), 1U);
    EXPECT_EQ(std::any_cast<GameResult>(over[0][1]), GameResult::Win);
    EXPECT_EQ(logic->GetStepByChessType(logic->PlayerChess()),
              static_cast<std::int32_t>(line.size() + 1) / 2);
    EXPECT_EQ(StoreStars(started), 3);
    EXPECT_EQ(data->GetLevelData(kLevel), 3);
    EXPECT_EQ(store->GetInt("Gomoku_key_LevelData_10009"), 3);
    // Winning level 10009 makes 10010 the current level of chapter 1.
    EXPECT_EQ(data->GetCurLevelID(1), kLevel + 1);
}

// Bool() supplies false and true, and the lambda turns them into readable test names.
INSTANTIATE_TEST_SUITE_P(BothRules, GomokuLevelPlay, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "RuleOn" : "RuleOff"; });

TEST_F(LevelPlayTest, SkippingAMarkerHandsTheRepliesToTheEngine) {
    Open(GameType::Gomoku);
    logic->AI()->isForbiden = false;
    logic->EnterGame(GameModel::Level, 30001);  // a long line with threes
    const auto& line = logic->LevelData()->nForbindenClear;
    // The test uses line[4], the player's third point, so at least five entries are needed.
    ASSERT_GE(line.size(), 5U);
    logic->TipChessInLevel([this](platform::Object* cell) { table->Input().SetLevelTips(cell); });
    logic->GameState(GameStage::During);
    logic->PutChess(line[0]);
    EXPECT_EQ(logic->FollowList(), 1);
    ASSERT_TRUE(table->RunUntil(
        [&] { return table->ColourAt(line[1].x, line[1].y) != ChessType::Watch; }, 5.0));
    // Marker 3 right after marker 1: the script is left.
    logic->GameState(GameStage::During);
    logic->PutChess(line[4]);
    // line[2] was due, so the stone at line[4] leaves the script. FollowList falls to 0, the
    // markers go, and the engine answers from here on.
    EXPECT_EQ(logic->FollowList(), 0);
    EXPECT_EQ(table->Input().tipsCount, 0) << "the markers are cleared when the engine answers";
}

// A take-back of every stone played leaves the layout as the level began:
// no stone of it carries the last-move mark, and the next stone does.
TEST_F(LevelPlayTest, TakingEveryStoneBackLeavesNoLastMoveMark) {
    Open(GameType::Gomoku);
    logic->AI()->isForbiden = false;
    logic->EnterGame(GameModel::Level, 10001);
    ASSERT_NE(logic->LevelData(), nullptr);
    // Fetched once: the marker object stays the same during the level and is switched on and off.
    const platform::Object* dot = table->Board().gomokeLastPoint.Get();
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->ActiveSelf()) << "the level starts with no last move";
    // Stones of the layout do not count as played, so the count is 0 although the board is not
    // empty.
    EXPECT_EQ(logic->PlayedStones(), 0U);
    // Off the solution: the engine answers.
    logic->GameState(GameStage::During);
    logic->PutChess(Vector2Int{2, 12});
    ASSERT_TRUE(table->RunUntil([&] { return logic->PlayedStones() == 2; }, 5.0));
    EXPECT_TRUE(dot->ActiveSelf());
    // One call removes the player's stone and the reply, which leaves exactly the layout.
    logic->TakeBackChess();
    EXPECT_EQ(logic->PlayedStones(), 0U);
    EXPECT_EQ(table->PieceCount(), static_cast<int>(logic->LevelData()->ChessData.size()));
    EXPECT_FALSE(dot->ActiveSelf()) << "a layout stone is marked as the last move";
    logic->GameState(GameStage::During);
    logic->PutChess(Vector2Int{2, 12});
    EXPECT_TRUE(dot->ActiveSelf());
    EXPECT_EQ(dot->GetTransform().Position(), table->Cell(2, 12)->GetTransform().Position());
}

TEST_F(LevelPlayTest, StarsCountTheThresholdsMet) {
    Open(GameType::Gomoku);
    logic->EnterGame(GameModel::Level, 10001);
    ASSERT_NE(logic->LevelData(), nullptr);
    // A copy with known limits replaces the level's data, so the expected stars do not depend on
    // the shipped table.
    auto layout = std::make_shared<ChessMapData>(*logic->LevelData());
    layout->Time = 60;
    layout->Step = 5;
    GameLogicTestAccess::SetLevelData(*logic, layout);
    // One star is for the win and one each for meeting the time and the steps. 40 s is within 60
    // and 5 steps equal the limit of 5, which still counts, so this gives 3; a sixth step or 61 s
    // costs one star each.
    EXPECT_EQ(logic->GetStarNum(40, 5), 3);
    EXPECT_EQ(logic->GetStarNum(40, 6), 2);
    EXPECT_EQ(logic->GetStarNum(61, 5), 2);
    EXPECT_EQ(logic->GetStarNum(61, 6), 1);
    // Without level data there are no limits to meet, so the star for the win is all that remains.
    GameLogicTestAccess::SetLevelData(*logic, nullptr);
    EXPECT_EQ(logic->GetStarNum(1, 1), 1);
}

TEST_F(LevelPlayTest, AMissingLevelRowStartsAnEmptyBoard) {
    Open(GameType::Gomoku);
    // No data is found for this id, so the level starts with a null LevelData and no stones.
    // Asking for the hint must then return without markers and without leaving the stage at Wait.
    logic->EnterGame(GameModel::Level, 90001);
    EXPECT_EQ(table->PieceCount(), 0);
    EXPECT_EQ(logic->LevelData(), nullptr);
    logic->TipChessInLevel([this](platform::Object* cell) { table->Input().SetLevelTips(cell); });
    EXPECT_EQ(table->Input().tipsCount, 0);
    EXPECT_EQ(logic->GameState(), GameStage::Start) << "the board is not left waiting";
}

// ----------------------------------------------------------- Chinese chess

TEST_F(LevelPlayTest, ChineseChessReplayPlaysTheMateWithStarsStored) {
    Open(GameType::CnChess);
    constexpr std::uint32_t kLevel = 10015;  // a mate in 3: five moves
    logic->EnterGame(GameModel::Level, kLevel);
    const auto layout = ChessMapLoader::LoadChessMapData(1, 15, GameType::CnChess).cnChess;
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(logic->PlayerChess(), layout->PlayerType);
    // The cursor is an index into tipsData, where each move takes two entries, from and to. -2
    // means that no replay has begun; after the first move it is 1, the index of that move's
    // target. Five moves make ten entries, so it ends at 9.
    EXPECT_EQ(logic->CnChessTipsCount(), -2);
    const double started = table->Now();
    // One call is enough: it switches AutoPlay on, and the later moves follow by timer until the
    // mate.
    logic->TipCnChessInLevel();
    EXPECT_TRUE(logic->AutoPlay());
    EXPECT_EQ(logic->CnChessTipsCount(), 1);
    ASSERT_TRUE(table->RunUntil([&] { return !GameOvers().empty(); }, 30.0));
    const auto over = GameOvers();
    EXPECT_EQ(std::any_cast<GameResult>(over[0][1]), GameResult::Win);
    EXPECT_EQ(logic->CnChessTipsCount(), static_cast<std::int32_t>(layout->tipsData.size()) - 1);
    EXPECT_FALSE(logic->AutoPlay());
    // Of the five moves the player's side makes the first, third and fifth.
    EXPECT_EQ(logic->PlayerStep(), 3);
    EXPECT_EQ(StoreStars(started), 3);
    EXPECT_EQ(data->GetLevelData(kLevel), 3);
    EXPECT_EQ(store->GetInt("CnChess_key_LevelData_10015"), 3);
    // Further replay calls do nothing.
    table->Settle(4.0);
    EXPECT_EQ(GameOvers().size(), 1U);
}

TEST_F(LevelPlayTest, LeavingTheGameEndsTheReplay) {
    Open(GameType::CnChess);
    logic->EnterGame(GameModel::Level, 10015);
    logic->TipCnChessInLevel();
    ASSERT_TRUE(logic->AutoPlay());
    // Leaving has to clear both the flag and the repeating 2 s timer; a timer left behind would go
    // on moving pieces after the game was left.
    logic->LeaveGame();
    EXPECT_FALSE(logic->AutoPlay());
    EXPECT_FALSE(Scheduler::Instance().IsAddTimer(
        2.0, true, OnScheduler(logic, &GameLogic::TipCnChessInLevel)));
}

TEST_F(LevelPlayTest, ReplayCursorNeverGoesBeforeTheFirstEntry) {
    Open(GameType::CnChess);
    logic->EnterGame(GameModel::Level, 20001);
    const auto layout = ChessMapLoader::LoadChessMapData(2, 1, GameType::CnChess).cnChess;
    ASSERT_NE(layout, nullptr);
    const Vector2Int from = layout->tipsData[0];
    const Vector2Int to = layout->tipsData[1];

    // The first replayed move, then a take-back of "two moves".
    logic->TipCnChessInLevel();
    ASSERT_TRUE(table->RunUntil([&] { return logic->GameState() == GameStage::During; }, 5.0));
    EXPECT_EQ(logic->CnChessTipsCount(), 1);
    table->Frame();
    // Stops the replay's own timer, so that the take-back and the explicit call below are what
    // moves the cursor.
    Scheduler::Instance().RemoveTimer(OnScheduler(logic, &GameLogic::TipCnChessInLevel));
    // A take-back goes back two moves, which is four entries, but just one move was replayed. 1 -
    // 4 = -3 is raised to -1, from which the next step of 2 lands on 1 again.
    logic->TakeBackCnChess();
    EXPECT_EQ(logic->CnChessTipsCount(), -1) << "1 - 4 is clamped to the start of the line";

    // The replay starts again from the first entry.
    logic->TipCnChessInLevel();
    EXPECT_EQ(logic->CnChessTipsCount(), 1);
    ASSERT_TRUE(table->RunUntil([&] { return logic->GameState() == GameStage::During; }, 5.0));
    // An empty source and an occupied target show that entry 0 was really replayed; a cursor of 1
    // alone would not prove that a piece moved.
    EXPECT_EQ(table->ColourAt(from.x, from.y), ChessType::Watch);
    EXPECT_NE(table->ColourAt(to.x, to.y), ChessType::Watch);
}

TEST_F(LevelPlayTest, TakeBackBeforeAnyReplayKeepsTheCursorAtTheStart) {
    Open(GameType::CnChess);
    logic->EnterGame(GameModel::Level, 10001);
    EXPECT_EQ(logic->CnChessTipsCount(), -2);
    // Nothing has been replayed, so the four entries of a take-back must not push the cursor below
    // its starting value of -2.
    logic->TakeBackCnChess();
    EXPECT_GE(logic->CnChessTipsCount(), -2);
    GameLogicTestAccess::SetCnChessTipsCount(*logic, -6);  // as an older take-back could leave it
    logic->GameState(GameStage::During);
    logic->TipCnChessInLevel();
    // Even from -6 the replay begins with the first move: the cursor is brought up to the start
    // before the step, where plain addition would give -4 and index before the first entry.
    EXPECT_EQ(logic->CnChessTipsCount(), 1);
}

}  // namespace
}  // namespace qipan
