// Gomoku against the computer: the opening move, the reply delay, two-player
// games without computer moves, take-back, hints, and searches that outlive
// their game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame/GameResult.h"
#include "app/frame/MessageID.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/Scheduler.h"
#include "game/GameLogic.h"
#include "host/AnalyticsService.h"
#include "support/LogRecorder.h"
#include "support/PlayTable.h"

namespace qipan {
namespace {

using platform::Vector2Int;

// Time moves when a test calls Settle, RunUntil or Frame on the table, so delays can be checked
// against table.Now(). A search reports back to the main thread at a later frame, so tests wait
// for a condition with an upper bound instead of a fixed time. The table must stay declared before
// logic, whose initializer calls it.
class GomokuComputerTest : public ::testing::Test {
protected:
    // The colour is set before EnterGame because the start already acts on it: with White, the
    // computer's opening move is scheduled there. Clearing the messages afterwards leaves the
    // tests counting what play itself sends.
    void StartAI(bool playerBlack, std::uint32_t level = 1) {
        logic->PlayerBlack(playerBlack);
        logic->EnterGame(GameModel::AI, level);
        table.messages.Clear();
    }
    // Setting During first overwrites whatever stage the game is in, including Wait. A test that
    // wants to see a stone refused therefore calls PutChess directly.
    void Place(int x, int y) {
        logic->GameState(GameStage::During);
        logic->PutChess(Vector2Int{x, y});
    }
    int Stones() const { return static_cast<int>(logic->PutChessList().size()); }
    // Looks for the reply's timer, not for the search: the query names the delay AIPutTime and
    // PutChessByAI on this GameLogic. SearchRunning covers the time after the search has begun.
    bool ReplyPending() const {
        return Scheduler::Instance().IsAddTimer(GameData::Instance()->AIPutTime, false,
                                                OnScheduler(logic, &GameLogic::PutChessByAI));
    }

