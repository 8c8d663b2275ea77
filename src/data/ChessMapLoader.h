// ChessMapLoader: reads puzzle layouts from the packaged resources.
//
// A layout is a JSON record at "Levels/<chapter>/<level>" (Gomoku) or
// "CnLevels/<chapter>/<level>" (Chinese chess), decimal numbers, with the
// fields of ChessMapData or CnChessMapData by name; points are [x, y]
// pairs. A record that is not such a layout (bad JSON, a field of the wrong
// kind, a point off the board, a side that is not Black or White) is
// refused with an error line naming the path and the fault. Main thread
// only (it loads through ConfigManager's resource source).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/frame/GameType.h"
#include "data/ChessMapData.h"
#include "data/CnChessMapData.h"

namespace qipan {

// What LoadChessMapData found: at most one of the two is set.
struct ChessMapRecord {
    std::shared_ptr<const ChessMapData> gomoku;
    std::shared_ptr<const CnChessMapData> cnChess;

    bool Empty() const { return gomoku == nullptr && cnChess == nullptr; }
};

class ChessMapLoader {
public:
    // "Levels/1/3" for the third level of Gomoku chapter 1; empty for a game
    // type without layouts.
    static std::string LayoutPath(std::uint32_t index, std::uint32_t smallID, GameType gameType);

    // The layout of level `smallID` of chapter `index` as the layout type of
    // `gameType`; empty for another game type (no resource is touched) or a
    // missing or refused resource.
    static ChessMapRecord LoadChessMapData(std::uint32_t index, std::uint32_t smallID,
                                           GameType gameType);

    // Parsers of the record text; null with `error` set when refused.
    static std::shared_ptr<const ChessMapData> ParseGomoku(std::string_view text,
                                                           std::string& error);
    static std::shared_ptr<const CnChessMapData> ParseCnChess(std::string_view text,
                                                              std::string& error);
};

}  // namespace qipan
