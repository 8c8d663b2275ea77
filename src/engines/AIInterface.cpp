/*
 * Chooses the engine wrapper for a game type; the one-argument form builds a default
 * EngineBinding, which points at the process registry, and passes it on.
 */
#include "engines/AIInterface.h"

#include "engines/ChineseChessInterface.h"
#include "engines/EngineBinding.h"
#include "engines/GomokuInterface.h"

namespace qipan::CommonAIEngine {

std::shared_ptr<AIInterface> AIInterface::CreatePlugin(GameType type) {
    return CreatePlugin(type, EngineBinding());
}

std::shared_ptr<AIInterface> AIInterface::CreatePlugin(GameType type,
                                                       const EngineBinding& binding) {
    switch (type) {
        case GameType::CnChess:
            return std::make_shared<ChineseChessAIEngine::ChineseChessInterface>(binding);
        case GameType::Gomoku:
            return std::make_shared<GomokuAIEngine::GomokuInterface>(binding);
        case GameType::Null:
            break;
    }
    // Null ends here, so the caller gets an empty pointer and has to test it before use, as
    // GameLogic::StartGameNow does.
    return nullptr;
}

}  // namespace qipan::CommonAIEngine
