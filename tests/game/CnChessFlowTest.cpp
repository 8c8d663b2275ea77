// Chinese chess through GameLogic, the board's taps and the real engine.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/frame/MessageID.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/Scheduler.h"
#include "board/CnChessInfo.h"
#include "board/CnChessLevelTile.h"
#include "board/GameDrawManager.h"
#include "board/MapBGItem.h"
#include "game/GameLogic.h"
#include "game/GameRecord.h"
#include "game/notation/XqMoves.h"
#include "support/LogRecorder.h"
#include "support/PlayTable.h"

namespace qipan {
namespace {

using Squares = std::array<std::int32_t, 256>;

class CnChessFlowTest : public ::testing::Test {
protected:
    // The side goes in before the game is entered. In a game against the computer it decides who
    // opens and whether the board is turned; a two-player game started with false stays unturned.
    // Clearing the messages leaves only those sent after the start.
    void Start(GameModel model, bool playerBlack) {
        logic->PlayerBlack(playerBlack);
        logic->EnterGame(model, 1);
        table.messages.Clear();
    }
    // A full tap is a press and a release on the same tile. The first tap on a piece selects it
    // and a second on a legal point moves it there. A failed ASSERT leaves only this helper, so
    // the test itself runs on.
    void Tap(int x, int y) {
        auto* tile = dynamic_cast<CnChessLevelTile*>(table.Cell(x, y));
        ASSERT_NE(tile, nullptr);
        table.Input().OnCnPointerDown(tile);
        table.Input().OnCnPointerUp(tile);
    }
    // The piece code shown on a point (0 for none).
    std::int32_t CodeAt(int x, int y) const {
        // A missing cell, an empty cell and a piece without Chinese chess data all give 0, the
        // code the engine uses for an empty point, so the two can be compared directly.
        const LevelTile* cell = table.Cell(x, y);
        const BlockTile* piece = cell != nullptr ? cell->mBlockTile.Get() : nullptr;
        const auto* info =
            piece != nullptr ? dynamic_cast<const CnChessInfo*>(piece->Info().get()) : nullptr;
        return info != nullptr ? static_cast<std::int32_t>(info->chesstype) : 0;
    }
    // A copy of all 256 squares, border included, so a test can keep it and compare it with the
    // engine's position after later moves.
    Squares EngineSquares() const {
        Squares squares{};
        for (int i = 0; i < 256; ++i) {
            squares[static_cast<std::size_t>(i)] = table.CnEngine()->PluginGetSquares(i);
        }
        return squares;
    }
    // Every point shows what the engine holds there.
    ::testing::AssertionResult ViewsMatchEngine() const {
        // Stops at the first point that differs and names it with both codes, which a plain bool
        // could not report.
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) {
                const std::int32_t square = GameLogic::MapIndexToCnBorderIndex(x, y);
                const std::int32_t engine = table.CnEngine()->PluginGetSquares(square);
                if (CodeAt(x, y) != engine) {
                    return ::testing::AssertionFailure() << "(" << x << "," << y << ") shows "
                                                         << CodeAt(x, y) << ", engine " << engine;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
    // Active piece views in the piece layer.
    int PieceViews() const {
        // ViewsMatchEngine looks only at the piece each cell refers to, so a captured piece left
        // behind in the layer would escape it. Counting the layer's active children finds such a
        // leftover.
        int count = 0;
        const platform::Object* layer = GameData::Instance()->BlockTileParent.Get();
        for (std::size_t i = 0; layer != nullptr && i < layer->ChildCount(); ++i) {
            const platform::Object* child = layer->Child(i);
            if (child->ActiveSelf() && child->GetComponent<BlockTile>() != nullptr) {
                ++count;
            }
        }
        return count;
    }
    // Looks the timer up by its delay, flag and callback. It tells only that the reply is waiting
    // for its time; a search already under way shows in SearchRunning instead.
    bool ReplyPending() const {
        return Scheduler::Instance().IsAddTimer(GameData::Instance()->AIPutTime, false,
                                                OnScheduler(logic, &GameLogic::CreateAIPutChess));
    }
    static bool Shown(platform::Object* object) {
        return object != nullptr && object->ActiveSelf();
    }

    // The table must be declared before logic, whose initialiser asks it for the game logic. Each
    // test gets a table of its own.
    test::PlayTable table{test::PlayTable::Options{.game = GameType::CnChess}};
    GameLogic* logic = table.Logic();
};

TEST(CnChessSquares, ConvertBetweenSquaresCellsAndMoves) {
    // Engine squares lie in a 16-wide grid with a border of three, cells in a 9-wide one without a
    // border. Square 203 is column 11, row 12, so it is point (8, 9) and cell 9 * 9 + 8 = 89.
    EXPECT_EQ(GameLogic::CnBorderIndexToMapIndex(51), 0);
    EXPECT_EQ(GameLogic::CnBorderIndexToMapIndex(203), 89);
    EXPECT_EQ(GameLogic::MapIndexToCnBorderIndex(4, 9), 199);
    EXPECT_EQ(GameLogic::MapIndexToCnBorderIndex(0, 0), 51);
    // A move packs two squares into one number, one in the low byte and one in the byte above.
    // 0x44 is column 4, row 4 of the grid, which is point (1, 1); 0x5A is column 10, row 5, which
    // is point (7, 2).
    const std::int32_t m = 0x5A44;
    EXPECT_EQ(m & 255, 0x44);
    EXPECT_EQ(m >> 8, 0x5A);
    EXPECT_EQ(GameLogic::CnBorderIndexToMapIndex(0x44), 1 * 9 + 1);
    EXPECT_EQ(GameLogic::CnBorderIndexToMapIndex(0x5A), 2 * 9 + 7);
    // These values fit a grid 32 wide with a border of four: 4 * 32 + 4 = 132 is the first point
    // and 18 * 32 + 18 = 594 the last of a 15 by 15 board.
    EXPECT_EQ(GameLogic::DecodeGomokuPoint(132), (platform::Vector2Int{0, 0}));
    EXPECT_EQ(GameLogic::DecodeGomokuPoint(594), (platform::Vector2Int{14, 14}));
}

TEST_F(CnChessFlowTest, TheStartDrawsTheEnginesPosition) {
    Start(GameModel::AI, true);
    // The stage stays at Start until the first tap on a piece turns it into During.
    EXPECT_EQ(logic->GameState(), GameStage::Start);
    EXPECT_EQ(logic->PlayerChess(), ChessType::Black);
    EXPECT_EQ(logic->PutChessList().size(), 32U);
    EXPECT_EQ(PieceViews(), 32);
    EXPECT_EQ(CodeAt(4, 9), 8);   // red king
    EXPECT_EQ(CodeAt(4, 0), 16);  // black king
    EXPECT_EQ(logic->CnChessBoard(), EngineSquares());
    EXPECT_TRUE(ViewsMatchEngine());
}

TEST_F(CnChessFlowTest, ATapSelectsLiftsAndMarksTheLegalDestinations) {
    Start(GameModel::AI, true);
    Tap(1, 7);  // red cannon
    EXPECT_EQ(logic->GameState(), GameStage::During);
    // The selection is kept as a cell index, row times nine plus column, here 64, and not as an
    // engine square.
    EXPECT_EQ(logic->Selected(), 7 * 9 + 1);
    ASSERT_EQ(table.Input().chooseChess.Get(), table.Cell(1, 7));
    // Every destination is marked: a dot on an empty point, a ring on a
    // piece it can take (the horse, over the black cannon).
    int marked = 0;
    for (const auto& ref : table.Board().mapList) {
        const LevelTile* cell = ref.Get();
        if (cell == nullptr) {
            continue;
        }
        const BlockTile* piece = cell->mBlockTile.Get();
        // A point counts once, whichever of the two marks it shows.
        if (Shown(cell->mMapTileBg->legalPoint()) ||
            (piece != nullptr && Shown(piece->GetObject().Find("capture")))) {
            ++marked;
        }
    }
    // By the rules the cannon has 12 moves here: six along its rank, one back, four forward up to
    // the black cannon, and the capture of the horse behind it. That makes eleven dots and one
    // ring.
    EXPECT_EQ(marked, table.CnEngine()->PluginGetPossivlyMove());
    EXPECT_GT(marked, 0);
    EXPECT_TRUE(Shown(table.Cell(4, 7)->mMapTileBg->legalPoint()));
    EXPECT_EQ(table.sounds.back(), "GameTurn");
}

TEST_F(CnChessFlowTest, AMoveAnimatesThenTheComputerReplies) {
    Start(GameModel::AI, true);
    Tap(1, 7);
    Tap(4, 7);
    // While the piece is travelling the stage is Wait; the turn passes to the other side once it
    // has landed.
    EXPECT_EQ(logic->GameState(), GameStage::Wait);
    table.Settle(0.6);
    EXPECT_EQ(CodeAt(4, 7), 13);
    EXPECT_EQ(CodeAt(1, 7), 0);
    EXPECT_EQ(logic->PlayerStep(), 1);
    EXPECT_EQ(logic->CurChessTurn(), ChessType::White);
    EXPECT_TRUE(ViewsMatchEngine());
    // The last move: the source cell's mark, the marker on the moved piece.
    EXPECT_TRUE(Shown(table.Cell(1, 7)->mMapTileBg->lastPoint()));
    EXPECT_TRUE(Shown(table.Board().ObjLastChoosePoint.Get()));
    // The last move is held in engine squares, source first: (1, 7) is 4 + 10 * 16 = 164 and (4,
    // 7) is 167.
    EXPECT_EQ(logic->LastPoint()[0], GameLogic::MapIndexToCnBorderIndex(1, 7));
    EXPECT_EQ(logic->LastPoint()[1], GameLogic::MapIndexToCnBorderIndex(4, 7));
    // Either state is right at this moment, as the reply may still be waiting for its timer or
    // already be searching.
    EXPECT_TRUE(ReplyPending() || logic->SearchRunning());

    // Waits for both the turn and the stage, so that the reply has landed and the board takes the
    // player's input again before anything is compared.
    ASSERT_TRUE(table.RunUntil(
        [&] {
            return logic->CurChessTurn() == ChessType::Black &&
                   logic->GameState() == GameStage::During;
        },
        20.0));
    EXPECT_TRUE(ViewsMatchEngine());
    EXPECT_EQ(logic->PlayerStep(), 1) << "the computer's move is not the player's step";
    EXPECT_FALSE(ReplyPending());
}

TEST_F(CnChessFlowTest, TheReplyComesAsSoonAsTheSearchEndsAfterTheDelay) {
    // The driven clock stands still while a search runs (each frame waits
    // for it), so the game time from the player's landed move to the
    // computer's landed move is the fixed delay plus the reply's animation.
    Start(GameModel::AI, true);
    Tap(1, 7);
    Tap(4, 7);
    // The turn changes when the player's piece lands, so this is the moment the reply is timed
    // from.
    ASSERT_TRUE(table.RunUntil([&] { return logic->CurChessTurn() == ChessType::White; }, 2.0));
    const double landed = table.Now();
    ASSERT_TRUE(table.RunUntil(
        [&] {
            return logic->CurChessTurn() == ChessType::Black &&
                   logic->GameState() == GameStage::During;
        },
        10.0));
    const double reply = table.Now() - landed;
    const double delay = GameData::Instance()->AIPutTime;
    // The small tolerance absorbs rounding in the summed frame times. The upper bound below allows
    // a tenth of a second for whole frames, too little to hide a second wait after the search.
    EXPECT_GE(reply, delay + GameDrawManager::kMoveSeconds - 1e-6);
    EXPECT_LE(reply, delay + GameDrawManager::kMoveSeconds + 0.1) << "a pause after the search";
}

TEST_F(CnChessFlowTest, ACaptureLeavesOnePieceViewOnTheDestination) {
    Start(GameModel::Double, false);
    Tap(1, 7);
    Tap(1, 0);  // the cannon jumps the black cannon and takes the horse
    table.Settle(0.6);
    EXPECT_EQ(CodeAt(1, 0), 13);
    EXPECT_EQ(CodeAt(1, 7), 0);
    // One of the 32 pieces was taken. A horse view still active under the cannon would make this
    // 32, although the cell would show the right code.
    EXPECT_EQ(PieceViews(), 31);
    EXPECT_TRUE(ViewsMatchEngine());
    EXPECT_FALSE(ReplyPending()) << "no computer in a two-player game";
    // Waits on for two more seconds, so that a search started late would be seen as well.
    table.Settle(2.0);
    EXPECT_FALSE(logic->SearchRunning());
}

TEST_F(CnChessFlowTest, TakeBackUndoesTheReplyAndTheMove) {
    Start(GameModel::AI, true);
    const Squares start = EngineSquares();
    Tap(7, 7);
    Tap(4, 7);
    ASSERT_TRUE(table.RunUntil(
        [&] {
            return logic->CurChessTurn() == ChessType::Black &&
                   logic->GameState() == GameStage::During;
        },
        20.0));
    ASSERT_EQ(logic->PlayerStep(), 1);
    // Against the computer one call takes back two moves, the reply and the player's own, so the
    // player is to move again and the step count returns to 0.
    logic->TakeBackCnChess();
    EXPECT_EQ(EngineSquares(), start);
    EXPECT_TRUE(ViewsMatchEngine());
    EXPECT_EQ(PieceViews(), 32);
    EXPECT_EQ(logic->CurChessTurn(), ChessType::Black);
    EXPECT_EQ(logic->PlayerStep(), 0);
    EXPECT_EQ(logic->GameState(), GameStage::During);
    EXPECT_FALSE(Shown(table.Board().ObjLastChoosePoint.Get())) << "no last move any more";
    // A further take-back finds nothing to undo and changes nothing.
    logic->TakeBackCnChess();
    EXPECT_EQ(logic->CurChessTurn(), ChessType::Black);
    EXPECT_EQ(logic->PlayerStep(), 0);
    EXPECT_EQ(logic->GameState(), GameStage::During);
}

TEST_F(CnChessFlowTest, TheHintPlaysTheSuggestedMove) {
    Start(GameModel::Double, false);
    table.CnEngine()->PluginSetLevel(1);
    const Squares start = EngineSquares();
    logic->TipCnChessByAI();
    EXPECT_EQ(logic->GameState(), GameStage::Wait);
    // The first hint has set the stage to Wait. The second call must add no further entry to the
    // hints and start no second move.
    logic->TipCnChessByAI();  // refused while the first one runs
    EXPECT_EQ(table.hints, (std::vector<std::string>{"28"}));
    ASSERT_TRUE(table.RunUntil(
        [&] {
            return logic->CurChessTurn() == ChessType::White &&
                   logic->GameState() == GameStage::During;
        },
        20.0));
    EXPECT_NE(EngineSquares(), start);
    EXPECT_TRUE(ViewsMatchEngine());
    EXPECT_EQ(logic->PlayerStep(), 1) << "a hint of the player's side counts";
    EXPECT_FALSE(ReplyPending());
}

TEST_F(CnChessFlowTest, WithThePlayerWhiteTheComputerOpens) {
    // Taken before the game starts, so that the wait before the opening move is measured in full.
    const double start = table.Now();
    Start(GameModel::AI, false);
    // The computer has ChessType::Black, the side that opens. After 1.9 seconds it must not have
    // moved yet, and the check further down puts its move at two seconds or later.
    table.Settle(1.9);
    EXPECT_EQ(logic->CurChessTurn(), ChessType::Black);
    ASSERT_TRUE(table.RunUntil([&] { return logic->CurChessTurn() == ChessType::White; }, 20.0));
    EXPECT_GE(table.Now() - start, 2.0);
    EXPECT_TRUE(ViewsMatchEngine());
    EXPECT_EQ(logic->PlayerStep(), 0);
}

TEST_F(CnChessFlowTest, ARestartWhileTheComputerThinksGetsNoStrayPiece) {
    Start(GameModel::AI, true);
    const Squares start = EngineSquares();
    Tap(1, 7);
    Tap(4, 7);
    table.Settle(0.6);
    ASSERT_TRUE(ReplyPending());
    // The reply's search starts now (not when its timer comes): its result
    // can reach the main thread at the next frame at the earliest.
    logic->CreateAIPutChess();
    // Without a running search the restart would have nothing to wait for and the rest of the test
    // would prove nothing.
    ASSERT_TRUE(logic->SearchRunning());
    test::LogRecorder log;
    // The restart clears the views at once but cannot set up the new game while the engine is
    // searching. The board stays empty in Wait until the search ends, and its result is dropped.
    logic->RestartGame();
    EXPECT_EQ(logic->GameState(), GameStage::Wait);
    EXPECT_EQ(PieceViews(), 0);
    ASSERT_TRUE(table.RunUntil([&] { return !logic->SearchRunning(); }, 30.0));
    EXPECT_EQ(logic->GameState(), GameStage::Start);
    EXPECT_EQ(EngineSquares(), start);
    EXPECT_TRUE(ViewsMatchEngine());
    EXPECT_EQ(log.CountContaining(platform::LogType::Message, "dropped"), 1U);
    // Gives a leftover timer or a late result time to act; neither may put a piece on the new
    // board.
    table.Settle(3.0);
    EXPECT_EQ(EngineSquares(), start);
    EXPECT_EQ(PieceViews(), 32);
    EXPECT_EQ(logic->CurChessTurn(), ChessType::Black);
}

}  // namespace
}  // namespace qipan

namespace qipan {
namespace {

// The engine hands out its FEN one character at a time, so the text is put together here.
std::string EngineFen(ChineseChessAIEngine::ChineseChessInterface& engine) {
    std::string fen;
    for (std::int32_t i = 0; i < engine.PluginGetFenLength(); ++i) {
        fen.push_back(static_cast<char>(engine.PluginFenByIndex(i)));
    }
    return fen;
}

// The move record follows the engine: moves in the standard orientation
// (whichever side the player has), named as the books name them, a
// take-back takes the last one off, a new game starts it again.
TEST_F(CnChessFlowTest, TheMoveRecordFollowsTheMovesAndTakeBacks) {
    Start(GameModel::Double, false);
    EXPECT_EQ(logic->Record().MoveCount(), 0U);
    // Red counts files from the right, so column 7 is file two and column 4 is file five. In the
    // coordinate form columns are letters from a and rows count up from Red's side: (7, 7) to (4,
    // 7) is h2e2.
    Tap(7, 7);
    Tap(4, 7);  // 炮二平五
    table.Settle(0.6);
    // Black counts files from the other edge, so columns 7 and 6 are its files 8 and 7. Rows 0 and
    // 2 become 9 and 7 in h9g7.
    Tap(7, 0);
    Tap(6, 2);  // 马８进７
    table.Settle(0.6);
    // A copy, so the take-back further down does not change it and the record has to be read
    // afresh.
    GameRecord record = logic->Record();
    EXPECT_EQ(record.type, GameType::CnChess);
    EXPECT_FALSE(record.xqTurned);
    EXPECT_EQ(record.xqStart, notation::XqPosition::Start());
    EXPECT_EQ(MoveTexts(record, false), (std::vector<std::string>{"炮二平五", "马８进７"}));
    EXPECT_EQ(MoveTexts(record, true), (std::vector<std::string>{"h2e2", "h9g7"}));
    EXPECT_EQ(XqPositionAt(record, 2), notation::XqPosition::FromFen(EngineFen(*table.CnEngine())));
    logic->TakeBackCnChess();
    // In a two-player game a take-back removes a single move, so the first one stays.
    EXPECT_EQ(MoveTexts(logic->Record(), true), (std::vector<std::string>{"h2e2"}));
    logic->RestartGame();
    table.Settle(0.1);
    EXPECT_EQ(logic->Record().MoveCount(), 0U);
}

TEST_F(CnChessFlowTest, TheMoveRecordOfATurnedBoardIsInTheStandardOrientation) {
    Start(GameModel::AI, false);  // the player has Black: the board is turned
    ASSERT_TRUE(table.RunUntil([&] { return logic->CurChessTurn() == ChessType::White; }, 20.0));
    const GameRecord record = logic->Record();
    EXPECT_TRUE(record.xqTurned);
    ASSERT_EQ(record.MoveCount(), 1U);
    // A move recorded as the screen shows it would start from a black piece, which is not legal
    // with Red to move. This check therefore fails if the turning is left out.
    EXPECT_TRUE(notation::IsLegal(notation::XqPosition::Start(), record.xqMoves[0]));
    EXPECT_EQ(XqPositionAt(record, 1), notation::XqPosition::FromFen(EngineFen(*table.CnEngine())));
    // The board point of the computer's destination holds the piece moved.
    std::int32_t x = 0;
    std::int32_t y = 0;
    // Turns the recorded square back into a point on the screen; the last check goes the opposite
    // way and must reach the same square.
    XqBoardPoint(record.xqMoves[0].to, true, x, y);
    EXPECT_NE(CodeAt(x, y), 0);
    EXPECT_EQ(XqSquareOf(x, y, true), record.xqMoves[0].to);
}

}  // namespace
}  // namespace qipan
