// CnChessLevelTile: a Chinese chess cell. Its piece comes from template
// entry code - 8 of a CnChessInfo; any other description clears the cell.
// Presses and releases go to the input as taps, drags as piece drags.
#pragma once

#include "board/LevelTile.h"

namespace qipan {

class CnChessLevelTile : public platform::Cloneable<CnChessLevelTile, LevelTile> {
public:
    CnChessLevelTile() = default;
    CnChessLevelTile(const CnChessLevelTile&) = default;

    void SetIndex(std::int32_t index) override { mIndex(index); }
    void SetMapData(const MapData& data) override;
    void SetInfo(std::shared_ptr<ChessInfo> info) override;
    void OnDraw() override {}
    bool isNull() override;
    void OnPointerDown(const platform::PointerEvent& event) override;
    void OnPointerUp(const platform::PointerEvent& event) override;
    // A drag of the pressed piece (the whole gesture reaches the pressed cell).
    void OnDrag(const platform::PointerEvent& event) override;
};

}  // namespace qipan
