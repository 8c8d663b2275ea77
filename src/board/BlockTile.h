// BlockTile: the view of a stone or a Chinese chess piece, on a pooled
// object in the piece layer. The template may have a child "hit" (the
// five-in-a-row highlight of a stone) and a child "shadowUp" (the shadow of
// a lifted Chinese chess piece), and the Chinese chess marks "capture"
// (the piece can be taken by the chosen one) and "check" (this general is
// in check).
// Ownership: a component of its object; cells hold it by WeakRef and return
// its object to the pool. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "app/frame/GameType.h"
#include "board/ChessInfo.h"
#include "board/MapData.h"
#include "platform/core/Component.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Vector3.h"

namespace qipan {

class BlockTile : public platform::Cloneable<BlockTile> {
public:
    static constexpr float kLiftFactor = 1.1F;
    static constexpr float kLiftSeconds = 0.5F;
    static constexpr float kLowerSeconds = 0.1F;

    BlockTile() = default;
    BlockTile(const BlockTile&) = default;

    // What the piece is (none before SetData).
    const std::shared_ptr<ChessInfo>& Info() const { return mChessInfo; }

    // Gomoku and Chinese chess: keeps the description and the record, takes
    // the record's scale and position as local placement and shows the
    // object. Any other game type changes nothing.
    void SetData(std::shared_ptr<ChessInfo> info, const MapData& mapdata, GameType gameType);
    // Shows or hides the child "hit" when there is one.
    void IsFive(bool isFive);
    // Lifts (scale to 1.1 x the resting scale over 0.5 s, "shadowUp" shown)
    // or lowers (back over 0.1 s, "shadowUp" hidden) a piece that has a
    // "shadowUp" child; the resting scale is taken at the first lift.
    void CnChessUp(bool state);
    // Shows or hides the child "capture" when there is one.
    void SetCaptureMark(bool state);
    // Shows or hides the child "check" when there is one; `flash` blinks it
    // (kCheckFlashes times on and off, kCheckFlashSeconds each, on the
    // game clock) before it stays on.
    static constexpr int kCheckFlashes = 3;
    static constexpr double kCheckFlashSeconds = 0.2;
    void SetCheckMark(bool state, bool flash = false);

    // The record of the cell the piece stands on (or, for the floating
    // stone of the input, the cell it points at).
    MapData mMapData;
    // The resting scale, captured at the first lift; zero = not yet.
    platform::Vector3 defScare;

private:
    std::shared_ptr<ChessInfo> mChessInfo;
    // The running lift or lowering (0 when none).
    std::uint64_t scaleTween_ = 0;
    // The blinking of the check mark.
    platform::RoutineHandle checkFlash_;
};

}  // namespace qipan
