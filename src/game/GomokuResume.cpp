// GomokuRules: a saved game played back onto the board just started.
#include <string>

#include "board/ChessInfo.h"
#include "board/LevelTile.h"
#include "game/GameLogic.h"
#include "game/GomokuRules.h"
#include "platform/log/Logger.h"

namespace qipan {

// Stones take their colours from the running turn, not from the saved moves, so the order of
// `moves` matters. Unlike PutChess, this neither records the moves, sends messages, plays sounds
// nor tests for an ending. It returns how many stones were placed, 0 without an engine.
std::size_t GomokuRules::Replay(const std::vector<SavedMove>& moves) {
    GameSession& g = Game();
    if (g.aI == nullptr) {
        return 0;
    }
    std::size_t played = 0;
    for (const SavedMove& move : moves) {
        const Point point{move.a, move.b};
        LevelTile* cell = CellAt(point);
        if (cell == nullptr || HasPiece(cell)) {
            platform::Log::Warning("Saved Gomoku game: stone " + std::to_string(played + 1) +
                                   " at " + std::to_string(point.x) + "," +
                                   std::to_string(point.y) +
                                   " is not free; the game goes on from the stone before");
            break;
        }
        const ChessType placed = g.mChessTurn;
        cell->SetInfo(std::make_shared<ChessInfo>(placed));
        g.PutChessList.emplace_back(cell);
        g.mChessTurn = Other(placed);
        g.aI->PluginTurn(point.x, point.y);
        ++played;
    }
    // One refresh after the loop is enough: the markers depend on the final position and on whose
    // turn it is then.
    if (g.aI->isForbiden) {
        UpdateForbidenChess();
    }
    NumberStones();
    return played;
}

}  // namespace qipan
