// LevelTile: the behaviour of a board cell, added at run time by the board
// (GomokuLevelTile or CnChessLevelTile) to an object made from the cell
// template, which also carries the cell background MapBGItem. It receives
// the pointer events of its cell object (the router delivers a whole
// gesture to the cell where the press began). The base does nothing.
// Ownership: a component of the cell object; others hold WeakRefs.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "board/BlockTile.h"
#include "board/ChessInfo.h"
#include "board/MapBGItem.h"
#include "board/MapData.h"
#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/events/PointerEvent.h"
#include "platform/events/PointerHandler.h"

namespace qipan {

class LevelTile : public platform::Component, public platform::PointerHandler {
public:
    ~LevelTile() override = default;

    // Finds the cell background on the same object.
    void Init();

    std::int32_t mIndex() const { return _index; }
    void mIndex(std::int32_t index) { _index = index; }

    virtual void SetIndex(std::int32_t index) { (void)index; }
    virtual void SetMapData(const MapData& data) { (void)data; }
    // The piece view for `info`; none takes the piece off.
    virtual void SetInfo(std::shared_ptr<ChessInfo> info) { (void)info; }
    virtual void OnDraw() {}
    virtual bool isNull() { return false; }
    void OnPointerDown(const platform::PointerEvent& event) override { (void)event; }
    void OnPointerUp(const platform::PointerEvent& event) override { (void)event; }
    virtual void OnPointerEnter(const platform::PointerEvent& event) { (void)event; }
    virtual void OnPointerExit(const platform::PointerEvent& event) { (void)event; }
    void OnPointerClick(const platform::PointerEvent& event) override { (void)event; }
    void OnDrag(const platform::PointerEvent& event) override { (void)event; }

    // The piece view standing on the cell (none when empty).
    platform::WeakRef<BlockTile> mBlockTile;

    // A pooled piece from template entry `entry` of the piece templates in
    // use, in the piece layer; none when there is no such template.
    static BlockTile* SpawnPiece(std::size_t entry);
    platform::WeakRef<MapBGItem> mMapTileBg;
    MapData mMapData;

protected:
    LevelTile() = default;
    LevelTile(const LevelTile& other) = default;

    // Returns the piece view's object to the pool; none afterwards.
    void ReleasePiece();

private:
    std::int32_t _index = 0;
};

}  // namespace qipan
