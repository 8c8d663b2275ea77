/*
 * Exercises single board cells on a test table. Setting a cell's description takes a piece from
 * the pool of the matching template, and replacing or clearing it gives the piece back. Each test
 * chooses a game first, because that decides the cell class and the BlockTileItem entries. The
 * checks then read mBlockTile, the idle count of a pool, and the child objects that act as shadows
 * and markers; scale and fade changes are checked after Settle.
 */
#include <gtest/gtest.h>

#include "board/BoardTable.h"
#include "board/CnChessInfo.h"
#include "board/CnChessLevelTile.h"
#include "board/GomokeInfo.h"
#include "board/GomokuLevelTile.h"
#include "media/ObjectPool.h"

namespace qipan {
namespace {

using test::BoardTable;

// A template with no pool yet counts as 0, the same as a pool whose pieces are all in use. Tests
// that must tell the two apart call FindPool themselves.
std::size_t IdleOf(const GameData::TemplateRef& perfab) {
    const ObjectPool* pool = GamePools::Instance()->FindPool(*perfab);
    return pool != nullptr ? pool->IdleCount() : 0;
}

TEST(BoardCells, GomokuCellsPlaceAndReplaceStonesFromThePool) {
    BoardTable table;
    table.ChooseGame(GameType::Gomoku);
    LevelTile* cell = table.Cell(3, 4);
    ASSERT_NE(dynamic_cast<GomokuLevelTile*>(cell), nullptr);
    const auto& pieces = GameData::Instance()->BlockTileItem;
    ASSERT_EQ(pieces.size(), 4U);
    EXPECT_EQ(pieces[0], nullptr);

    // Clearing an empty cell makes nothing.
    cell->SetInfo(nullptr);
    EXPECT_FALSE(cell->mBlockTile);
    EXPECT_EQ(GamePools::Instance()->FindPool(*pieces[1]), nullptr);

    cell->SetInfo(std::make_shared<ChessInfo>(ChessType::White));
    // The plain pointer is kept because a replaced stone is switched off and pooled, so the same
    // object is looked at again below.
    BlockTile* white = cell->mBlockTile.Get();
    ASSERT_NE(white, nullptr);
    EXPECT_TRUE(white->GetObject().ActiveSelf());
    // Stones hang under one shared parent, not under their cell, so position and scale have to
    // come from the cell's mMapData.
    EXPECT_EQ(white->GetObject().Parent(), GameData::Instance()->BlockTileParent.Get());
    EXPECT_EQ(white->GetTransform().LocalPosition(), cell->mMapData.pos);
    EXPECT_EQ(white->GetTransform().LocalScale(), cell->mMapData.size);
    EXPECT_EQ(white->Info()->type, ChessType::White);
    EXPECT_FALSE(cell->isNull());

    // A black stone replaces it; the white one goes back to its pool.
    cell->SetInfo(std::make_shared<GomokeInfo>(ChessType::Black, ChessType::Black));
    EXPECT_EQ(IdleOf(pieces[2]), 1U);
    EXPECT_FALSE(white->GetObject().ActiveSelf());
    ASSERT_TRUE(cell->mBlockTile);
    EXPECT_EQ(cell->mBlockTile->Info()->type, ChessType::Black);

    // The five-in-a-row highlight.
    BlockTile* black = cell->mBlockTile.Get();
    platform::Object* hit = black->GetObject().Find("hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit->ActiveSelf());
    black->IsFive(true);
    EXPECT_TRUE(hit->ActiveSelf());
    black->IsFive(false);
    EXPECT_FALSE(hit->ActiveSelf());

    // A returned stone is used again by the next cell.
    cell->SetInfo(nullptr);
    table.Cell(5, 5)->SetInfo(std::make_shared<ChessInfo>(ChessType::Black));
    // The same pointer shows reuse: the stone returned by cell 3,4 now stands on cell 5,5.
    EXPECT_EQ(table.Cell(5, 5)->mBlockTile.Get(), black);
}

TEST(BoardCells, ChineseChessPiecesComeFromTheirCodesEntry) {
    BoardTable table;
    table.ChooseGame(GameType::CnChess);
    const auto& pieces = GameData::Instance()->BlockTileItem;
    // Slot 7 is empty and has seven slots on either side; the checks below find R_Shuai at 0 and
    // B_Shuai at 8.
    ASSERT_EQ(pieces.size(), 15U);
    EXPECT_EQ(pieces[7], nullptr);
    auto* cell = dynamic_cast<CnChessLevelTile*>(table.Cell(4, 0));
    ASSERT_NE(cell, nullptr);

    cell->SetInfo(std::make_shared<CnChessInfo>(ChessType::Black, EChessType::B_Shuai));
    ASSERT_TRUE(cell->mBlockTile);
    EXPECT_NE(GamePools::Instance()->FindPool(*pieces[8]), nullptr);
    EXPECT_EQ(cell->mBlockTile->GetObject().Name(), "B_Shuai");
    EXPECT_TRUE(cell->mMapTileBg->chessShadow()->ActiveSelf());

    // The side stays Black while the code turns red: the template follows the EChessType, not the
    // ChessType.
    cell->SetInfo(std::make_shared<CnChessInfo>(ChessType::Black, EChessType::R_Shuai));
    EXPECT_EQ(IdleOf(pieces[8]), 1U);
    EXPECT_NE(GamePools::Instance()->FindPool(*pieces[0]), nullptr);
    EXPECT_EQ(cell->mBlockTile->GetObject().Name(), "R_Shuai");

    // A plain description clears a Chinese chess cell; the shadow stays.
    cell->SetInfo(std::make_shared<ChessInfo>(ChessType::Black));
    EXPECT_FALSE(cell->mBlockTile);
    // The cell counts as empty although its description was not null, since a plain ChessInfo
    // carries no piece code.
    EXPECT_TRUE(cell->isNull());
    EXPECT_TRUE(cell->mMapTileBg->chessShadow()->ActiveSelf());
}

TEST(BoardCells, LiftingTwiceGrowsOnlyToTheSameScale) {
    BoardTable table;
    table.ChooseGame(GameType::CnChess);
    LevelTile* cell = table.Cell(0, 9);
    cell->SetInfo(std::make_shared<CnChessInfo>(ChessType::White, EChessType::R_Che));
    BlockTile* piece = cell->mBlockTile.Get();
    const platform::Vector3 rest = piece->GetTransform().LocalScale();
    platform::Object* shadowUp = piece->GetObject().Find("shadowUp");
    ASSERT_NE(shadowUp, nullptr);

    piece->CnChessUp(true);
    EXPECT_TRUE(shadowUp->ActiveSelf());
    table.Settle(0.25);
    // The second lift must still grow from the resting scale. With a rest of 1.0, growing from an
    // already lifted 1.1 would end at 1.21 instead of 1.1.
    piece->CnChessUp(true);
    table.Settle(0.6);
    EXPECT_EQ(piece->defScare, rest);
    EXPECT_NEAR(piece->GetTransform().LocalScale().x, rest.x * 1.1F, 1e-4);
    EXPECT_NEAR(piece->GetTransform().LocalScale().y, rest.y * 1.1F, 1e-4);

    piece->CnChessUp(false);
    EXPECT_FALSE(shadowUp->ActiveSelf());
    table.Settle(0.05);
    EXPECT_GT(piece->GetTransform().LocalScale().x, rest.x);  // still on its way down
    // The two waits add up to 0.15, by which time the piece must be back at rest.
    table.Settle(0.1);
    EXPECT_NEAR(piece->GetTransform().LocalScale().x, rest.x, 1e-4);
}

TEST(BoardCells, TheCellBackgroundShowsItsMarkers) {
    BoardTable table;
    table.ChooseGame(GameType::CnChess);
    LevelTile* cell = table.Cell(2, 2);
    MapBGItem& bg = *cell->mMapTileBg;
    // Each pair holds a setter and the getter of the object it switches. The braced list needs all
    // pairs to be of one type, so a marker with other signatures cannot simply be added.
    for (auto [set, part] : {std::pair{&MapBGItem::SetLastPoint, &MapBGItem::lastPoint},
                             std::pair{&MapBGItem::SetLegalPoint, &MapBGItem::legalPoint},
                             std::pair{&MapBGItem::SetShadow, &MapBGItem::chessShadow},
                             std::pair{&MapBGItem::ChooseState, &MapBGItem::obj_Choose}}) {
        platform::Object* marker = (bg.*part)();
        ASSERT_NE(marker, nullptr);
        (bg.*set)(true);
        EXPECT_TRUE(marker->ActiveSelf());
        (bg.*set)(false);
        EXPECT_FALSE(marker->ActiveSelf());
    }
    // SetValue hides the markers but keeps the shadow.
    bg.SetLastPoint(true);
    // Both are on before SetValue, so the checks can tell what it hides from what it leaves.
    bg.SetShadow(true);
    bg.SetValue(cell->mMapData);
    EXPECT_FALSE(bg.lastPoint()->ActiveSelf());
    EXPECT_TRUE(bg.chessShadow()->ActiveSelf());
    // The background fades out and in.
    bg.DoBlockOut(0.2F);
    // The wait is longer than the 0.2 fade, so the final alpha is read.
    table.Settle(0.3);
    EXPECT_NEAR(bg.Img_bg()->Alpha(), 0.0F, 1e-4);
    bg.DoBlockIn(0.2F);
    table.Settle(0.3);
    EXPECT_NEAR(bg.Img_bg()->Alpha(), 1.0F, 1e-4);
}

TEST(BoardCells, ClearingMarkersLowersPiecesAndShowsTheirShadows) {
    BoardTable table;
    table.ChooseGame(GameType::CnChess);
    table.logic->GameType(GameType::CnChess);
    LevelTile* cell = table.Cell(1, 7);
    cell->SetInfo(std::make_shared<CnChessInfo>(ChessType::White, EChessType::R_Pao));
    cell->mBlockTile->CnChessUp(true);
    // Placing a piece switches the shadow on, so it is put out here to let the later check see it
    // come back.
    cell->mMapTileBg->SetShadow(false);
    cell->mMapTileBg->SetLegalPoint(true);
    // With false only the legal-move marker goes and the piece stays lifted; true also lowers it
    // and shows its shadow.
    table.Board().ClearLegalPoint(false);
    EXPECT_FALSE(cell->mMapTileBg->legalPoint()->ActiveSelf());
    EXPECT_TRUE(cell->mBlockTile->GetObject().Find("shadowUp")->ActiveSelf());
    table.Board().ClearLegalPoint(true);
    EXPECT_FALSE(cell->mBlockTile->GetObject().Find("shadowUp")->ActiveSelf());
    EXPECT_TRUE(cell->mMapTileBg->chessShadow()->ActiveSelf());
    // The shadow goes out even though the piece still stands on the cell.
    table.Board().ClearShadow();
    EXPECT_FALSE(cell->mMapTileBg->chessShadow()->ActiveSelf());
}

}  // namespace
}  // namespace qipan
