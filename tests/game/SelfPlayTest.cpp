// Whole games played by the engine against itself through GameLogic: every
// move of both sides comes from the engine's hint and goes through the same
// paths as a player's, until the one game-over announcement.
#include <gtest/gtest.h>

#include <string>

#include "app/frame/MessageID.h"
#include "board/CnChessInfo.h"
#include "game/GameLogic.h"
#include "support/PlayTable.h"

namespace qipan {
namespace {

std::size_t GameOvers(const test::PlayTable& table) {
    return table.messages.Of(MessageID::GAME_GAMEOVER).size();
}

// The parameter switches the engine's forbidden rule and is set before EnterGame, so the whole
// game is played under one setting.
class GomokuSelfPlay : public ::testing::TestWithParam<bool> {};

TEST_P(GomokuSelfPlay, PlaysAWholeGameWithLegalStonesOnly) {
    test::PlayTable table;
    GameLogic* logic = table.Logic();
    logic->AI()->isForbiden = GetParam();
    logic->EnterGame(GameModel::Double, 0);
    logic->AI()->PluginSetLevel(1);  // the quickest strength serves both sides
    table.messages.Clear();

    int plies = 0;
    while (GameOvers(table) == 0) {
        // Ply numbers start at 0, so 0 to 224 cover the 225 points of a 15 by 15 board; a further
        // ply would have no free point left.
        ASSERT_LT(plies, 225) << "the board is full";
        // Declared inside the loop so that each ply starts from null. The hint may arrive later
        // through the callback, and a pointer left from the ply before would end the wait at once.
        platform::Object* hinted = nullptr;
        logic->TipChessByAI([&](platform::Object* cell) { hinted = cell; });
        ASSERT_TRUE(table.RunUntil([&] { return hinted != nullptr; }, 30.0)) << "ply " << plies;
        const LevelTile* cell = hinted->GetComponent<LevelTile>();
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->mBlockTile.Get(), nullptr) << "hint on a taken point, ply " << plies;
        const std::size_t before = logic->PutChessList().size();
        // Set by hand, so that placing the stone does not depend on the state the hint left
        // behind.
        logic->GameState(GameStage::During);
        logic->PutChess(cell->mMapData.IndexPos);
        // A refused stone is noticed only by the list not growing.
        ASSERT_EQ(logic->PutChessList().size(), before + 1)
            << "the stone was refused, ply " << plies;
        ++plies;
    }
    // The loop ends at the first announcement; the extra time lets a repeated one arrive and fail
    // the count below.
    table.Settle(3.0);
    EXPECT_EQ(GameOvers(table), 1U);
    EXPECT_EQ(logic->GameState(), GameStage::GotoEnd);
    // Five in a row takes at least nine plies: five stones of the side that starts and four of the
    // other.
    EXPECT_GE(plies, 9);
}

INSTANTIATE_TEST_SUITE_P(ForbiddenRule, GomokuSelfPlay, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST(CnChessSelfPlay, PlaysAWholeGameWithLegalMovesOnly) {
    test::PlayTable table{test::PlayTable::Options{.game = GameType::CnChess}};
    GameLogic* logic = table.Logic();
    logic->EnterGame(GameModel::Double, 0);
    table.CnEngine()->PluginSetLevel(1);
    table.messages.Clear();

    // Compares all 90 points with the engine's squares. An empty point counts as 0, and a piece's
    // chesstype has to equal the engine's number for that square.
    const auto viewsMatch = [&] {
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) {
                const BlockTile* piece = table.Cell(x, y)->mBlockTile.Get();
                const auto* info = piece != nullptr
                                       ? dynamic_cast<const CnChessInfo*>(piece->Info().get())
                                       : nullptr;
                const std::int32_t shown =
                    info != nullptr ? static_cast<std::int32_t>(info->chesstype) : 0;
                if (shown !=
                    table.CnEngine()->PluginGetSquares(GameLogic::MapIndexToCnBorderIndex(x, y))) {
                    return false;
                }
            }
        }
        return true;
    };

    int plies = 0;
    while (GameOvers(table) == 0) {
        ASSERT_LT(plies, 1000) << "no end after 1000 plies";
        // Taken before the hint, because here the hint plays the move itself and the changed turn
        // is the sign that it did.
        const ChessType mover = logic->CurChessTurn();
        logic->TipCnChessByAI();
        ASSERT_TRUE(table.RunUntil(
            [&] {
                // A move that ends the game need not hand over the turn, so the announcement also
                // ends the wait. Otherwise the state must be During again before the next ply
                // starts.
                return GameOvers(table) > 0 ||
                       (logic->CurChessTurn() != mover && logic->GameState() == GameStage::During);
            },
            30.0))
            << "no move at ply " << plies;
        ASSERT_TRUE(viewsMatch()) << "the board differs from the engine after ply " << plies;
        ++plies;
    }
    table.Settle(3.0);
    EXPECT_EQ(GameOvers(table), 1U);
    EXPECT_EQ(logic->GameState(), GameStage::GotoEnd);
    RecordProperty("plies", plies);
}

}  // namespace
}  // namespace qipan
