// CnChessRules: a saved game played back onto the board just started: its
// set-up start position first, when it has one, then its moves. Each move
// goes to the engine as the two taps of a player (the piece, then its
// destination), so the engine keeps the whole line for its take-back and
// its repetition rules.
#include <optional>
#include <string>

#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "engines/ChineseChessInterface.h"
#include "game/CnChessRules.h"
#include "game/GameLogic.h"
#include "game/notation/XqPosition.h"
#include "platform/log/Logger.h"

namespace qipan {

using ChineseChessAIEngine::ChineseChessInterface;

bool CnChessRules::LoadStart(std::string_view fen) {
    GameSession& g = Game();
    ChineseChessInterface* engine = Engine();
    std::string problem;
    const std::optional<notation::XqPosition> position =
        notation::XqPosition::FromFen(fen, &problem);
    if (engine == nullptr || !position) {
        platform::Log::Warning("GameLogic: the start position \"" +
                               std::string(fen.substr(0, 100)) + "\" is not one (" + problem + ")");
        return false;
    }
    // As a puzzle's layout: the engine begins again at the strength and
    // with the colours of this game, from the position.
    const bool computer = g.mGameModel == GameModel::AI;
    engine->PluginInit();
    engine->PluginSetLevel(
        computer ? static_cast<std::int32_t>(g.mModelLevelIndex != 0 ? g.mModelLevelIndex : 1) : 8);
    engine->PluginSetLoadLevelState(0);
    for (const char c : fen) {
        engine->PluginLoadLevel(static_cast<unsigned char>(c));
    }
    engine->PluginSetLoadLevelState(1);
    engine->PluginStart(computer ? static_cast<std::int32_t>(g.mPlayerChess) - 1 : 0);
    ChessOperateManager& input = *ChessOperateManager::Instance();
    input.chooseChess = nullptr;
    GameDrawManager::Instance()->DrawBG(Type());
    input.ClearData();
    g.PutChessList.clear();
    CnChessDrawBorder();
    TrackStart();
    BeginAids();
    const std::optional<notation::XqPosition> held = EnginePosition();
    g.mChessTurn =
        position->SideToMove() == notation::XqSide::Red ? ChessType::Black : ChessType::White;
    if (!held || !held->SamePlace(*position)) {
        platform::Log::Warning("GameLogic: the engine did not take the start position \"" +
                               std::string(fen.substr(0, 100)) + "\"");
        return false;
    }
    // The record keeps the move number the position was set up at.
    TrackStartAt(*position);
    return true;
}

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
