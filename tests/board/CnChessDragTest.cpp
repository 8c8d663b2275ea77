// Chinese chess drag-to-move through the real pointer router: the piece
// follows the finger with its legal destinations marked, a release on one
// of them plays the move, a release anywhere else returns the piece still
// selected; a small wobble stays a tap and presses on other pieces drag
// nothing.
#include <gtest/gtest.h>

#include "board/BoardTable.h"
#include "board/CnChessInfo.h"

namespace qipan {
namespace {

using test::BoardTable;

class CnChessDrag : public ::testing::Test {
protected:
    void SetUp() override { table.Start(GameType::CnChess, GameModel::Double); }

    EChessType CodeAt(int x, int y) { return table.CodeAt(x, y); }
    bool Lifted(int x, int y) { return table.Lifted(x, y); }
    bool Legal(int x, int y) { return table.Legal(x, y); }
    bool Capture(int x, int y) { return table.Capture(x, y); }
    platform::Vector2 PieceAt(int x, int y) {
        return table.Cell(x, y)->mBlockTile->GetTransform().Position().XY();
    }
    // Presses on one cell and moves to another in eight frames.
    void DragTo(int fromX, int fromY, int toX, int toY) {
        const platform::Vector2 a = table.CanvasOf(fromX, fromY);
        const platform::Vector2 b = table.CanvasOf(toX, toY);
        table.Press(a);
        for (int i = 1; i <= 8; ++i) {
            const float t = static_cast<float>(i) / 8.0F;
            table.Move({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }

    BoardTable table;
};

TEST_F(CnChessDrag, ReleasedOnALegalPointThePieceMoves) {
    const ChessType mover = table.logic->CurChessTurn();
    DragTo(1, 7, 4, 7);
    // Held: lifted, under the finger, its destinations marked.
    EXPECT_TRUE(table.Input().CnDragging());
    EXPECT_TRUE(Lifted(1, 7));
    EXPECT_TRUE(Legal(4, 7));
    EXPECT_TRUE(Capture(1, 0));  // the horse, over the black cannon
    const platform::Vector2 held = PieceAt(1, 7);
    EXPECT_NEAR(held.x, table.CanvasOf(4, 7).x, 1.0F);
    EXPECT_NEAR(held.y, table.CanvasOf(4, 7).y, 1.0F);
    EXPECT_EQ(table.logic->CurChessTurn(), mover) << "nothing played yet";

    table.Release(table.CanvasOf(4, 7));
    EXPECT_FALSE(table.Input().CnDragging());
    EXPECT_FALSE(Legal(4, 7));
    EXPECT_FALSE(Capture(1, 0));
    table.Settle(0.3);
    EXPECT_EQ(CodeAt(4, 7), EChessType::R_Pao);
    EXPECT_FALSE(table.Cell(1, 7)->mBlockTile);
    EXPECT_FALSE(Lifted(4, 7));
    EXPECT_NEAR(PieceAt(4, 7).x, table.CanvasOf(4, 7).x, 1e-3);
    EXPECT_NE(table.logic->CurChessTurn(), mover);
    EXPECT_EQ(table.logic->GameState(), GameStage::During);
    EXPECT_EQ(table.logic->LastPoint()[1], GameLogic::MapIndexToCnBorderIndex(4, 7));
}

TEST_F(CnChessDrag, ReleasedElsewhereThePieceReturnsStillSelected) {
    const ChessType mover = table.logic->CurChessTurn();
    DragTo(1, 7, 3, 5);  // no cannon move leads there
    table.Release(table.CanvasOf(3, 5));
    table.Settle(0.3);
    EXPECT_EQ(CodeAt(1, 7), EChessType::R_Pao);
    EXPECT_EQ(CodeAt(3, 5), static_cast<EChessType>(0));
    EXPECT_NEAR(PieceAt(1, 7).x, table.CanvasOf(1, 7).x, 1e-3);
    EXPECT_NEAR(PieceAt(1, 7).y, table.CanvasOf(1, 7).y, 1e-3);
    EXPECT_TRUE(Lifted(1, 7));
    EXPECT_TRUE(Legal(4, 7));
    EXPECT_EQ(table.logic->CurChessTurn(), mover);
    // Off the board too; then a tap on a destination completes the move.
    DragTo(1, 7, 1, 7);
    table.Move({table.CanvasOf(1, 7).x, table.CanvasOf(1, 7).y + 900.0F});
    table.Release({table.CanvasOf(1, 7).x, table.CanvasOf(1, 7).y + 900.0F});
    table.Settle(0.3);
    EXPECT_EQ(CodeAt(1, 7), EChessType::R_Pao);
    table.Tap(table.CanvasOf(4, 7));
    table.Settle(0.6);
    EXPECT_EQ(CodeAt(4, 7), EChessType::R_Pao);
    EXPECT_NE(table.logic->CurChessTurn(), mover);
}

TEST_F(CnChessDrag, AWobbleIsATapAndOtherPiecesDragNothing) {
    const platform::Vector2 at = table.CanvasOf(1, 7);
    table.Press(at);
    table.Move({at.x + 5.0F, at.y + 4.0F});
    table.Release({at.x + 5.0F, at.y + 4.0F});
    EXPECT_FALSE(table.Input().CnDragging());
    EXPECT_TRUE(Lifted(1, 7)) << "selected as by a tap";
    EXPECT_EQ(table.logic->Selected(), 7 * 9 + 1);
    // The opponent's chariot (out of the cannon's reach): not the mover's,
    // no drag, and the selection goes as with a tap on it.
    const ChessType mover = table.logic->CurChessTurn();
    const EChessType chariot = CodeAt(0, 0);
    DragTo(0, 0, 0, 2);
    EXPECT_FALSE(table.Input().CnDragging());
    table.Release(table.CanvasOf(0, 2));
    table.Settle(0.3);
    EXPECT_EQ(CodeAt(0, 0), chariot);
    EXPECT_EQ(CodeAt(0, 2), static_cast<EChessType>(0));
    EXPECT_NEAR(PieceAt(0, 0).y, table.CanvasOf(0, 0).y, 1e-3);
    EXPECT_EQ(table.logic->CurChessTurn(), mover);
    EXPECT_FALSE(Lifted(1, 7));
    EXPECT_EQ(table.logic->Selected(), -1);
    // An empty point drags nothing either.
    DragTo(4, 5, 4, 4);
    EXPECT_FALSE(table.Input().CnDragging());
    table.Release(table.CanvasOf(4, 4));
    EXPECT_EQ(table.logic->CurChessTurn(), mover);
}

}  // namespace
}  // namespace qipan
