// Both boards as the player sees them, rendered off screen through the SDL
// software renderer (no display needed). The pictures are also written to
// the build folder (screenshots/) for a person to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/BoardTable.h"
#include "platform/sdl/PngImage.h"
#include "support/SceneShotTest.h"

namespace qipan {
namespace {

using platform::Rgba;
using platform::Vector2;

class BoardRender : public test::SceneShotTest {
protected:
    platform::PngImage Shot(const std::string& name) { return SaveShot(table.scene, name); }
    // Clearly green pixels within `radius` units of a canvas point.
    static int GreenPixels(const platform::PngImage& image, Vector2 centre, int radius) {
        int count = 0;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const Rgba p =
                    At(image, centre + Vector2{static_cast<float>(dx), static_cast<float>(dy)});
                count += p.g > p.r + 40 && p.g > p.b + 20 ? 1 : 0;
            }
        }
        return count;
    }
    // Clearly blue pixels (the chosen-cell frame) within `radius` units.
    static int BluePixels(const platform::PngImage& image, Vector2 centre, int radius) {
        int count = 0;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const Rgba p =
                    At(image, centre + Vector2{static_cast<float>(dx), static_cast<float>(dy)});
                count += p.b > p.r + 60 && p.b > p.g + 30 ? 1 : 0;
            }
        }
        return count;
    }

    void Place(int x, int y) {
        table.Tap(table.CanvasOf(x, y));
        table.Input().OnClickedSure();
    }

    test::BoardTable table{{720.0F, 1280.0F}};
};

TEST_F(BoardRender, TheGomokuBoardShowsStonesAndTheLastMove) {
    table.Start(GameType::Gomoku, GameModel::Double);
    Place(7, 7);
    Place(8, 7);
    Place(7, 8);
    Place(6, 6);
    table.Settle(0.1);
    const platform::PngImage image = Shot("board-gomoku.png");
    ASSERT_EQ(image.width, 720);
    const Rgba black = At(image, table.CanvasOf(7, 7) + Vector2{8, 8});
    const Rgba white = At(image, table.CanvasOf(8, 7) + Vector2{-8, -8});
    const Rgba wood = At(image, table.CanvasOf(3, 11) + Vector2{10, 10});
    EXPECT_LT(Brightness(black), 90);
    EXPECT_GT(Brightness(white), 190);
    // Warm wood between the lines: more red than blue.
    EXPECT_GT(wood.r, wood.b + 30);
}

// Once a stone is confirmed the chosen-cell frame goes: the newest stone
// carries only the last-move mark, untinted; the next gesture brings the
// frame back on the point it chooses.
TEST_F(BoardRender, AConfirmedStoneKeepsNoChosenCellFrame) {
    table.Start(GameType::Gomoku, GameModel::Double);
    const Vector2 chosen = table.CanvasOf(9, 9);
    table.Tap(chosen);
    table.Settle(0.1);
    EXPECT_GT(BluePixels(Shot("board-gomoku-chosen.png"), chosen, 26), 40)
        << "the frame stands on the chosen point";
    table.Input().OnClickedSure();
    table.Settle(0.1);
    const platform::PngImage placed = Shot("board-gomoku-placed.png");
    EXPECT_LT(BluePixels(placed, chosen, 26), 5);
    const Rgba stone = At(placed, chosen + Vector2{-10, -10});
    EXPECT_LT(Brightness(stone), 90) << "the black stone is not tinted";
    EXPECT_FALSE(table.Input().ChooseState->ActiveSelf());
    table.Tap(table.CanvasOf(5, 5));
    table.Settle(0.1);
    EXPECT_GT(BluePixels(Shot("board-gomoku-chosen-again.png"), table.CanvasOf(5, 5), 26), 40);
}

TEST_F(BoardRender, TheGomokuGestureShowsTheMarkerAboveTheFingerThenTheConfirm) {
    table.Start(GameType::Gomoku, GameModel::Double);
    Place(7, 7);
    const Vector2 finger = table.CanvasOf(9, 9);
    table.Press(finger);
    table.Move(finger + Vector2{3, 2});
    table.Settle(0.1);
    // While the finger is down: the cross-hair over (9, 8), 60 units above it.
    const platform::PngImage dragging = Shot("board-gomoku-drag.png");
    const Rgba cross = At(dragging, table.CanvasOf(9, 8) + Vector2{3, -2});
    const Rgba bare = At(dragging, table.CanvasOf(11, 8) + Vector2{3, -2});
    EXPECT_NE(Brightness(cross), Brightness(bare));
    table.Release(finger + Vector2{3, 2});
    table.Settle(0.1);
    const platform::PngImage offered = Shot("board-gomoku-confirm.png");
    // The confirm control, a green disc, over the chosen point.
    EXPECT_GT(GreenPixels(offered, table.CanvasOf(9, 8), 20), 400);
    EXPECT_LT(GreenPixels(offered, table.CanvasOf(9, 9), 20), 20);
}

TEST_F(BoardRender, TheChineseChessBoardShowsPiecesASelectionAndAMove) {
    table.Start(GameType::CnChess, GameModel::Double);
    table.Tap(table.CanvasOf(7, 7));
    table.Tap(table.CanvasOf(4, 7));
    table.Settle(0.6);
    table.Tap(table.CanvasOf(1, 0));  // black's horse: lifted, destinations marked
    table.Settle(0.6);
    const platform::PngImage image = Shot("board-cnchess.png");
    ASSERT_EQ(image.width, 720);
    const Rgba wood = At(image, table.CanvasOf(4, 4) + Vector2{20, 20});
    EXPECT_GT(wood.r, wood.b + 30);
    // A piece covers its point with its disc: not the board's line colour.
    const Rgba piece = At(image, table.CanvasOf(4, 7) + Vector2{0, 22});
    EXPECT_NE(Brightness(piece), Brightness(wood));
}

TEST_F(BoardRender, AChineseChessPieceHeldShowsWhereItMayGo) {
    table.Start(GameType::CnChess, GameModel::Double);
    // Red's cannon held over the middle of the board, away from its lines.
    const Vector2 from = table.CanvasOf(1, 7);
    const Vector2 to = table.CanvasOf(4, 5);
    table.Press(from);
    for (int i = 1; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0F;
        table.Move(from + (to - from) * t);
    }
    table.Settle(0.1);
    const platform::PngImage held = Shot("board-cnchess-held.png");
    // Green dots on empty destinations along its file and its rank.
    for (const Vector2 dot : {table.CanvasOf(1, 4), table.CanvasOf(1, 8), table.CanvasOf(3, 7)}) {
        EXPECT_GT(GreenPixels(held, dot, 8), 40) << dot.x << "," << dot.y;
    }
    EXPECT_LT(GreenPixels(held, table.CanvasOf(3, 5), 8), 5) << "no dot off its lines";
    // Let go on one: the move is played and the dots are gone.
    table.Move(table.CanvasOf(3, 7));
    table.Release(table.CanvasOf(3, 7));
    table.Settle(0.6);
    const platform::PngImage dropped = Shot("board-cnchess-dropped.png");
    EXPECT_LT(GreenPixels(dropped, table.CanvasOf(1, 4), 8), 5);
    EXPECT_LT(GreenPixels(dropped, table.CanvasOf(1, 8), 8), 5);
}

}  // namespace
}  // namespace qipan
