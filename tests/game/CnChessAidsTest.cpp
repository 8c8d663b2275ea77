// The Chinese chess aids on the real engine and board: the check mark and
// its flash on the game clock, the check call and sound, the capture marks
// among the move dots, the taken pieces, and why a game ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/frame/MessageID.h"
#include "board/BlockTile.h"
#include "board/CnChessLevelTile.h"
#include "board/MapBGItem.h"
#include "game/GameLogic.h"
#include "support/PlayTable.h"

namespace qipan {
namespace {

class CnChessAidsTest : public ::testing::Test {
protected:
    void Start(GameModel model) {
        logic->PlayerBlack(true);
        logic->EnterGame(model, 1);
        table.Messages().Clear();
        table.sounds.clear();
    }
    void Tap(int x, int y) {
        auto* tile = dynamic_cast<CnChessLevelTile*>(table.Cell(x, y));
        ASSERT_NE(tile, nullptr);
        table.Input().OnCnPointerDown(tile);
        table.Input().OnCnPointerUp(tile);
    }
    void Move(int fx, int fy, int tx, int ty) {
        Tap(fx, fy);
        Tap(tx, ty);
        table.Settle(0.55);
    }
    platform::Object* PiecePart(int x, int y, const char* part) const {
        const LevelTile* cell = table.Cell(x, y);
        BlockTile* piece = cell != nullptr ? cell->mBlockTile.Get() : nullptr;
        return piece != nullptr ? piece->GetObject().Find(part) : nullptr;
    }
    bool Shown(int x, int y, const char* part) const {
        const platform::Object* mark = PiecePart(x, y, part);
        return mark != nullptr && mark->ActiveSelf();
    }
    // Cells whose piece shows `part`.
    int Marked(const char* part) const {
        int count = 0;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) {
                count += Shown(x, y, part) ? 1 : 0;
            }
        }
        return count;
    }
    std::vector<bool> CheckCalls() {
        std::vector<bool> calls;
        for (const auto& content : table.Messages().Of(MessageID::GAME_CNCHESS_BOARD)) {
            calls.push_back(std::any_cast<bool>(content.at(0)));
        }
        return calls;
    }
    long Sounded(const std::string& name) const {
        return std::count(table.sounds.begin(), table.sounds.end(), name);
    }

    test::PlayTable table{test::PlayTable::Options{.game = GameType::CnChess}};
    GameLogic* logic = table.Logic();
};

// The check: Red's cannon to the centre, Black's cannon to the centre in
// front of its general, Red's cannon takes the centre soldier over its own
// soldier and checks with Black's cannon as the screen.
TEST_F(CnChessAidsTest, ACheckingMoveMarksFlashesCallsAndSoundsOnce) {
    Start(GameModel::Double);
    Move(7, 7, 4, 7);
    Move(7, 2, 4, 2);
    EXPECT_EQ(Marked("check"), 0);
    EXPECT_EQ(CheckCalls(), (std::vector<bool>{false, false}));
    EXPECT_EQ(Sounded("CnCheck"), 0);
    table.Messages().Clear();
    Tap(4, 7);
    Tap(4, 3);
    table.Settle(GameDrawManager::kMoveSeconds + 0.02);
    ASSERT_EQ(logic->CurChessTurn(), ChessType::White);
    EXPECT_TRUE(logic->Rules().SideToMoveInCheck());
    EXPECT_EQ(CheckCalls(), (std::vector<bool>{true}));
    EXPECT_EQ(Sounded("CnCheck"), 1);
    ASSERT_TRUE(Shown(4, 0, "check")) << "the black general's point";
    EXPECT_EQ(Marked("check"), 1);
    // The mark blinks off and on on the game clock, then stays on.
    std::vector<bool> seen;
    for (int i = 0; i < BlockTile::kCheckFlashes * 2 + 2; ++i) {
        table.Settle(BlockTile::kCheckFlashSeconds);
        seen.push_back(Shown(4, 0, "check"));
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false, true, true, true}));

    // Black's cannon steps aside, leaving no screen: the mark goes and
    // nothing is called.
    table.Messages().Clear();
    Move(4, 2, 5, 2);
    EXPECT_FALSE(logic->Rules().SideToMoveInCheck());
    EXPECT_EQ(Marked("check"), 0);
    EXPECT_EQ(CheckCalls(), (std::vector<bool>{false}));
    EXPECT_EQ(Sounded("CnCheck"), 1);
}

TEST_F(CnChessAidsTest, ATakeBackIntoCheckMarksWithoutACall) {
    Start(GameModel::Double);
    Move(7, 7, 4, 7);
    Move(7, 2, 4, 2);
    Move(4, 7, 4, 3);
    Move(4, 2, 5, 2);
    table.Messages().Clear();
    table.sounds.clear();
    logic->TakeBackCnChess();
    EXPECT_EQ(logic->CurChessTurn(), ChessType::White);
    EXPECT_TRUE(Shown(4, 0, "check"));
    EXPECT_EQ(CheckCalls(), (std::vector<bool>{false}));
    EXPECT_EQ(Sounded("CnCheck"), 0);
    logic->TakeBackCnChess();
    EXPECT_EQ(Marked("check"), 0);
}

