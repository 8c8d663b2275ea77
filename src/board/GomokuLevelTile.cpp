/*
 * Joins a Gomoku cell to its background, its stone and the input. The geometry given to SetMapData
 * is kept and handed to a piece when it is placed, so it has to come before SetInfo. The pointer
 * handlers pass their events to ChessOperateManager.
 */
#include "board/GomokuLevelTile.h"

#include "board/ChessOperateManager.h"

namespace qipan {

void GomokuLevelTile::SetMapData(const MapData& data) {
    mMapData = data;
    if (MapBGItem* bg = mMapTileBg.Get()) {
        bg->SetValue(data);
    }
}

// The old piece goes back first, so the cell holds at most one and a null info empties it.
void GomokuLevelTile::SetInfo(std::shared_ptr<ChessInfo> info) {
    ReleasePiece();
    if (info == nullptr) {
        return;
    }
    const auto entry = static_cast<std::size_t>(info->type);
    if (BlockTile* piece = SpawnPiece(entry)) {
        mBlockTile = piece;
        piece->SetData(std::move(info), mMapData, GameType::Gomoku);
    }
}

bool GomokuLevelTile::isNull() {
    const BlockTile* piece = mBlockTile.Get();
    return piece == nullptr || piece->Info() == nullptr;
}

void GomokuLevelTile::OnPointerDown(const platform::PointerEvent& event) {
    if (ChessOperateManager* input = ChessOperateManager::Instance()) {
        input->TrackPointer(event);
        input->OnPointerDown(this);
    }
}

void GomokuLevelTile::OnPointerUp(const platform::PointerEvent& event) {
    if (ChessOperateManager* input = ChessOperateManager::Instance()) {
        input->TrackPointer(event);
        input->OnPointerUp(this);
    }
}

void GomokuLevelTile::OnDrag(const platform::PointerEvent& event) {
    if (ChessOperateManager* input = ChessOperateManager::Instance()) {
        // The input's OnDrag takes no argument, so the event reaches it only through TrackPointer.
        input->TrackPointer(event);
        input->OnDrag();
    }
}

}  // namespace qipan
