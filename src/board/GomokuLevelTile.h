// GomokuLevelTile: a Gomoku cell. Its stone (or forbidden-point marker)
// comes from the piece template of the description's colour; its pointer
// events go to the input (press, drag, release).
#pragma once

#include "board/LevelTile.h"

namespace qipan {

class GomokuLevelTile : public platform::Cloneable<GomokuLevelTile, LevelTile> {
public:
    GomokuLevelTile() = default;
    GomokuLevelTile(const GomokuLevelTile&) = default;

    void SetIndex(std::int32_t index) override { mIndex(index); }
    void SetMapData(const MapData& data) override;
    void SetInfo(std::shared_ptr<ChessInfo> info) override;
    void OnDraw() override {}
    bool isNull() override;
    void OnPointerDown(const platform::PointerEvent& event) override;
    void OnPointerUp(const platform::PointerEvent& event) override;
    void OnDrag(const platform::PointerEvent& event) override;
};

}  // namespace qipan
