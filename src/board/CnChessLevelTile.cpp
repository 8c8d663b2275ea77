/*
 * Turns a piece description into a pooled view on one Chinese chess point and passes pointer
 * gestures on to the input. SetMapData has to come before SetInfo, which hands the stored geometry
 * to the new view. Without an input manager the gestures go no further.
 */
#include "board/CnChessLevelTile.h"

#include "board/ChessOperateManager.h"
#include "board/CnChessInfo.h"

namespace qipan {

void CnChessLevelTile::SetMapData(const MapData& data) {
    mMapData = data;
    if (MapBGItem* bg = mMapTileBg.Get()) {
        bg->SetValue(data);
    }
}

void CnChessLevelTile::SetInfo(std::shared_ptr<ChessInfo> info) {
    // The old view goes back first, so null, a description of another kind or a code below 8
    // leaves the cell empty.
    ReleasePiece();
    const auto piece = std::dynamic_pointer_cast<CnChessInfo>(info);
    if (piece == nullptr) {
        return;
    }
    // Code 8 gives entry 0, 16 gives 8 and 22 gives 14.
    const int entry = static_cast<int>(piece->chesstype) - 8;
    if (entry < 0) {
        return;
    }
    if (BlockTile* view = SpawnPiece(static_cast<std::size_t>(entry))) {
        mBlockTile = view;
        view->SetData(piece, mMapData, GameType::CnChess);
        if (MapBGItem* bg = mMapTileBg.Get()) {
            bg->SetShadow(true);
        }
    }
}

bool CnChessLevelTile::isNull() {
    const BlockTile* piece = mBlockTile.Get();
    // A view without a description also counts as empty.
    return piece == nullptr || piece->Info() == nullptr;
}

void CnChessLevelTile::OnPointerDown(const platform::PointerEvent& event) {
    LevelTile::OnPointerDown(event);
    if (ChessOperateManager* input = ChessOperateManager::Instance()) {
        input->TrackPointer(event);
        input->OnCnPointerDown(this);
    }
}

void CnChessLevelTile::OnPointerUp(const platform::PointerEvent& event) {
    LevelTile::OnPointerUp(event);
    if (ChessOperateManager* input = ChessOperateManager::Instance()) {
        input->TrackPointer(event);
        input->OnCnPointerUp(this);
    }
}

void CnChessLevelTile::OnDrag(const platform::PointerEvent& event) {
    if (ChessOperateManager* input = ChessOperateManager::Instance()) {
        input->TrackPointer(event);
        input->OnCnDrag(this);
    }
}

}  // namespace qipan