    test::PlayTable table;
    GameLogic* logic = table.Logic();
};

// Strength and title part ways at the ends of the table. Levels 0 and 1 both play at strength 1
// but keep their own titles, and levels 2 to 8 play at the strength of the same number.
TEST_F(GomokuComputerTest, SetAILevelMapsTheLevelTableToStrengths) {
    logic->GameModel(GameModel::AI);
    const std::uint32_t strengths[] = {1, 1, 2, 3, 4, 5, 6, 7, 8};
    for (std::uint32_t level = 0; level <= 8; ++level) {
        logic->SetAILevel(level);
        EXPECT_EQ(logic->ModelLevelIndex(), strengths[level]) << level;
        EXPECT_EQ(logic->TitleIndex(), level);
    }
    // "Next strength" enters the level one above the strength played.
    logic->SetAILevel(1);
    // From strength 1 the first pass asks for level 2 and gets strength 2, and so on up to 8. This
    // works because levels 1 to 8 map to themselves.
    for (std::uint32_t strength = 2; strength <= 8; ++strength) {
        logic->SetAILevel(logic->ModelLevelIndex() + 1);
        EXPECT_EQ(logic->ModelLevelIndex(), strength);
    }
    logic->SetAILevel(9);  // keeps the strength, shows the title
    EXPECT_EQ(logic->ModelLevelIndex(), 8U);
    EXPECT_EQ(logic->TitleIndex(), 9U);
    // In a puzzle the number is a level id, not a strength, so it passes through unmapped: 10003
    // stays 10003, where 9 above left the strength at 8.
    logic->GameModel(GameModel::Level);
    logic->SetAILevel(10003);
    EXPECT_EQ(logic->ModelLevelIndex(), 10003U);
}

TEST_F(GomokuComputerTest, WithThePlayerWhiteTheComputerOpensAfterTwoSeconds) {
    // Taken before the start so that the elapsed time includes the whole opening delay.
    const double start = table.Now();
    StartAI(false);
    EXPECT_EQ(logic->PlayerChess(), ChessType::White);
    EXPECT_EQ(table.Input().PlayerChess, ChessType::White);
    // Just short of the 2 s delay: neither a stone nor a running search may exist yet.
    table.Settle(1.9);
    EXPECT_EQ(Stones(), 0);
    EXPECT_FALSE(logic->SearchRunning());
    ASSERT_TRUE(table.RunUntil([&] { return Stones() == 1; }, 10.0));
    // The search begins at 2 s and its stone follows a 1 s pause.
    EXPECT_GE(table.Now() - start, 3.0 - 1e-6);
    // The stone is looked up on the board at the position the move list gives, so the list and the
    // board have to agree. It is Black because Black opens whichever colour the player has.
    EXPECT_EQ(table.ColourAt(logic->PutChessList()[0]->mMapData.IndexPos.x,
                             logic->PutChessList()[0]->mMapData.IndexPos.y),
              ChessType::Black);
    EXPECT_EQ(logic->CurChessTurn(), ChessType::White);
    EXPECT_EQ(logic->GameState(), GameStage::During);
}

TEST_F(GomokuComputerTest, TheReplyComesNoSoonerThanOneAndAHalfSeconds) {
    StartAI(true);
    // Longer than the 2 s after which the computer would open, so an unwanted opening move would
    // show here.
    table.Settle(2.5);
    EXPECT_EQ(Stones(), 0) << "the player opens";
    const double placed = table.Now();
    Place(7, 7);
    EXPECT_TRUE(ReplyPending());
    // During the pause after the search the stage is Wait.
    ASSERT_TRUE(table.RunUntil([&] { return logic->GameState() == GameStage::Wait; }, 10.0));
    // Waiting for Wait first and for the second stone afterwards proves the order During, Wait,
    // During; waiting for the stone alone would miss the pause.
    ASSERT_TRUE(table.RunUntil([&] { return Stones() == 2; }, 10.0));
    // A lower bound, since the length of the search varies. The 1e-6 absorbs rounding in the
    // summed frame times.
    EXPECT_GE(table.Now() - placed, 1.5 - 1e-6);
    EXPECT_EQ(logic->CurChessTurn(), ChessType::Black);
    EXPECT_EQ(logic->GameState(), GameStage::During);
    const Vector2Int reply = logic->PutChessList()[1]->mMapData.IndexPos;
    EXPECT_EQ(table.ColourAt(reply.x, reply.y), ChessType::White);
    // Each sound names the side that moves next: Black's stone plays the White one, the reply the
    // Black one.
    EXPECT_EQ(table.sounds, (std::vector<std::string>{"GameTurnWhite", "GameTurnBlack"}));
}

TEST_F(GomokuComputerTest, NoComputerMoveInATwoPlayerGame) {
    logic->EnterGame(GameModel::Double, 0);
    Place(7, 7);
    EXPECT_FALSE(ReplyPending());
    table.Settle(5.0);
    EXPECT_EQ(Stones(), 1);
    EXPECT_FALSE(logic->SearchRunning());
    EXPECT_EQ(logic->CurChessTurn(), ChessType::White);
}

// Against the computer one take-back removes a pair, so that the player is to move again: 4 stones
// become 2, and two more calls after the replay go from 4 to 0.
TEST_F(GomokuComputerTest, TakeBackUndoesTheReplyAndThePlayersStone) {
    StartAI(true);
    EXPECT_FALSE(logic->CanTakeBack());
    Place(7, 7);
    ASSERT_TRUE(table.RunUntil([&] { return Stones() == 2; }, 10.0));
    Place(3, 3);
    ASSERT_TRUE(table.RunUntil([&] { return Stones() == 4; }, 10.0));
    table.messages.Clear();
    ASSERT_TRUE(logic->CanTakeBack());
    logic->TakeBackChess();
    EXPECT_EQ(Stones(), 2);
    EXPECT_EQ(table.ColourAt(3, 3), ChessType::Watch);
    EXPECT_EQ(logic->CurChessTurn(), ChessType::Black);
    // Two stones go but one update is sent, carrying the number of stones left.
    const auto update = table.messages.Of(MessageID::GAME_UPDATE_CHESS);
    ASSERT_EQ(update.size(), 1U);
    EXPECT_EQ(std::any_cast<std::int32_t>(update[0][0]), 2);
    // The player plays on, and the engine answers in the position taken back.
    Place(3, 3);
    ASSERT_TRUE(table.RunUntil([&] { return Stones() == 4; }, 10.0));
    logic->TakeBackChess();
    logic->TakeBackChess();
    EXPECT_EQ(Stones(), 0);
    const auto end = table.messages.Of(MessageID::GAME_ENDCHESSPOS);
    ASSERT_FALSE(end.empty());
    EXPECT_TRUE(end.back().empty()) << "no stone left: no last-move cell";
}

// With no reply on the board there is no pair to remove, so the count goes from 1 to 0. The timer
// must go too, or the computer would answer on an empty board.
TEST_F(GomokuComputerTest, TakeBackBeforeTheReplyUndoesTheOneStoneAndCancelsTheReply) {
    StartAI(true);
    Place(7, 7);
    ASSERT_TRUE(ReplyPending());
    logic->TakeBackChess();
    EXPECT_EQ(Stones(), 0);
    EXPECT_EQ(logic->CurChessTurn(), ChessType::Black);
    table.Settle(3.0);
    EXPECT_EQ(Stones(), 0) << "no reply to a stone taken back";
}

// Here a take-back removes one stone and hands the turn to the side that placed it. After Black,
// White, Black the steps are 2 and 1; undoing the third stone makes it Black's turn again.
TEST_F(GomokuComputerTest, TakeBackInATwoPlayerGameUndoesOneStone) {
    logic->EnterGame(GameModel::Double, 0);
    Place(7, 7);
    Place(8, 8);
    EXPECT_EQ(logic->GetStepByChessType(ChessType::Black), 1);
    Place(9, 9);
    EXPECT_EQ(logic->GetStepByChessType(ChessType::Black), 2);
    EXPECT_EQ(logic->GetStepByChessType(ChessType::White), 1);
    logic->TakeBackChess();
    EXPECT_EQ(Stones(), 2);
    EXPECT_EQ(logic->CurChessTurn(), ChessType::Black);
    logic->TakeBackChess();
    EXPECT_EQ(Stones(), 1);
    EXPECT_EQ(logic->CurChessTurn(), ChessType::White);
}

TEST_F(GomokuComputerTest, TheHintMarksAnEmptyCellAndPlacesNothing) {
    logic->EnterGame(GameModel::Double, 0);
    logic->AI()->PluginSetLevel(1);
    Place(7, 7);
    // The callback writes to this local when the search ends, after TipChessByAI has returned, so
    // the test has to wait for it before leaving the scope.
    platform::Object* hinted = nullptr;
    logic->TipChessByAI([&](platform::Object* cell) {
        hinted = cell;
        table.Input().SetTipPos(cell);
    });
    EXPECT_EQ(logic->GameState(), GameStage::Wait);
    // A stone during the hint's search is refused with the waiting hint.
    logic->PutChess(Vector2Int{0, 0});
    EXPECT_EQ(Stones(), 1);
    EXPECT_EQ(table.hints, (std::vector<std::string>{"28"}));
    // A take-back is refused as well while the hint is searched for. With the stone before it and
    // the second hint after it, that makes three "28" entries.
    logic->TakeBackChess();
    EXPECT_EQ(Stones(), 1);
    // So is a second hint: one search at a time.
    bool second = false;
    logic->TipChessByAI([&](platform::Object*) { second = true; });
    EXPECT_EQ(table.hints, (std::vector<std::string>{"28", "28", "28"}));

    ASSERT_TRUE(table.RunUntil([&] { return hinted != nullptr; }, 10.0));
    EXPECT_FALSE(second);
    EXPECT_EQ(logic->GameState(), GameStage::During);
    const LevelTile* cell = hinted->GetComponent<LevelTile>();
    ASSERT_NE(cell, nullptr);
    // An empty mBlockTile means that no stone stands on the hinted cell.
    EXPECT_EQ(cell->mBlockTile.Get(), nullptr);
    EXPECT_EQ(Stones(), 1);
    platform::Object* marker = table.Input().TipPos.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->ActiveSelf());
    // The engine's position is unchanged: the hinted point is still playable.
    Place(cell->mMapData.IndexPos.x, cell->mMapData.IndexPos.y);
    EXPECT_EQ(Stones(), 2);
}

TEST_F(GomokuComputerTest, ARestartWhileTheComputerThinksGetsNoStrayStone) {
    StartAI(true);
    Place(7, 7);
    // The reply's search starts now (not when its timer comes): its result
    // can reach the main thread at the next frame at the earliest.
    logic->PutChessByAI();
    ASSERT_TRUE(logic->SearchRunning());
    // Created after the search has started, so the count covers messages logged from here on.
    test::LogRecorder log;
    logic->RestartGame();
    // The new game waits for the engine, with an empty board.
    EXPECT_EQ(logic->GameState(), GameStage::Wait);
    EXPECT_EQ(table.PieceCount(), 0);
    // The old search is waited out, not cut short: the new game stays in Wait until it returns,
    // and only then reaches Start.
    ASSERT_TRUE(table.RunUntil([&] { return !logic->SearchRunning(); }, 30.0));
    table.Settle(0.1);
    EXPECT_EQ(logic->GameState(), GameStage::Start);
    EXPECT_EQ(log.CountContaining(platform::LogType::Message, "dropped"), 1U);
    // Place had also scheduled a reply by timer. These seconds give a leftover of it, or the old
    // result, the chance to appear as a stone.
    table.Settle(4.0);
    EXPECT_EQ(Stones(), 0);
    EXPECT_EQ(table.PieceCount(), 0);
    // The new game plays normally: the player's stone gets one reply.
    Place(5, 5);
    ASSERT_TRUE(table.RunUntil([&] { return Stones() == 2; }, 30.0));
    // Two stones are the player's and one reply; the extra time would reveal a second reply.
    table.Settle(3.0);
    EXPECT_EQ(Stones(), 2);
    EXPECT_EQ(table.PieceCount(), 2);
}

// In the pause the search is already over, so the restart reaches Start at once, unlike a restart
// during the search. The stone still waiting to be placed belongs to the old game and is dropped
// when its pause ends.
TEST_F(GomokuComputerTest, ARestartDuringThePauseAfterTheSearchDropsTheStone) {
    StartAI(true);
    Place(7, 7);
    ASSERT_TRUE(table.RunUntil([&] { return logic->GameState() == GameStage::Wait; }, 10.0));
    test::LogRecorder log;
    logic->RestartGame();
    EXPECT_EQ(logic->GameState(), GameStage::Start);
    table.Settle(3.0);
    EXPECT_EQ(Stones(), 0);
    EXPECT_EQ(log.CountContaining(platform::LogType::Message, "dropped"), 1U);
}

TEST_F(GomokuComputerTest, LeavingTheGameDropsThePendingOpeningAndTheSearch) {
    StartAI(false);
    // The opening move is still a pending timer at this point, so leaving has to cancel it. In the
    // second half a search is already running, and its result is dropped instead.
    logic->LeaveGame();
    table.Settle(4.0);
    EXPECT_EQ(Stones(), 0) << "the opening move was cancelled";

    StartAI(true);
    Place(7, 7);
    logic->PutChessByAI();
    ASSERT_TRUE(logic->SearchRunning());
    test::LogRecorder log;
    logic->LeaveGame();
    table.Settle(3.0);
    // Leaving keeps the player's stone on the list; just the computer's is missing.
    EXPECT_EQ(Stones(), 1);
    EXPECT_EQ(log.CountContaining(platform::LogType::Message, "dropped"), 1U);
}

TEST_F(GomokuComputerTest, ChoosingTheOtherGameWhileTheComputerThinksDropsItsStone) {
    StartAI(true);
    Place(7, 7);
    logic->PutChessByAI();
    ASSERT_TRUE(logic->SearchRunning());
    test::LogRecorder log;
    // The switch happens with the Gomoku search still running, so its result arrives when the
    // board belongs to Chinese chess and must not be placed there.
    table.ChooseGame(GameType::CnChess);
    ASSERT_TRUE(table.RunUntil([&] { return !logic->SearchRunning(); }, 30.0));
    table.Settle(3.0);
    EXPECT_EQ(log.CountContaining(platform::LogType::Message, "dropped"), 1U);
    EXPECT_EQ(table.PieceCount(), 0) << "no stone on the new game's board";
    // The game chosen plays normally.
    logic->EnterGame(GameModel::Double, 0);
    // A Chinese chess start puts 16 pieces a side on the board.
    EXPECT_EQ(table.PieceCount(), 32);
}

TEST_F(GomokuComputerTest, TheStartSetsUpAndAnnouncesTheGame) {
    std::vector<std::pair<GameModel, std::uint32_t>> reported;
    AnalyticsService::SetModeStartReporter(
        [&](GameModel model, std::uint32_t aiLv) { reported.emplace_back(model, aiLv); });
    logic->PlayerBlack(false);
    logic->GameModel(GameModel::AI);
    table.messages.Clear();
    logic->StartGame();  // strength 0 is reported as 1
    // The reporter holds a reference to the local vector, so it is removed before the vector goes
    // out of scope.
    AnalyticsService::SetModeStartReporter({});
    EXPECT_EQ(reported, (std::vector<std::pair<GameModel, std::uint32_t>>{{GameModel::AI, 1U}}));
    EXPECT_EQ(logic->GameState(), GameStage::Start);
    EXPECT_EQ(logic->CurChessTurn(), ChessType::Black);
    EXPECT_EQ(table.Input().PlayerChess, ChessType::White);
    // The last-move cell is cleared, by a message without content, before the start is announced.
    EXPECT_EQ(table.messages.Ids(),
              (std::vector<std::uint32_t>{MessageID::GAME_ENDCHESSPOS, MessageID::GAME_START}));
    EXPECT_TRUE(table.messages.Of(MessageID::GAME_ENDCHESSPOS)[0].empty());
}

TEST_F(GomokuComputerTest, WithoutAnEngineTheGameDoesNotStart) {
    logic->AI(nullptr);
    test::LogRecorder log;
    logic->EnterGame(GameModel::AI, 1);
    EXPECT_EQ(logic->GameState(), GameStage::Ready);
    EXPECT_EQ(log.CountContaining(platform::LogType::Error, "no engine interface"), 1U);
    // Called without Place, which would force the stage to During and hide that a game still at
    // Ready takes no stone.
    logic->PutChess(Vector2Int{7, 7});
    EXPECT_EQ(Stones(), 0);
}

TEST_F(GomokuComputerTest, TheComputersFiveIsThePlayersLoss) {
    StartAI(true);
    // The player scatters stones two apart along the top rows; the computer
    // builds its line undisturbed.
    int next = 0;
    while (table.messages.Of(MessageID::GAME_GAMEOVER).empty()) {
        ASSERT_LT(next, 60);
        // Two ways out are needed: the computer's five ends the game without giving the turn back,
        // and otherwise the player may place once it is Black's turn and the pause is over.
        ASSERT_TRUE(table.RunUntil(
            [&] {
                return !table.messages.Of(MessageID::GAME_GAMEOVER).empty() ||
                       (logic->CurChessTurn() == ChessType::Black &&
                        logic->GameState() != GameStage::Wait);
            },
            20.0));
        if (!table.messages.Of(MessageID::GAME_GAMEOVER).empty()) {
            break;
        }
        Vector2Int p{};
        // Walks a grid of every second point, eight to a row: next = 9 gives (2, 2). Points the
        // computer has taken are skipped.
        do {
            p = {(next % 8) * 2, (next / 8) * 2};
            ++next;
        } while (table.ColourAt(p.x, p.y) != ChessType::Watch);
        Place(p.x, p.y);
    }
    const auto over = table.messages.Of(MessageID::GAME_GAMEOVER);
    ASSERT_EQ(over.size(), 1U);
    ASSERT_EQ(over[0].size(), 3U);
    EXPECT_EQ(std::any_cast<GameResult>(over[0][1]), GameResult::Lose);
    // The side sent is the player's, not the winner's: White made the five.
    EXPECT_EQ(std::any_cast<ChessType>(over[0][2]), ChessType::Black);
    EXPECT_EQ(logic->GameState(), GameStage::GotoEnd);
    // The computer placed last, so both sides have the same number of stones and Black has half
    // the list.
    EXPECT_EQ(logic->GetStepByChessType(ChessType::Black),
              static_cast<std::int32_t>(logic->PutChessList().size() / 2));
    table.Settle(3.0);
    EXPECT_EQ(table.messages.Of(MessageID::GAME_GAMEOVER).size(), 1U);
}

}  // namespace
}  // namespace qipan
