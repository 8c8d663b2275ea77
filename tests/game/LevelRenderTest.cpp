// Puzzle levels as the player sees them, rendered off screen: a Gomoku
// puzzle with its numbered hint markers, and a Chinese chess puzzle of the
// black side (the board turned for the player) after the replay's first
// move. The pictures are written to the build folder (screenshots/).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Config/ConfigManager.h"
#include "board/BoardTable.h"
#include "data/ChessMapLoader.h"
#include "platform/sdl/PngImage.h"
#include "support/SceneShotTest.h"

namespace qipan {
namespace {

using platform::Rgba;
using platform::Vector2;

class LevelRender : public test::SceneShotTest {
protected:
    platform::PngImage Shot(const std::string& name) { return SaveShot(table.scene, name); }

    void Enter(GameType game, std::uint32_t level) {
        table.ChooseGame(game);
        ASSERT_TRUE(ConfigManager::Instance().LoadConfig(game));
        table.logic->AI()->isForbiden = false;
        table.logic->EnterGame(GameModel::Level, level);
        table.Settle(0.1);
    }

    test::BoardTable table{{720.0F, 1280.0F}};
};

TEST_F(LevelRender, GomokuPuzzleWithItsHintMarkers) {
    Enter(GameType::Gomoku, 20005);
    const auto layout = ChessMapLoader::LoadChessMapData(2, 5, GameType::Gomoku).gomoku;
    ASSERT_NE(layout, nullptr);
    table.logic->TipChessInLevel(
        [this](platform::Object* cell) { table.Input().SetLevelTips(cell); });
    table.Settle(0.1);
    const platform::PngImage image = Shot("puzzle-gomoku-20005.png");
    ASSERT_EQ(image.width, 720);
    // The first starting stone is black, the second white.
    const auto first = layout->ChessData[0];
    const auto second = layout->ChessData[1];
    EXPECT_LT(Brightness(At(image, table.CanvasOf(first.x, first.y) + Vector2{8, 8})), 90);
    EXPECT_GT(Brightness(At(image, table.CanvasOf(second.x, second.y) + Vector2{-8, -8})), 190);
    int shown = 0;
    for (const auto& marker : table.Input().TipLevelPosPool) {
        shown += table.Shown(marker) ? 1 : 0;
    }
    EXPECT_EQ(shown, static_cast<int>(layout->nForbindenClear.size() + 1) / 2);
}

TEST_F(LevelRender, ChineseChessPuzzleOfTheBlackSide) {
    Enter(GameType::CnChess, 20001);
    const auto layout = ChessMapLoader::LoadChessMapData(2, 1, GameType::CnChess).cnChess;
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->PlayerType, ChessType::White) << "a puzzle where the player has black";
    table.logic->TipCnChessInLevel();
    table.Settle(1.0);
    Shot("puzzle-cnchess-20001.png");
    // The replayed move went from the first point to the second, as seen.
    const auto to = layout->tipsData[1];
    EXPECT_NE(table.Cell(to.x, to.y)->mBlockTile.Get(), nullptr);
    const auto from = layout->tipsData[0];
    EXPECT_EQ(table.Cell(from.x, from.y)->mBlockTile.Get(), nullptr);
}

}  // namespace
}  // namespace qipan
