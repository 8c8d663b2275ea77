// The end codes of the Chinese chess engine after a move, through a stand-in
// library that reports the code a test sets.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/frame/GameResult.h"
#include "app/frame/MessageID.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/Scheduler.h"
#include "engines/ChineseChessInterface.h"
#include "game/GameLogic.h"
#include "support/GameLogicTestAccess.h"
#include "support/LogRecorder.h"
#include "support/PlayTable.h"

namespace qipan {
namespace {

using ChineseChessAIEngine::ChineseChessInterface;

// The engine binding and SetCode share this one object, so a code set by a test reaches the same
// library the game logic asks. It is created on first use and lives until the program ends.
platform::NativeLibraries& FakeLibraries() {
    static platform::NativeLibraries libraries(
        {std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "bin" / "tests" / "fake-xq"});
    return libraries;
}

// The code stays in the library, beyond the test that set it, until the next call. That is why
// TearDown puts it back to 0.
void SetCode(int code) {
    FakeLibraries().Function<void(int)>("XqEngine", "FakeSetMessageType")(code);
}

class EndCodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto fake = std::make_shared<ChineseChessInterface>(EngineBinding(FakeLibraries()));
        logic = table.Logic();
        logic->GameType(GameType::CnChess);
        logic->AI(fake);
        logic->GameModel(GameModel::AI);
        // The expected results below are written for a White player, so a different default has to
        // stop the test here.
        ASSERT_EQ(logic->PlayerChess(), ChessType::White);  // no game started yet
        logic->CurChessTurn(ChessType::Black);
        logic->GameState(GameStage::During);
    }
    void TearDown() override { SetCode(0); }

    bool ReplyScheduled() const {
        return Scheduler::Instance().IsAddTimer(GameData::Instance()->AIPutTime, false,
                                                OnScheduler(logic, &GameLogic::CreateAIPutChess));
    }

    // No board is built, as these tests look at messages, timers and state only.
    test::PlayTable table{test::PlayTable::Options{.buildBoard = false}};
    GameLogic* logic = nullptr;
};

struct EndCase {
    int code;
    GameResult result;
    ChessType side;  // the third element; Watch stands for the player's colour where noted
    // When set, the message must carry the player's colour, White, and side is ignored.
    bool playersColour;
    GameEnd end;  // why it ended (the player plays White here)
};

TEST_F(EndCodeTest, EveryEndCodeAnnouncesItsResult) {
    // The side inside the end reason is the loser, and Watch for a draw. Code 1 is a win for the
    // White player, so it names Black. For codes 7 and 8 the message carries the winner instead:
    // with 7 White loses by chasing and the message says Black.
    const EndCase cases[] = {
        {1, GameResult::Win, ChessType::Watch, true, {GameEndReason::Checkmate, ChessType::Black}},
        {4, GameResult::Win, ChessType::Watch, true, {GameEndReason::Stalemate, ChessType::Black}},
        {2, GameResult::Lose, ChessType::Watch, true, {GameEndReason::Checkmate, ChessType::White}},
        {3, GameResult::Lose, ChessType::Watch, true, {GameEndReason::Stalemate, ChessType::White}},
        {5,
         GameResult::Draw,
         ChessType::Watch,
         false,
         {GameEndReason::Repetition, ChessType::Watch}},
        // The stand-in board is empty: nobody can attack.
        {6,
         GameResult::Draw,
         ChessType::Watch,
         false,
         {GameEndReason::BareMaterial, ChessType::Watch}},
        // No move noted gave check: a chase.
        {7,
         GameResult::WhiteCatchLose,
         ChessType::Black,
         false,
         {GameEndReason::PerpetualChase, ChessType::White}},
        {8,
         GameResult::RedCatchLose,
         ChessType::White,
         false,
         {GameEndReason::PerpetualChase, ChessType::Black}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.code);
        // All cases share one logic, so what the previous end changed is set back first. Auto play
        // is switched on so that finding it off afterwards proves that the end stopped it.
        logic->GameState(GameStage::During);
        GameLogicTestAccess::SetAutoPlay(*logic, true);
        table.Messages().Clear();
        test::LogRecorder log;
        SetCode(c.code);
        // The argument tells whether a move was made; only then is the engine's code acted on.
        logic->SoleMessageType(true);

        EXPECT_EQ(logic->GameState(), GameStage::GotoEnd);
        EXPECT_FALSE(logic->AutoPlay());
        EXPECT_TRUE(log.Has(platform::LogType::Error, "游戏结束码：" + std::to_string(c.code)));
        const auto over = table.Messages().Of(MessageID::GAME_GAMEOVER);
        // These two stop the test before the elements are read by index. The casts also need the
        // exact types the message was sent with, or they throw.
        ASSERT_EQ(over.size(), 1U);
        ASSERT_EQ(over[0].size(), 3U);
        EXPECT_EQ(std::any_cast<GameModel>(over[0][0]), GameModel::AI);
        EXPECT_EQ(std::any_cast<GameResult>(over[0][1]), c.result);
        EXPECT_EQ(std::any_cast<ChessType>(over[0][2]),
                  c.playersColour ? ChessType::White : c.side);
        const auto buttons = table.Messages().Of(MessageID::UI_GAME_BTN_HINT);
        ASSERT_EQ(buttons.size(), 1U);
        EXPECT_TRUE(std::any_cast<bool>(buttons[0].at(0)));
        // It is still the computer's turn in a game against it, so only the end code can have held
        // the reply back.
        EXPECT_FALSE(ReplyScheduled());
        EXPECT_EQ(logic->Rules().LastEnd(), c.end);
    }
}

TEST_F(EndCodeTest, TheComputerRepliesOnlyToAMoveWithCodeZeroOnItsTurn) {
    SetCode(0);
    // Each call up to the last breaks a single condition: no move made, the player's turn, then a
    // two-player game. The call that does schedule a reply comes last, because its timer would
    // stay and spoil the checks for none.
    logic->SoleMessageType(false);  // the tap moved nothing
    EXPECT_FALSE(ReplyScheduled());
    logic->CurChessTurn(ChessType::White);  // the player's turn
    logic->SoleMessageType(true);
    EXPECT_FALSE(ReplyScheduled());
    logic->CurChessTurn(ChessType::Black);
    logic->GameModel(GameModel::Double);
    logic->SoleMessageType(true);
    EXPECT_FALSE(ReplyScheduled());
    logic->GameModel(GameModel::AI);
    test::LogRecorder log;
    logic->SoleMessageType(true);
    EXPECT_TRUE(ReplyScheduled());
    EXPECT_TRUE(log.Has(platform::LogType::Message, "现在的棋局为：fake"));
    EXPECT_TRUE(table.Messages().Of(MessageID::GAME_GAMEOVER).empty());
    EXPECT_EQ(logic->GameState(), GameStage::During);
}

TEST_F(EndCodeTest, AnUnknownCodeEndsNothing) {
    // 9 lies outside the codes 1 to 8 that end a game. The game goes on as with code 0, and the
    // computer's reply is still scheduled.
    SetCode(9);
    logic->SoleMessageType(true);
    EXPECT_TRUE(table.Messages().Of(MessageID::GAME_GAMEOVER).empty());
    EXPECT_EQ(logic->GameState(), GameStage::During);
    EXPECT_TRUE(ReplyScheduled());
}

}  // namespace
}  // namespace qipan
