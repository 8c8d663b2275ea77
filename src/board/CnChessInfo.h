// CnChessInfo: a Chinese chess piece; `chesstype` is the piece code as the
// engine reports it (8..14 red, 16..22 black) and selects the template
// entry chesstype - 8.
#pragma once

#include "app/frame/EChessType.h"
#include "board/ChessInfo.h"

namespace qipan {

class CnChessInfo : public ChessInfo {
public:
    CnChessInfo() = default;
    CnChessInfo(ChessType turn, EChessType code) : ChessInfo(turn), chesstype(code) {}

    EChessType chesstype = EChessType::R_Shuai;
};

}  // namespace qipan
