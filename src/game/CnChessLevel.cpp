// CnChessRules: puzzle levels. The level start from its layout, the replay
// of its solution and the stars of a won level.
#include <algorithm>
#include <string>

#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/Scheduler.h"
#include "board/GameDrawManager.h"
#include "engines/ChineseChessInterface.h"
#include "game/CnChessRules.h"
#include "game/GameLogic.h"
#include "game/LevelTables.h"
#include "media/CommonFunction.h"
#include "platform/log/Logger.h"

namespace qipan {

using ChineseChessAIEngine::ChineseChessInterface;

void CnChessRules::StartCnChessLevel() {
    GameSession& g = Game();
    const std::uint32_t id = g.mModelLevelIndex;
    if (!LevelTables::HasLevelRow(id)) {
        platform::Log::Warning("GameLogic: no level row " + std::to_string(id) +
                               "; the board shows the engine's position");
        return;
    }
    const auto layout = CommonFunction::LoadChessMapData(id / 10000, id % 10000, Type()).cnChess;
    if (layout == nullptr) {
        return;
    }
    ChineseChessInterface& engine = *Engine();
    engine.PluginSetLevel(static_cast<std::int32_t>(layout->AILevelID));
    engine.PluginSetLoadLevelState(0);
    for (const char c : layout->chessFen) {
        engine.PluginLoadLevel(static_cast<unsigned char>(c));
    }
    engine.PluginSetLoadLevelState(1);
    g.mPlayerChess = layout->PlayerType;
    g.mChessTurn = layout->PlayerType;
    engine.PluginStart(static_cast<std::int32_t>(layout->PlayerType) - 1);
}

void CnChessRules::TipCnChessInLevel() {
    const std::uint32_t id = Game().mModelLevelIndex;
    ChineseChessInterface* engine = Engine();
    if (!LevelTables::HasLevelRow(id) || engine == nullptr) {
        return;
    }
    MessageCenter::Instance().SendNotification(MessageID::UI_GAME_BTN_HINT, {false});
    autoPlay_ = true;
    const auto layout = CommonFunction::LoadChessMapData(id / 10000, id % 10000, Type()).cnChess;
    if (layout == nullptr || layout->tipsData.empty()) {
        return;
    }
    if (cnChessTipsCount_ < kMovedByHand + 1) {
        return;  // the player has moved by hand: the replay is over
    }
    // The cursor never stands before the start of the line, whatever the
    // take-backs did to it.
    cnChessTipsCount_ = std::max(cnChessTipsCount_, -1);
    lastPoint_.clear();
    const auto entries = static_cast<std::int32_t>(layout->tipsData.size());
    if (cnChessTipsCount_ + 2 >= entries) {
        return;  // played out (or no whole pair left)
    }
    for (int i = 0; i < 2; ++i) {
        ++cnChessTipsCount_;
        const Point p = layout->tipsData[static_cast<std::size_t>(cnChessTipsCount_)];
        lastPoint_.push_back(GameLogic::MapIndexToCnBorderIndex(p.x, p.y));
        engine->PluginClickChess(p.x, p.y);
    }
    lastPoint_.push_back(0);
    GameDrawManager::Instance()->CnAIMoveChess(lastPoint_);
    Scheduler::Instance().AddTimer(2.0, true, OnScheduler(&Logic(), &GameLogic::TipCnChessInLevel));
}

std::int32_t CnChessRules::LevelStars(std::int32_t time, std::int32_t step) const {
    // A Chinese chess layout has no thresholds of its own: the solution's
    // length in the player's moves and 30 s plus 15 s a move stand for them.
    const std::uint32_t id = Game().mModelLevelIndex;
    const auto layout = CommonFunction::LoadChessMapData(id / 10000, id % 10000, Type()).cnChess;
    if (layout == nullptr) {
        return 1;
    }
    const auto moves = static_cast<std::int32_t>((layout->tipsData.size() / 2 + 1) / 2);
    return LevelTables::Stars(time, step, 30 + 15 * moves, moves);
}

}  // namespace qipan