TEST_F(CnChessAidsTest, CapturesAreMarkedOnThePiecesAndEmptyDestinationsGetDots) {
    Start(GameModel::Double);
    Move(7, 7, 4, 7);
    Move(7, 2, 4, 2);
    Tap(4, 7);  // the centre cannon: it can take the centre soldier
    EXPECT_TRUE(Shown(4, 3, "capture"));
    EXPECT_FALSE(table.Cell(4, 3)->mMapTileBg->legalPoint()->ActiveSelf());
    EXPECT_EQ(Marked("capture"), 1);
    EXPECT_TRUE(table.Cell(3, 7)->mMapTileBg->legalPoint()->ActiveSelf());
    EXPECT_FALSE(Shown(4, 6, "capture")) << "its own soldier is no capture";
    Tap(1, 7);  // the other cannon: it can take the horse over the cannon
    EXPECT_FALSE(Shown(4, 3, "capture"));
    EXPECT_TRUE(Shown(1, 0, "capture"));
    EXPECT_EQ(Marked("capture"), 1);
    Tap(1, 6);  // a plain move: every mark goes
    table.Settle(0.55);
    EXPECT_EQ(Marked("capture"), 0);
}

TEST_F(CnChessAidsTest, TakenPiecesFollowMovesTakeBacksAndNewGames) {
    Start(GameModel::Double);
    EXPECT_TRUE(logic->Rules().TakenPieces(ChessType::White).empty());
    Move(1, 7, 1, 0);  // Red's cannon takes the horse over Black's cannon
    EXPECT_EQ(logic->Rules().TakenPieces(ChessType::White), (std::vector<std::int32_t>{19}));
    EXPECT_TRUE(logic->Rules().TakenPieces(ChessType::Black).empty());
    Move(0, 0, 1, 0);  // Black's chariot takes the cannon back
    EXPECT_EQ(logic->Rules().TakenPieces(ChessType::Black), (std::vector<std::int32_t>{13}));
    logic->TakeBackCnChess();
    EXPECT_TRUE(logic->Rules().TakenPieces(ChessType::Black).empty());
    EXPECT_EQ(logic->Rules().TakenPieces(ChessType::White).size(), 1U);
    logic->RestartGame();
    EXPECT_TRUE(logic->Rules().TakenPieces(ChessType::White).empty());
}

struct EndCase {
    const char* what;
    const char* fen;
    std::vector<std::array<int, 4>> moves;
    GameEnd end;
};

TEST_F(CnChessAidsTest, TheEndingSaysWhyTheGameEnded) {
    const EndCase cases[] = {
        {"checkmate",
         "3a5/9/3k1C3/6R2/9/9/9/3AK4/8n/9 w - - 0 1",
         {{6, 3, 3, 3}},
         {GameEndReason::Checkmate, ChessType::White}},
        {"stalemate",
         "3k5/9/8R/9/9/9/9/9/9/4K4 w - - 0 1",
         {{8, 2, 8, 1}},
         {GameEndReason::Stalemate, ChessType::White}},
        {"perpetual check",
         "3k5/9/9/9/9/R8/9/9/9/5K3 w - - 0 1",
         {{0, 5, 0, 0},
          {3, 0, 3, 1},
          {0, 0, 0, 1},
          {3, 1, 3, 0},
          {0, 1, 0, 0},
          {3, 0, 3, 1},
          {0, 0, 0, 1},
          {3, 1, 3, 0},
          {0, 1, 0, 0}},
         {GameEndReason::PerpetualCheck, ChessType::Black}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start(GameModel::Double);
        EXPECT_EQ(logic->Rules().LastEnd(), GameEnd{});
        ASSERT_TRUE(logic->SetUpPosition(c.fen));
        for (const auto& [fx, fy, tx, ty] : c.moves) {
            if (logic->GameState() == GameStage::GotoEnd) {
                break;
            }
            Move(fx, fy, tx, ty);
        }
        EXPECT_EQ(logic->GameState(), GameStage::GotoEnd);
        EXPECT_EQ(logic->Rules().LastEnd(), c.end);
        logic->RestartGame();
        EXPECT_EQ(logic->Rules().LastEnd(), GameEnd{}) << "a new game has no ending";
    }
}

TEST_F(CnChessAidsTest, ARefusedPositionLeavesTheStartPositionDrawn) {
    Start(GameModel::Double);
    EXPECT_FALSE(logic->SetUpPosition("not a position"));
    EXPECT_EQ(logic->PutChessList().size(), 32U);
    EXPECT_EQ(logic->CurChessTurn(), ChessType::Black);
}

}  // namespace
}  // namespace qipan
