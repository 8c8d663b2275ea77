// Gomoku through GameLogic on a real board and the real engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame/GameResult.h"
#include "app/frame/MessageID.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/Scheduler.h"
#include "game/GameLogic.h"
#include "support/LogRecorder.h"
#include "support/PlayTable.h"

namespace qipan {
namespace {

using platform::Vector2Int;

class GomokuFlowTest : public ::testing::Test {
protected:
    // A two-player game: both colours from this side, no computer moves.
    void StartDouble(bool forbidden = false) {
        logic->AI()->isForbiden = forbidden;
        logic->EnterGame(GameModel::Double, 0);
        table.Messages().Clear();
    }
    // As the input's confirm does: the stage, then the stone.
    void Place(int x, int y) {
        logic->GameState(GameStage::During);
        logic->PutChess(Vector2Int{x, y});
    }
    // Stones in the order given, colours alternating from the side to move.
    void PlaceAll(const std::vector<Vector2Int>& points) {
        for (const Vector2Int p : points) {
            Place(p.x, p.y);
        }
    }
    std::size_t GameOvers() const { return table.messages.Of(MessageID::GAME_GAMEOVER).size(); }

    test::PlayTable table;
    GameLogic* logic = table.Logic();
};

// Black on the four neighbours of (7, 7) along `d`, White far away; the stone
// at (7, 7) makes five.
TEST_F(GomokuFlowTest, FiveInEveryDirectionWithTheNewStoneInTheMiddle) {
    for (const Vector2Int d :
         {Vector2Int{1, 0}, Vector2Int{0, 1}, Vector2Int{1, 1}, Vector2Int{1, -1}}) {
        SCOPED_TRACE(std::to_string(d.x) + "," + std::to_string(d.y));
        StartDouble();
        PlaceAll({{7 - 2 * d.x, 7 - 2 * d.y},
                  {0, 14},
                  {7 - d.x, 7 - d.y},
                  {2, 14},
                  {7 + d.x, 7 + d.y},
                  {4, 14},
                  {7 + 2 * d.x, 7 + 2 * d.y},
                  {6, 14}});
        EXPECT_EQ(GameOvers(), 0U) << "four make no five";
        Place(7, 7);
        const auto over = table.messages.Of(MessageID::GAME_GAMEOVER);
        ASSERT_EQ(over.size(), 1U);
        ASSERT_EQ(over[0].size(), 3U);
        EXPECT_EQ(std::any_cast<GameResult>(over[0][1]), GameResult::Win);
        EXPECT_EQ(std::any_cast<ChessType>(over[0][2]), ChessType::Black);
        EXPECT_EQ(logic->GameState(), GameStage::GotoEnd);
        EXPECT_EQ(logic->LvList().size(), 4U);
        EXPECT_TRUE(logic->Rules().LastEnd() ==
                    (GameEnd{GameEndReason::FiveInARow, ChessType::White}));
    }
}

TEST_F(GomokuFlowTest, SixAndMoreCountAsFive) {
    StartDouble();
    PlaceAll({{2, 7},
              {0, 0},
              {3, 7},
              {0, 2},
              {4, 7},
              {0, 4},
              {6, 7},
              {0, 6},
              {7, 7},
              {0, 8},
              {8, 7},
              {0, 10}});
    EXPECT_EQ(GameOvers(), 0U);
    Place(5, 7);
    EXPECT_EQ(GameOvers(), 1U);
    EXPECT_EQ(logic->LvList().size(), 6U);
}

TEST_F(GomokuFlowTest, TheEdgeCutsALine) {
    // Contiguous against the left edge: five.
    StartDouble();
    PlaceAll({{0, 3}, {9, 9}, {1, 3}, {9, 11}, {2, 3}, {9, 13}, {3, 3}, {11, 13}});
    Place(4, 3);
    EXPECT_EQ(GameOvers(), 1U);

    // Four on the right end of row 7 and one at the start of row 8: the line
    // does not run on past the edge.
    StartDouble();
    PlaceAll({{12, 7}, {3, 3}, {13, 7}, {3, 5}, {14, 7}, {3, 7}, {0, 8}, {3, 9}});
    Place(11, 7);
    EXPECT_EQ(GameOvers(), 0U);
    EXPECT_EQ(logic->GameState(), GameStage::During);

    // A diagonal into the corner: four stones only.
    StartDouble();
    PlaceAll({{1, 1}, {9, 3}, {2, 2}, {9, 5}, {3, 3}, {9, 7}});
    Place(0, 0);
    EXPECT_EQ(GameOvers(), 0U);
}

TEST_F(GomokuFlowTest, TheFiveMakingStoneReportsItselfBeforeTheGameOver) {
    StartDouble();
    PlaceAll({{3, 3}, {0, 14}, {4, 3}, {2, 14}, {5, 3}, {4, 14}, {6, 3}, {6, 14}});
    table.messages.Clear();
    Place(7, 3);
    EXPECT_EQ(table.messages.Ids(),
              (std::vector<std::uint32_t>{MessageID::GAME_UPDATE_CHESS, MessageID::GAME_ENDCHESSPOS,
                                          MessageID::GAME_GAMEOVER}));
    EXPECT_EQ(std::any_cast<std::int32_t>(table.messages.Of(MessageID::GAME_UPDATE_CHESS)[0][0]),
              9);
    const auto end = table.messages.Of(MessageID::GAME_ENDCHESSPOS);
    ASSERT_EQ(end[0].size(), 1U);
    EXPECT_EQ(std::any_cast<LevelTile*>(end[0][0]), table.Cell(7, 3));
}

}  // namespace
}  // namespace qipan
