// Gomoku endings on a full board and the forbidden-point markers.
#include <gtest/gtest.h>

#include <vector>

#include "app/frame/GameResult.h"
#include "app/frame/MessageID.h"
#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "game/GameLogic.h"
#include "support/PlayTable.h"

namespace qipan {
namespace {

using platform::Vector2Int;

// A full board without five: Black where (x / 2 + y) is even (113 points),
// White elsewhere; no line of either colour is longer than two.
bool PatternBlack(int x, int y) {
    return (x / 2 + y) % 2 == 0;
}

// The points of each colour, in placing order (black first, then alternate).
std::vector<Vector2Int> AlternatingOrder(const std::vector<Vector2Int>& black,
                                         const std::vector<Vector2Int>& white) {
    std::vector<Vector2Int> order;
    for (std::size_t i = 0; i < black.size(); ++i) {
        order.push_back(black[i]);
        if (i < white.size()) {
            order.push_back(white[i]);
        }
    }
    return order;
}

class GomokuBoardTest : public ::testing::Test {
protected:
    void StartDouble(bool forbidden) {
        logic->AI()->isForbiden = forbidden;
        logic->EnterGame(GameModel::Double, 0);
        table.messages.Clear();
    }
    void Place(Vector2Int p) {
        logic->GameState(GameStage::During);
        logic->PutChess(p);
    }

    test::PlayTable table;
    GameLogic* logic = table.Logic();
};

TEST_F(GomokuBoardTest, TheLastEmptyPointDrawsTheGame) {
    std::vector<Vector2Int> black;
    std::vector<Vector2Int> white;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            (PatternBlack(x, y) ? black : white).push_back({x, y});
        }
    }
    ASSERT_EQ(black.size(), 113U);
    StartDouble(false);
    for (const Vector2Int p : AlternatingOrder(black, white)) {
        ASSERT_TRUE(table.messages.Of(MessageID::GAME_GAMEOVER).empty());
        Place(p);
    }
    const auto over = table.messages.Of(MessageID::GAME_GAMEOVER);
    ASSERT_EQ(over.size(), 1U);
    ASSERT_EQ(over[0].size(), 2U) << "a board-full draw carries no side";
    EXPECT_EQ(std::any_cast<GameResult>(over[0][1]), GameResult::Draw);
    EXPECT_EQ(table.PieceCount(), 225);
    // The draw leaves the stage as it was.
    EXPECT_EQ(logic->GameState(), GameStage::During);
    EXPECT_TRUE(logic->Rules().LastEnd() == (GameEnd{GameEndReason::BoardFull, ChessType::Watch}));
}

TEST_F(GomokuBoardTest, ALastStoneThatAlsoMakesFiveSendsTheDrawThenTheWin) {
    // The pattern with (2, 0) and (3, 0) black, and (0, 8) and (0, 12) white:
    // row 0 then holds black from x = 0 to 5, completed by (3, 0), placed last.
    std::vector<Vector2Int> black;
    std::vector<Vector2Int> white;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            const Vector2Int p{x, y};
            bool isBlack = PatternBlack(x, y);
            if (p == Vector2Int{2, 0} || p == Vector2Int{3, 0}) {
                isBlack = true;
            } else if (p == Vector2Int{0, 8} || p == Vector2Int{0, 12}) {
                isBlack = false;
            }
            if (p == Vector2Int{3, 0}) {
                continue;
            }
            (isBlack ? black : white).push_back(p);
        }
    }
    black.push_back({3, 0});
    ASSERT_EQ(black.size(), 113U);
    StartDouble(false);
    for (const Vector2Int p : AlternatingOrder(black, white)) {
        ASSERT_TRUE(table.messages.Of(MessageID::GAME_GAMEOVER).empty());
        Place(p);
    }
    const auto over = table.messages.Of(MessageID::GAME_GAMEOVER);
    ASSERT_EQ(over.size(), 2U);
    EXPECT_EQ(over[0].size(), 2U);
    EXPECT_EQ(std::any_cast<GameResult>(over[0][1]), GameResult::Draw);
    ASSERT_EQ(over[1].size(), 3U);
    EXPECT_EQ(std::any_cast<GameResult>(over[1][1]), GameResult::Win);
    EXPECT_EQ(logic->GameState(), GameStage::GotoEnd);
    // The five explains the end, not the full board.
    EXPECT_TRUE(logic->Rules().LastEnd() == (GameEnd{GameEndReason::FiveInARow, ChessType::White}));
}

