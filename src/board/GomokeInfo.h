// GomokeInfo: a Gomoku stone placed from a puzzle layout; `chesstype` is the
// layout's value (the views do not read it).
#pragma once

#include "board/ChessInfo.h"

namespace qipan {

class GomokeInfo : public ChessInfo {
public:
    GomokeInfo() = default;
    GomokeInfo(ChessType turn, ChessType layoutType) : ChessInfo(turn), chesstype(layoutType) {}

    ChessType chesstype = ChessType::Watch;
};

}  // namespace qipan
