// A press on the board while the computer is to move is answered (the
// waiting hint and the message the game screen's thinking sign pulses on),
// in both games; a press at other refused times stays silent.
#include <gtest/gtest.h>

#include <string>

#include "app/frame/IObserver.h"
#include "board/BoardTable.h"

namespace qipan {
namespace {

using test::BoardTable;

class PressLog : public IObserver {
public:
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{MessageID::GAME_PRESSED_WHILE_THINKING};
    }
    void NotificationHandle(std::uint32_t, const MessageContent&) override { ++count; }
    void OnRegister() override {}
    void OnRemove() override {}
    int count = 0;
};

class ThinkingPress : public ::testing::Test {
protected:
    void SetUp() override { MessageCenter::Instance().RegisterObserver(log); }
    void TearDown() override { MessageCenter::Instance().RemoveObserver(log); }
    int WaitHints() const {
        return static_cast<int>(std::count(table.hints.begin(), table.hints.end(),
                                           std::to_string(HintService::kWaitHint)));
    }

    BoardTable table;
    PressLog log;
};

TEST_F(ThinkingPress, ChineseChessAPressDuringTheComputersTurnIsAnswered) {
    table.logic->PlayerBlack(true);
    table.Start(GameType::CnChess, GameModel::AI);
    ASSERT_EQ(table.logic->PlayerChess(), ChessType::Black);
    EXPECT_FALSE(table.logic->ComputerToMove());
    table.Tap(table.CanvasOf(1, 7));
    EXPECT_EQ(log.count, 0) << "the player's own turn";
    table.Tap(table.CanvasOf(4, 7));
    // The player's piece lands; the computer waits for its delay.
    table.Settle(0.55);
    ASSERT_EQ(table.logic->CurChessTurn(), ChessType::White);
    EXPECT_TRUE(table.logic->ComputerToMove());
    table.hints.clear();
    table.Tap(table.CanvasOf(0, 9));
    EXPECT_EQ(log.count, 1);
    EXPECT_EQ(WaitHints(), 1);
    // Until its move has landed; then the player's presses go through again.
    table.Settle(1.2);
    ASSERT_EQ(table.logic->CurChessTurn(), ChessType::Black);
    EXPECT_FALSE(table.logic->ComputerToMove());
    table.Tap(table.CanvasOf(0, 9));
    EXPECT_EQ(log.count, 1);
}

TEST_F(ThinkingPress, GomokuAPressDuringTheComputersTurnIsAnswered) {
    table.logic->PlayerBlack(true);
    table.Start(GameType::Gomoku, GameModel::AI);
    ASSERT_EQ(table.logic->PlayerChess(), ChessType::Black);
    table.logic->PutChess(platform::Vector2Int{7, 7});
    EXPECT_TRUE(table.logic->ComputerToMove());
    table.hints.clear();
    table.Tap(table.CanvasOf(3, 3));
    EXPECT_EQ(log.count, 1);
    EXPECT_EQ(WaitHints(), 1);
    EXPECT_FALSE(table.Shown(table.Input().ObjSure)) << "no stone is offered";
    table.Settle(2.0);
    EXPECT_FALSE(table.logic->ComputerToMove());
    EXPECT_EQ(table.logic->PutChessList().size(), 2U);
}

TEST_F(ThinkingPress, TwoPlayersAndAFinishedGameHaveNoComputerToAnswerFor) {
    table.Start(GameType::CnChess, GameModel::Double);
    EXPECT_FALSE(table.logic->ComputerToMove());
    table.Tap(table.CanvasOf(1, 7));
    table.Tap(table.CanvasOf(4, 7));
    table.Settle(0.6);
    EXPECT_FALSE(table.logic->ComputerToMove());
    table.logic->GameState(GameStage::End);
    table.Tap(table.CanvasOf(1, 0));
    EXPECT_EQ(log.count, 0);
}

}  // namespace
}  // namespace qipan
