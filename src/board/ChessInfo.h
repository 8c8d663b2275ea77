// ChessInfo: what stands on a cell. Gomoku: `type` is the stone's colour
// (Black, White) or Forbiden for a forbidden-point marker, and selects the
// piece template. Chinese chess: the side to move when the piece was placed
// (the views do not read it; CnChessInfo carries the piece code).
#pragma once

#include "app/frame/ChessType.h"

namespace qipan {

class ChessInfo {
public:
    ChessInfo() = default;
    explicit ChessInfo(ChessType chessType) : type(chessType) {}
    ChessInfo(const ChessInfo&) = default;
    ChessInfo& operator=(const ChessInfo&) = default;
    virtual ~ChessInfo() = default;

    ChessType type = ChessType::Watch;
};

}  // namespace qipan
