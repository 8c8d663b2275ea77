// GomokuRules: the computer's stones and the engine hint. The engine call
// runs as a Loom job; its result comes back through the main-thread queue,
// and only while the game it was started for is still the current one.
#include <string>

#include "board/LevelTile.h"
#include "game/GameLogic.h"
#include "game/GomokuRules.h"
#include "platform/log/Logger.h"

namespace qipan {

void GomokuRules::PutChessByAI() {
    std::shared_ptr<CommonAIEngine::AIInterface> engine = Game().aI;
    if (engine == nullptr) {
        return;
    }
    RunSearch(
        "the computer's stone", [engine] { return engine->PluginGetBest(1); },
        [this](std::int32_t v) { ComputerStoneArrived(v); });
}

void GomokuRules::ComputerStoneArrived(std::int32_t v) {
    Game().gameState = GameStage::Wait;
    AfterResultPause("the computer's stone", [this, v] {
        const Point point = GameLogic::DecodeGomokuPoint(v);
        platform::Log::Info("AI下棋位置：" + std::to_string(v) + "," + std::to_string(point.x) +
                            "," + std::to_string(point.y));
        Game().gameState = GameStage::During;
        PutChess(point);
    });
}

void GomokuRules::TipChessByAI(CellAction action) {
    std::shared_ptr<CommonAIEngine::AIInterface> engine = Game().aI;
    if (engine == nullptr) {
        return;
    }
    // One search at a time: the engine is not shared between two.
    if (Searching()) {
        ShowWaitHint();
        return;
    }
    Game().gameState = GameStage::Wait;
    RunSearch(
        "the hint", [engine] { return engine->PluginGetBest(0); },
        [this, action = std::move(action)](std::int32_t v) {
            if (!action) {
                return;
            }
            const Point point = GameLogic::DecodeGomokuPoint(v);
            platform::Log::Info("提示位置：" + std::to_string(v) + "," + std::to_string(point.x) +
                                "," + std::to_string(point.y));
            LevelTile* cell = CellAt(point);
            if (cell == nullptr) {
                // The stage stays Wait until the next game start.
                ShowWaitHint();
                return;
            }
            Game().gameState = GameStage::During;
            action(&cell->GetObject());
        });
}

}  // namespace qipan
