/*
 * Supplies the piece handling for the cell classes: SpawnPiece takes a piece view from the pool
 * and ReleasePiece gives it back. SpawnPiece does not store its result; the caller puts it in
 * mBlockTile, where ReleasePiece looks for it.
 */
#include "board/LevelTile.h"

#include "app/frame/GameData.h"
#include "media/GamePools.h"
#include "platform/log/Logger.h"

namespace qipan {

void LevelTile::Init() {
    mMapTileBg = GetObject().GetComponent<MapBGItem>();
}

void LevelTile::ReleasePiece() {
    if (BlockTile* piece = mBlockTile.Get()) {
        if (GamePools* pools = GamePools::Instance()) {
            pools->Despawn(piece->GetObject());
        }
    }
    // The handle is cleared even when the view or the pools are already gone.
    mBlockTile.Reset();
}

BlockTile* LevelTile::SpawnPiece(std::size_t entry) {
    GameData* data = GameData::Instance();
    GamePools* pools = GamePools::Instance();
    if (data == nullptr || pools == nullptr) {
        return nullptr;
    }
    if (entry >= data->BlockTileItem.size() || data->BlockTileItem[entry] == nullptr) {
        platform::Log::Error("Board: no piece template for entry " + std::to_string(entry));
        return nullptr;
    }
    platform::Object* object =
        pools->Spawn(*data->BlockTileItem[entry], data->BlockTileParent.Get());
    if (object == nullptr) {
        return nullptr;
    }
    auto* piece = object->GetComponent<BlockTile>();
    if (piece == nullptr) {
        platform::Log::Error("Board: piece template " + object->Name() + " has no BlockTile");
        // Without a BlockTile the caller gets null and could not release the object, so it returns
        // to the pool here.
        pools->Despawn(*object);
    }
    return piece;
}

}  // namespace qipan
