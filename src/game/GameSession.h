// GameSession: the state of the game being played that both games share:
// the mode, the engine wrapper, the player's colour and the side to move,
// the strength or level id, the cells placed so far and the stage. GameLogic
// owns it and lends it to the rules object of the game in play; no other
// code writes it.
// Threads: the stage is atomic (a worker's result may read it); the rest is
// main-thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/frame/ChessType.h"
#include "app/frame/GameModel.h"
#include "app/frame/GameStage.h"
#include "engines/AIInterface.h"
#include "platform/core/WeakRef.h"

namespace qipan {

class LevelTile;

struct GameSession {
    GameModel mGameModel = GameModel::AI;
    std::shared_ptr<CommonAIEngine::AIInterface> aI;
    ChessType mPlayerChess = ChessType::White;
    ChessType mChessTurn = ChessType::Watch;
    // AI mode: the engine strength 1..8; level mode: the level id.
    std::uint32_t mModelLevelIndex = 0;
    // Gomoku: the stones of this game in placing order (layout stones
    // first); Chinese chess: the cells holding pieces after the last redraw.
    std::vector<platform::WeakRef<LevelTile>> PutChessList;
    std::atomic<GameStage> gameState{GameStage::Ready};
    // AI mode: the player takes Black.
    bool playerBlack = false;
};

}  // namespace qipan
