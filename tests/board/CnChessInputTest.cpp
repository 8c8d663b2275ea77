/*
 * Drives Chinese chess on the real board and checks what the player sees: the lifted piece, dots,
 * capture marks, shadows and the turn. A tap sends a press and a release through the pointer
 * router, each followed by one frame, so a selection can be read at once. A move is animated, so
 * its piece, turn and step count are read only after Settle has run the clock on. Two tests go
 * past the pointer and hand the game flow an engine's move or a recorded game.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardTable.h"
#include "board/CnChessInfo.h"
#include "game/GameRecord.h"
#include "support/GameLogicTestAccess.h"

namespace qipan {
namespace {

using platform::Vector2Int;
using test::BoardTable;

class CnChessInput : public ::testing::Test {
protected:
    void SetUp() override { table.Start(GameType::CnChess, GameModel::Double); }

    EChessType CodeAt(int x, int y) { return table.CodeAt(x, y); }
    bool Lifted(int x, int y) { return table.Lifted(x, y); }
    bool Legal(int x, int y) { return table.Legal(x, y); }
    bool Capture(int x, int y) { return table.Capture(x, y); }
    // Active piece views in the piece layer.
    std::size_t PieceViews() {
        // A child that is switched off is left out, so a captured piece counts as gone whether its
        // view is destroyed or only kept for reuse.
        std::size_t count = 0;
        const platform::Object* layer = GameData::Instance()->BlockTileParent.Get();
        for (std::size_t i = 0; i < layer->ChildCount(); ++i) {
            count += layer->Child(i)->ActiveSelf() ? 1 : 0;
        }
        return count;
    }
    void TapCell(int x, int y) { table.Tap(table.CanvasOf(x, y)); }

    BoardTable table;
};

TEST_F(CnChessInput, ATapSelectsAndASecondTapCapturesWithOneViewLeft) {
    ASSERT_EQ(PieceViews(), 32U);
    ASSERT_EQ(CodeAt(1, 7), EChessType::R_Pao);
    ASSERT_EQ(CodeAt(1, 0), EChessType::B_Ma);
    const ChessType mover = table.logic->CurChessTurn();

    TapCell(1, 7);
    EXPECT_EQ(table.logic->GameState(), GameStage::During);
    EXPECT_EQ(table.Input().chooseChess.Get(), table.Cell(1, 7));
    EXPECT_TRUE(Lifted(1, 7));
    EXPECT_FALSE(table.Cell(1, 7)->mMapTileBg->chessShadow()->ActiveSelf());
    EXPECT_TRUE(Capture(1, 0));  // the capture over the screen at (1, 2)
    // A piece that can be taken carries its own mark instead of the cell's dot. (1, 1) is empty
    // but lies behind the screen, where a cannon may only capture, so it gets no dot either.
    EXPECT_FALSE(Legal(1, 0));
    EXPECT_TRUE(Legal(4, 7));
    EXPECT_FALSE(Legal(1, 1));
    EXPECT_EQ(table.sounds.back(), "GameTurn");

    TapCell(1, 0);
    EXPECT_EQ(table.logic->GameState(), GameStage::Wait);  // the piece is moving
    EXPECT_FALSE(Legal(4, 7));
    EXPECT_FALSE(Capture(1, 0));
    // Read while the piece is still travelling: the step is counted by the time it lands, so the
    // value must then be exactly one higher.
    const std::int32_t steps = table.logic->PlayerStep();
    table.Settle(0.6);
    EXPECT_EQ(table.logic->GameState(), GameStage::During);
    EXPECT_EQ(CodeAt(1, 0), EChessType::R_Pao);
    EXPECT_FALSE(table.Cell(1, 7)->mBlockTile);
    // 32 views less the captured horse; a view left behind under the cannon would keep the count
    // at 32.
    EXPECT_EQ(PieceViews(), 31U);
    EXPECT_FALSE(Lifted(1, 0));
    EXPECT_TRUE(table.Cell(1, 0)->mMapTileBg->chessShadow()->ActiveSelf());
    const platform::Vector3 at = table.Cell(1, 0)->mBlockTile->GetTransform().Position();
    EXPECT_NEAR(at.x, table.Cell(1, 0)->GetTransform().Position().x, 1e-3);
    EXPECT_NEAR(at.y, table.Cell(1, 0)->GetTransform().Position().y, 1e-3);
    EXPECT_NE(table.logic->CurChessTurn(), mover);
    EXPECT_EQ(table.logic->PlayerStep(), steps + 1);
}

TEST_F(CnChessInput, TappingAnotherOwnPieceReselects) {
    TapCell(1, 7);
    ASSERT_TRUE(Lifted(1, 7));
    TapCell(7, 7);
    EXPECT_TRUE(Lifted(7, 7));
    EXPECT_EQ(table.Input().chooseChess.Get(), table.Cell(7, 7));
    // The new piece is already up after the tap's two frames; the old one is given 0.2 s to come
    // down before its state is read.
    table.Settle(0.2);
    EXPECT_FALSE(Lifted(1, 7));
    EXPECT_TRUE(table.Cell(1, 7)->mMapTileBg->chessShadow()->ActiveSelf());
    EXPECT_TRUE(Capture(7, 0));
    EXPECT_FALSE(Capture(1, 0));
}

TEST_F(CnChessInput, TapsAreIgnoredDuringAReplayedSolutionAndRefusedWhileWaiting) {
    GameLogicTestAccess::SetAutoPlay(*table.logic, true);
    TapCell(1, 7);
    EXPECT_FALSE(table.Input().chooseChess);
    EXPECT_FALSE(Lifted(1, 7));
    EXPECT_EQ(table.logic->Selected(), -1);
    // Switched off again so that the second tap meets only the Wait stage and not the replay.
    GameLogicTestAccess::SetAutoPlay(*table.logic, false);

    table.logic->GameState(GameStage::Wait);
    TapCell(1, 7);
    EXPECT_FALSE(Lifted(1, 7));
    EXPECT_NE(std::find(table.hints.begin(), table.hints.end(), "28"), table.hints.end());
}

TEST_F(CnChessInput, TheBoardAnimatesAMoveTheEngineHasPlayed) {
    // The engine plays the central cannon; the board then shows it moving.
    table.logic->ClickChess(7, 7);
    // The game flow gets the move first, without board input; CnAIMoveChess below then receives
    // the same two cells as border indices.
    table.logic->ClickChess(4, 7);
    ASSERT_TRUE(table.logic->CanMove());
    const ChessType mover = table.logic->CurChessTurn();
    table.Board().CnAIMoveChess(
        {GameLogic::MapIndexToCnBorderIndex(7, 7), GameLogic::MapIndexToCnBorderIndex(4, 7), 0});
    EXPECT_EQ(table.logic->GameState(), GameStage::Wait);
    BlockTile* piece = table.Cell(7, 7)->mBlockTile.Get();
    ASSERT_NE(piece, nullptr);
    // Drawn above every other piece while it moves.
    const platform::Object* layer = GameData::Instance()->BlockTileParent.Get();
    EXPECT_EQ(piece->GetObject().SiblingIndex(), static_cast<int>(layer->ChildCount()) - 1);
    table.Settle(0.25);
    // Column 4 lies left of column 7, so midway x must be strictly between the two. 0.25 s falls
    // inside the animation, and 0.6 s in all is past its end.
    const float half = piece->GetTransform().Position().x;
    EXPECT_LT(half, table.Cell(7, 7)->GetTransform().Position().x);
    EXPECT_GT(half, table.Cell(4, 7)->GetTransform().Position().x);
    table.Settle(0.35);
    EXPECT_EQ(table.logic->GameState(), GameStage::During);
    // The view fetched before the move must be the one that arrives: it is handed from cell to
    // cell, not made anew.
    EXPECT_EQ(table.Cell(4, 7)->mBlockTile.Get(), piece);
    EXPECT_FALSE(table.Cell(7, 7)->mBlockTile);
    EXPECT_NE(table.logic->CurChessTurn(), mover);
    EXPECT_TRUE(table.sounds.back() == "GameTurnBlack" || table.sounds.back() == "GameTurnWhite");
}

// A game played on from a file: a shadow lies under every piece and under
// no empty point, whether it starts from a set-up position or plays moves
// back, and whatever the game before it left on the board.
TEST_F(CnChessInput, AGamePlayedOnFromAFileShadowsOnlyItsPieces) {
    struct Case {
        const char* name;
        // Only a view, so the text must outlive the case; string literals do.
        std::string_view fen;
        std::vector<notation::XqMove> moves;
    };
    const std::vector<Case> cases = {
        {"set-up position",
         "rn1akabnr/9/1c2b2c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR w - - 2 2",
         {}},
        {"moves played back",
         notation::XqPosition::kStartFen,
         {{{7, 2}, {4, 2}}, {{1, 9}, {2, 7}}}},
    };
    // The cases share one table without a reset, so the second starts on what the first left. The
    // first has a piece on (4, 2) and none on (2, 0); the second ends the other way round, which
    // would show a stale or a missing shadow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecord record;
        record.type = GameType::CnChess;
        const std::optional<notation::XqPosition> start = notation::XqPosition::FromFen(c.fen);
        ASSERT_TRUE(start.has_value());
        record.xqStart = *start;
        record.xqMoves = c.moves;
        ASSERT_TRUE(table.logic->PlayOn(record));
        table.Settle(0.1);
        for (int y = 0; y < notation::XqPosition::kRanks; ++y) {
            for (int x = 0; x < notation::XqPosition::kFiles; ++x) {
                const bool piece = static_cast<int>(CodeAt(x, y)) != 0;
                EXPECT_EQ(table.Cell(x, y)->mMapTileBg->chessShadow()->ActiveSelf(), piece)
                    << "at (" << x << ", " << y << ")";
            }
        }
    }
}

}  // namespace
}  // namespace qipan
