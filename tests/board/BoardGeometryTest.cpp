/*
 * Checks how the board is laid out, searched, cleared and rebuilt for Gomoku (15 x 15) and Chinese
 * chess (9 x 10). Each test sets up its own BoardTable and calls ChooseGame, which fills two lists
 * in step: MapDataList with the computed geometry and mapList with the cell objects. Values that
 * feed the layout, such as the board offset or the remaining height, must be set before
 * ChooseGame. Cell lookups and the GLOBAL_MAP sizes follow the game chosen last, and the board's
 * settings are reached through the GameData and MessageCenter singletons.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/frame/GlobalConst.h"
#include "board/BoardTable.h"
#include "board/CnChessInfo.h"
#include "board/CnChessLevelTile.h"
#include "board/GomokuLevelTile.h"
#include "platform/input/HitProbe2D.h"
#include "platform/log/Logger.h"
#include "support/LogRecorder.h"

namespace qipan {
namespace {

using platform::Vector2;
using platform::Vector2Int;
using test::BoardTable;

TEST(BoardGeometry, GomokuOnA1080x1920ScreenWithTheDesignCanvas) {
    BoardTable table({1080, 1920});
    table.ChooseGame(GameType::Gomoku);
    GameDrawManager& board = table.Board();
    EXPECT_EQ(GlobalConst::GLOBAL_MAP_WIDTH, 15);
    EXPECT_EQ(GlobalConst::GLOBAL_MAP_HIGHT, 15);
    // Asserted rather than expected, because the at() calls below would throw on a shorter list.
    // Indices run row by row: point (7, 7) is 7 * 15 + 7 = 112, its right neighbour is 113 and the
    // cell above it is 112 - 15 = 97.
    ASSERT_EQ(board.MapDataList.size(), 225U);
    ASSERT_EQ(board.mapList.size(), 225U);
    // Pitch min(720 / 15, 640 / 15, 100) = 42, scale 0.42.
    const MapData& centre = board.MapDataList.at(112);
    EXPECT_EQ(centre.IndexPos, (Vector2Int{7, 7}));
    EXPECT_FLOAT_EQ(centre.size.x, 0.42F);
    EXPECT_FLOAT_EQ(centre.size.y, 0.42F);
    EXPECT_NEAR(centre.pos.x, 0.0F, 1e-4);
    EXPECT_NEAR(centre.pos.y, 38.4F, 1e-3);
    EXPECT_NEAR(board.MapDataList.at(113).pos.x - centre.pos.x, 42.0F, 1e-4);
    EXPECT_NEAR(board.MapDataList.at(97).pos.y - centre.pos.y, 42.0F, 1e-4);  // row above
    // No width is held back, so the full 720 enters the pitch formula. 720 / 15 = 48 is more than
    // 640 / 15 = 42.67, so the height decides the pitch.
    EXPECT_FLOAT_EQ(GameData::Instance()->RemainWidthScale, 0.0F);
    // Every cell carries its own record, named after its index.
    for (std::int32_t i : {0, 112, 224}) {
        const LevelTile* cell = board.GetLevelTileByIndex(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->mIndex(), i);
        EXPECT_EQ(cell->mMapData, board.MapDataList.at(i));
        EXPECT_EQ(cell->GetObject().Name(), "map" + std::to_string(i));
    }
    // The frame: 15 pitches plus 20.5 / 37.5 of one, rounded (652.96 -> 653),
    // centred on point (7, 7).
    const auto* frame = board.ChessesBG->GetRectTransform();
    EXPECT_FLOAT_EQ(frame->Size().x, 653.0F);
    EXPECT_FLOAT_EQ(board.ChessesBGChild->GetRectTransform()->Size().y, 653.0F);
    // World positions are compared, so the check holds whatever parents the cell and the picture
    // hang under.
    const platform::Vector3 cellWorld = board.GetLevelTileByIndex(112)->GetTransform().Position();
    const platform::Vector3 pictureWorld = board.ChessesBGChild->GetTransform().Position();
    EXPECT_NEAR(pictureWorld.x, cellWorld.x, 1e-3);
    EXPECT_NEAR(pictureWorld.y, cellWorld.y, 1e-3);
}

TEST(BoardGeometry, TheGomokuBoardOffsetShiftsTheGridAndTheFrame) {
    BoardTable table({1080, 1920});
    // Set before the game is chosen, since the layout takes the offset in while it is built: the
    // centre cell moves from 38.4 to 48.4, and the frame's 38.4 is that value with the 10 taken
    // off again.
    table.Board().ChessBgOffSet = {0.0F, 10.0F, 0.0F};
    table.ChooseGame(GameType::Gomoku);
    GameDrawManager& board = table.Board();
    EXPECT_NEAR(board.MapDataList.at(112).pos.y, 48.4F, 1e-3);
    // The outer frame sits at the centre cell less the offset.
    EXPECT_NEAR(board.ChessesBG->GetTransform().LocalPosition().y, 38.4F, 1e-3);
}

TEST(BoardGeometry, AnOddGomokuPitchIsUsedAsTheEvenOneBelow) {
    BoardTable table({1080, 1920});
    // 1280 - trunc(1280 * 0.4965) = 645 rows of room: 645 / 15 = 43.
    GameData::Instance()->RemainHeightScale = 0.4965F;
    // trunc(1280 * 0.4965) is 635, which leaves the 645. The width would allow 48, so the height
    // gives 43, and the odd 43 drops to 42. Without the step to an even pitch the scale would be
    // 0.43 and neighbouring cells 43 apart.
    table.ChooseGame(GameType::Gomoku);
    const GameDrawManager& board = table.Board();
    EXPECT_FLOAT_EQ(board.MapDataList.at(0).size.x, 0.42F);
    EXPECT_NEAR(board.MapDataList.at(1).pos.x - board.MapDataList.at(0).pos.x, 42.0F, 1e-4);
}

TEST(BoardGeometry, TheChineseChessScaleIsTheSameOnEveryBuild) {
    BoardTable table({1080, 1920});
    table.ChooseGame(GameType::CnChess);
    GameDrawManager& board = table.Board();
    EXPECT_EQ(GlobalConst::GLOBAL_MAP_WIDTH, 9);
    EXPECT_EQ(GlobalConst::GLOBAL_MAP_HIGHT, 10);
    ASSERT_EQ(board.mapList.size(), 90U);
    // About 1.2466: the picture, 566 units wide, is stretched to 98 percent of the 720 canvas
    // width. Every expected length below is a board unit length times this.
    const float s = 0.98F * 720.0F / 566.0F;
    EXPECT_NEAR(board.ChessBoardScale(), s, 1e-5);
    // Copies, not references: the board is rebuilt twice below, and a reference into MapDataList
    // could not keep the values of the first build for comparison.
    const MapData first = board.MapDataList.at(0);
    const MapData last = board.MapDataList.at(89);
    // Column 4 of the nine stands at x = 0, so column 0 lies four pitches to the left, about
    // -296.7. Ten rows have their middle between rows 4 and 5, so row 0 lies 4.5 pitches above the
    // river, at about 100 + 328.2. Columns are 59.5 units apart and rows 58.5.
    EXPECT_NEAR(first.pos.x, -4 * s * 59.5F, 1e-3);
    EXPECT_NEAR(first.pos.y, 1280.0F * 80.0F / 1024.0F + 4.5F * s * 58.5F, 1e-3);
    EXPECT_NEAR(first.size.x, s * 59.5F / 100.0F, 1e-5);
    EXPECT_EQ(last.IndexPos, (Vector2Int{8, 9}));

    table.ChooseGame(GameType::Gomoku);
    EXPECT_EQ(board.mapList.size(), 225U);
    // Coming back from Gomoku must give the same numbers again. A scale multiplied into the stored
    // 0.98 at each build would drift here.
    table.ChooseGame(GameType::CnChess);
    EXPECT_NEAR(board.ChessBoardScale(), s, 1e-5);
    EXPECT_FLOAT_EQ(board.defalutScale, 0.98F);
    EXPECT_EQ(board.MapDataList.at(0), first);
    EXPECT_EQ(board.MapDataList.at(89), last);
    // The frames: the picture 566 x 670 board units centred on the river,
    // the outer frame 556 x 630 and s x 60 lower.
    EXPECT_NEAR(board.ChessesBGChild->GetRectTransform()->Size().x, s * 566.0F, 1e-2);
    EXPECT_NEAR(board.ChessesBGChild->GetRectTransform()->Size().y, s * 670.0F, 1e-2);
    EXPECT_NEAR(board.ChessesBG->GetRectTransform()->Size().y, s * 630.0F, 1e-2);
    const float river = 100.0F;  // 1280 * 80 / 1024
    EXPECT_NEAR(board.ChessesBGChild->GetTransform().LocalPosition().y, river, 1e-3);
    EXPECT_NEAR(board.ChessesBG->GetTransform().LocalPosition().y, river - s * 60.0F, 1e-3);
}

TEST(BoardGeometry, CellsAreFoundByIndexAndByPoint) {
    BoardTable table;
    table.ChooseGame(GameType::CnChess);
    const GameDrawManager& board = table.Board();
    EXPECT_EQ(board.GetLevelTileByIndex(Vector2Int{-1, 0}), nullptr);
    // On nine columns, point (8, 9) is 9 * 9 + 8 = 89, the last cell. Both forms of the lookup
    // answer null outside the board instead of failing.
    EXPECT_EQ(board.GetLevelTileByIndex(Vector2Int{8, 9}), board.GetLevelTileByIndex(89));
    EXPECT_EQ(board.GetLevelTileByIndex(90), nullptr);
    EXPECT_EQ(board.GetLevelTileByIndex(-1), nullptr);
    // Engine squares: point (0, 0) is square 51, point (8, 9) square 203.
    EXPECT_EQ(GameLogic::CnBorderIndexToMapIndex(51), 0);
    // Squares are 16 to a row with a border of three: 203 is 0xCB, column 11 - 3 = 8 and row 12 -
    // 3 = 9, hence index 89.
    EXPECT_EQ(GameLogic::CnBorderIndexToMapIndex(203), 89);
    // The move 0x5A44: from square 0x44, point (1, 1), to 0x5A, point (7, 2).
    const std::int32_t move = 0x5A44;
    const LevelTile* from =
        board.GetLevelTileByIndex(GameLogic::CnBorderIndexToMapIndex(move & 255));
    const LevelTile* to = board.GetLevelTileByIndex(GameLogic::CnBorderIndexToMapIndex(move >> 8));
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(from->mMapData.IndexPos, (Vector2Int{1, 1}));
    EXPECT_EQ(to->mMapData.IndexPos, (Vector2Int{7, 2}));

    // The same lookups now work with 15 columns: (14, 14) is 14 * 15 + 14 = 224, and x = 15 is
    // already off the board.
    table.ChooseGame(GameType::Gomoku);
    EXPECT_EQ(GameLogic::DecodeGomokuPoint(132), (Vector2Int{0, 0}));
    EXPECT_EQ(GameLogic::DecodeGomokuPoint(594), (Vector2Int{14, 14}));
    EXPECT_EQ(board.GetLevelTileByIndex(Vector2Int{14, 14}), board.GetLevelTileByIndex(224));
    EXPECT_EQ(board.GetLevelTileByIndex(Vector2Int{15, 14}), nullptr);
}

// Follows a tap the whole way round: cell to world, world to screen, screen back onto the cell's
// plane, and from there through the hit probe to a cell, which must be the one it started from.
TEST(BoardGeometry, AScreenPointFindsItsCellAndComesBackOnAWindowOfAnotherAspect) {
    // Wider than the canvas: the canvas is letterboxed with bars left and right.
    BoardTable table({1600, 1200});
    table.ChooseGame(GameType::Gomoku);
    const platform::ScreenCamera& camera = *table.camera;
    // The corners and the centre have x equal to y; (3, 11) is the point that would show swapped
    // coordinates.
    for (const Vector2Int point :
         {Vector2Int{0, 0}, Vector2Int{7, 7}, Vector2Int{3, 11}, Vector2Int{14, 14}}) {
        const LevelTile* cell = table.Cell(point.x, point.y);
        // A point inside the cell, off its centre.
        const platform::Vector3 world = cell->GetTransform().Position() + platform::Vector3{8, -5};
        const Vector2 screen = camera.WorldToScreenPoint(world);
        // The canvas is scaled by 1200 / 1280 to a width of 675, so its left edge is at 800 -
        // 337.5 = 462.5.
        EXPECT_GT(screen.x, 1600.0F / 2 - 720.0F * 1200 / 1280 / 2);  // inside the letterbox
        const auto back = camera.ScreenPointToWorldPointInPlane(screen, cell->GetTransform());
        ASSERT_TRUE(back.has_value());
        platform::Object* hit = platform::HitProbe2D::OverlapPoint(table.scene, back->XY(), "UI");
        ASSERT_NE(hit, nullptr);
        // Searched upwards from the hit object, so the probe may strike the cell itself or one of
        // its children.
        const LevelTile* found = hit->GetComponentInParent<LevelTile>();
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->mMapData.IndexPos, point);
        const Vector2 again = camera.WorldToScreenPoint(found->GetTransform().Position());
        const Vector2 centre = camera.WorldToScreenPoint(cell->GetTransform().Position());
        EXPECT_NEAR(again.x, centre.x, 1e-3);
        EXPECT_NEAR(again.y, centre.y, 1e-3);
    }
}

TEST(BoardGeometry, ANewGameKeepsTheCellsAndTakesThePiecesOff) {
    BoardTable table;
    table.ChooseGame(GameType::Gomoku);
    GameDrawManager& board = table.Board();
    LevelTile* cell = board.GetLevelTileByIndex(40);
    cell->SetInfo(std::make_shared<ChessInfo>(ChessType::Black));
    EXPECT_FALSE(board.MapIsNull());
    EXPECT_EQ(board.GetNullTile().size(), 224U);
    // Drawing the same game again only empties the cells, so a pointer to a cell stays good across
    // a new game.
    board.DrawBG(GameType::Gomoku);
    EXPECT_EQ(board.GetLevelTileByIndex(40), cell);  // the same cell object
    EXPECT_TRUE(board.MapIsNull());
    EXPECT_EQ(board.GetNullTile().size(), 225U);
    // Hiding the board also clears it.
    cell->SetInfo(std::make_shared<ChessInfo>(ChessType::White));
    board.SetGameBGState(false);
    EXPECT_FALSE(GameData::Instance()->MapBgParent->ActiveSelf());
    EXPECT_TRUE(board.MapIsNull());
    board.SetGameBGState(true);
    EXPECT_TRUE(GameData::Instance()->MapBgParent->ActiveSelf());
}

TEST(BoardGeometry, ChangingTheGameReturnsCellsAndPiecesToTheirPools) {
    BoardTable table;
    table.ChooseGame(GameType::CnChess);
    GameDrawManager& board = table.Board();
    LevelTile* cell = board.GetLevelTileByIndex(0);
    cell->SetInfo(std::make_shared<CnChessInfo>(ChessType::Black, EChessType::R_Che));
    // Taken before the change of game, while the cell still refers to its piece. It can be read
    // afterwards because the piece goes back to its pool instead of being destroyed.
    BlockTile* piece = cell->mBlockTile.Get();
    ASSERT_NE(piece, nullptr);
    table.ChooseGame(GameType::Gomoku);
    EXPECT_FALSE(piece->GetObject().ActiveSelf());  // back in its pool, not left on the board
    // The Gomoku cells are the pooled Chinese chess cells with the other
    // behaviour, and none of them shows a piece shadow.
    ASSERT_EQ(board.mapList.size(), 225U);
    std::size_t shadows = 0;
    // The cast proves the new behaviour is there, and the null component proves the old one is
    // gone; a reused cell with both would answer for two games.
    for (const auto& ref : board.mapList) {
        ASSERT_NE(dynamic_cast<GomokuLevelTile*>(ref.Get()), nullptr);
        EXPECT_EQ(ref->GetObject().GetComponent<CnChessLevelTile>(), nullptr);
        shadows += ref->mMapTileBg->chessShadow()->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shadows, 0U);
    EXPECT_EQ(board.GetLevelTileByIndex(0)->GetObject().Parent(),
              GameData::Instance()->MapBgParent.Get());
}

TEST(BoardGeometry, TheLastMoveMarkerFollowsTheNewestStone) {
    BoardTable table;
    table.ChooseGame(GameType::Gomoku);
    GameDrawManager& board = table.Board();
    LevelTile* cell = board.GetLevelTileByIndex(Vector2Int{4, 9});
    // The message carries the cell as a weak reference. Sent with no arguments, as further down,
    // it hides the marker.
    MessageCenter::Instance().SendNotification(MessageID::GAME_ENDCHESSPOS,
                                               {platform::WeakRef<LevelTile>(cell)});
    platform::Object* marker = board.gomokeLastPoint.Get();
    ASSERT_EQ(board.ObjLastChoosePoint.Get(), marker);
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_NEAR(marker->GetTransform().Position().x, cell->GetTransform().Position().x, 1e-3);
    EXPECT_NEAR(marker->GetTransform().Position().y, cell->GetTransform().Position().y, 1e-3);
    EXPECT_EQ(marker->GetTransform().LocalScale(), cell->GetTransform().LocalScale());
    MessageCenter::Instance().SendNotification(MessageID::GAME_ENDCHESSPOS, {});
    EXPECT_FALSE(marker->ActiveSelf());
}

TEST(BoardGeometry, BadBoardRequestsAreRefusedWithTheirLogLines) {
    BoardTable table;
    test::LogRecorder log;
    table.ChooseGame(GameType::Gomoku);
    GameDrawManager& board = table.Board();
    // A change of game that names no game is logged and leaves the board as it was, with all 225
    // cells.
    MessageCenter::Instance().SendNotification(MessageID::GAME_CHANGEGAME, {});
    EXPECT_TRUE(log.Has(platform::LogType::Error, "初始化棋盘错误"));
    EXPECT_EQ(board.mapList.size(), 225U);
    board.CnAIMoveChess({51, 52});
    EXPECT_TRUE(log.Has(platform::LogType::Error, "输入棋子列表长度有误"));
    // A move from an empty point changes nothing.
    table.ChooseGame(GameType::CnChess);
    const GameStage before = table.logic->GameState();
    // This list has three entries, so it passes the length check that refused the two above. 51 +
    // 16 * 2 = 83 is two rows below the first square, point (0, 2).
    board.CnAIMoveChess({51 + 16 * 2, 52, 0});
    EXPECT_EQ(table.logic->GameState(), before);
    // No canvas above the board root: no geometry, and a later call with
    // the same size does not retry.
    GameData::Instance()->MapRoot = nullptr;
    EXPECT_TRUE(board.UpdateMapData(15, 15).empty());
    EXPECT_TRUE(log.Has(platform::LogType::Error, "地图设置错误？"));
    EXPECT_TRUE(board.UpdateMapData(15, 15).empty());
    EXPECT_TRUE(board.UpdateMapData(10, 10).empty());  // neither game's size
}

}  // namespace
}  // namespace qipan