TEST_F(GomokuBoardTest, BlackLeftWithOnlyAForbiddenPointLosesAndTheEndSaysSo) {
    // The full pattern under the forbidden-move rule, with row 0 black at
    // x = 0, 1, 2 and 4, 5, 6 and (3, 0) left empty: there Black would make
    // seven, an overline. Three black points far off turn white so that
    // each side has 112 stones; White places the last one.
    std::vector<Vector2Int> black;
    std::vector<Vector2Int> white;
    const Vector2Int gap{3, 0};
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            const Vector2Int p{x, y};
            if (p == gap) {
                continue;
            }
            bool isBlack = PatternBlack(x, y);
            if (p == Vector2Int{2, 0} || p == Vector2Int{6, 0}) {
                isBlack = true;
            } else if (p == Vector2Int{10, 11} || p == Vector2Int{4, 8} || p == Vector2Int{12, 4}) {
                isBlack = false;
            }
            (isBlack ? black : white).push_back(p);
        }
    }
    ASSERT_EQ(black.size(), 112U);
    ASSERT_EQ(white.size(), 112U);
    PlayerData::Instance()->Store().SetInt(PrefKeys::kGomokeForbiden, 1);
    StartDouble(true);
    EXPECT_TRUE(logic->Rules().LastEnd() == GameEnd{});
    for (const Vector2Int p : AlternatingOrder(black, white)) {
        ASSERT_TRUE(table.messages.Of(MessageID::GAME_GAMEOVER).empty());
        const std::size_t before = logic->PutChessList().size();
        Place(p);
        ASSERT_EQ(logic->PutChessList().size(), before + 1) << p.x << "," << p.y << " refused";
    }
    EXPECT_EQ(table.ColourAt(3, 0), ChessType::Forbiden);
    const auto over = table.messages.Of(MessageID::GAME_GAMEOVER);
    ASSERT_EQ(over.size(), 2U) << "the full board's draw, then Black's loss";
    ASSERT_EQ(over[1].size(), 3U);
    // The player plays Black in a two-player game: Black to move has lost.
    EXPECT_EQ(std::any_cast<GameResult>(over[1][1]), GameResult::Lose);
    EXPECT_TRUE(logic->Rules().LastEnd() ==
                (GameEnd{GameEndReason::OnlyForbiddenLeft, ChessType::Black}));
}

TEST_F(GomokuBoardTest, ForbiddenMarkersStandOnlyWhileBlackIsToMove) {
    StartDouble(true);
    // Black to move after these: (9, 7) would make two open threes.
    for (const Vector2Int p : std::vector<Vector2Int>{
             {7, 7}, {0, 0}, {8, 7}, {0, 14}, {9, 8}, {14, 0}, {9, 9}, {14, 14}}) {
        Place(p);
    }
    ASSERT_EQ(logic->CurChessTurn(), ChessType::Black);
    EXPECT_EQ(table.ColourAt(9, 7), ChessType::Forbiden);
    EXPECT_FALSE(logic->ForbidenChessList().empty());
    const std::size_t stones = logic->PutChessList().size();

    // A forbidden point is taken: the stone is refused.
    Place({9, 7});
    EXPECT_EQ(logic->PutChessList().size(), stones);
    EXPECT_EQ(logic->CurChessTurn(), ChessType::Black);
    EXPECT_EQ(table.ColourAt(9, 7), ChessType::Forbiden);

    // Black plays elsewhere: White to move, no markers.
    Place({3, 12});
    EXPECT_EQ(logic->CurChessTurn(), ChessType::White);
    EXPECT_TRUE(logic->ForbidenChessList().empty());
    EXPECT_EQ(table.ColourAt(9, 7), ChessType::Watch);
    // After White's stone they are back.
    Place({12, 3});
    EXPECT_EQ(table.ColourAt(9, 7), ChessType::Forbiden);

    // Taking White's stone back shows Black's markers again; taking Black's
    // back too leaves them shown, Black to move.
    logic->TakeBackChess();
    EXPECT_EQ(logic->CurChessTurn(), ChessType::White);
    EXPECT_EQ(table.ColourAt(9, 7), ChessType::Watch);
    logic->TakeBackChess();
    EXPECT_EQ(logic->CurChessTurn(), ChessType::Black);
    EXPECT_EQ(table.ColourAt(9, 7), ChessType::Forbiden);
}

TEST_F(GomokuBoardTest, WithoutTheRuleNoMarkersAppear) {
    StartDouble(false);
    for (const Vector2Int p : std::vector<Vector2Int>{
             {7, 7}, {0, 0}, {8, 7}, {0, 14}, {9, 8}, {14, 0}, {9, 9}, {14, 14}}) {
        Place(p);
    }
    EXPECT_TRUE(logic->ForbidenChessList().empty());
    EXPECT_EQ(table.ColourAt(9, 7), ChessType::Watch);
}

}  // namespace
}  // namespace qipan
