// CnChessRules: a saved game played back onto the board just started. Each
// move goes to the engine as the two taps of a player (the piece, then its
// destination), so the engine keeps the whole line for its take-back and
// its repetition rules.
#include <string>

#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "engines/ChineseChessInterface.h"
#include "game/CnChessRules.h"
#include "game/GameLogic.h"
#include "platform/log/Logger.h"

namespace qipan {

using ChineseChessAIEngine::ChineseChessInterface;

std::size_t CnChessRules::Replay(const std::vector<SavedMove>& moves) {
    GameSession& g = Game();
    ChineseChessInterface* engine = Engine();
    if (engine == nullptr) {
        return 0;
    }
    std::size_t played = 0;
    for (const SavedMove& move : moves) {
        // A game that has ended takes no more moves.
        if (engine->PluginGetMessageType() != 0) {
            break;
        }
        engine->PluginClickChess((move.a & 15) - 3, (move.a >> 4) - 3);
        engine->PluginClickChess((move.b & 15) - 3, (move.b >> 4) - 3);
        GetLastPointPath();
        const bool moved = engine->PliginCanMove() == 1 && lastPoint_.size() >= 2 &&
                           lastPoint_[0] == move.a && lastPoint_[1] == move.b;
        if (!moved) {
            platform::Log::Warning("Saved Chinese chess game: move " + std::to_string(played + 1) +
                                   " is not legal here; the game goes on from the move before");
            break;
        }
        if (g.mChessTurn == g.mPlayerChess) {
            ++playerStep_;
        }
        g.mChessTurn = Other(g.mChessTurn);
        ++played;
        // The move list follows the moves played back.
        TrackMove();
    }
    if (played == 0) {
        return 0;
    }
    // The board is drawn again from the engine's squares.
    ChessOperateManager& input = *ChessOperateManager::Instance();
    GameDrawManager& board = *GameDrawManager::Instance();
    input.chooseChess = nullptr;
    board.DrawBG(Type());
    input.ClearData();
    g.PutChessList.clear();
    CnChessDrawBorder();
    CreateLastPoint();
    // The check mark, the taken pieces and the side to move as the game
    // stands.
    BoardChanged(false);
    return played;
}

}  // namespace qipan
