// AIInterface: the engine wrapper of the game being played. The base class
// gives every operation both games share a harmless default (nothing, or -1);
// GomokuInterface and ChineseChessInterface forward each one to the C entry
// of the same name (without "Plugin") in their engine library. The object
// holds no engine state: that lives in the library, for the whole process.
//
// Every call reaches a library on the thread it is made on; the wrappers add
// no locking. The game flow keeps the main thread away from an engine while
// a search runs on a worker.
#pragma once

#include <cstdint>
#include <memory>

#include "app/frame/ChessType.h"
#include "app/frame/GameType.h"

namespace qipan {
class EngineBinding;
}  // namespace qipan

namespace qipan::CommonAIEngine {

class AIInterface {
public:
    AIInterface() = default;
    virtual ~AIInterface() = default;
    AIInterface(const AIInterface&) = delete;
    AIInterface& operator=(const AIInterface&) = delete;

    // A new ChineseChessInterface for CnChess, a new GomokuInterface for
    // Gomoku, none for anything else. The wrappers bind through the process
    // registry, or through `binding` when one is given.
    static std::shared_ptr<AIInterface> CreatePlugin(GameType type);
    static std::shared_ptr<AIInterface> CreatePlugin(GameType type, const EngineBinding& binding);

    // The Gomoku forbidden-move rule for Black; written by the menu's rule
    // switch, read by the game flow.
    bool isForbiden = false;

    virtual void PluginInit() {}
    virtual void PluginStart(std::int32_t /*size*/) {}
    virtual void PluginSetLevel(std::int32_t /*deep*/) {}
    virtual void PluginReStart() {}
    virtual void PluginTurn(std::int32_t /*x*/, std::int32_t /*y*/) {}
    virtual void PluginTurnUndo() {}
    virtual std::int32_t PluginReverseChessType(ChessType /*type*/) { return -1; }
    virtual std::int32_t PluginGetBest(std::int32_t /*isPlayer*/) { return -1; }
    virtual void PluginThinkMaxTime(std::int32_t /*time*/) {}
    virtual void PluginSetForbiden(bool /*isForbiden*/) {}
    virtual std::int32_t PluginGetForbidenCount() { return -1; }
    virtual std::int32_t PluginGetForbidenPos(std::int32_t /*index*/) { return -1; }
    virtual void PluginIsLevel(bool /*isLevel*/) {}
    virtual void PluginSetPlayerChess(ChessType /*type*/) {}
    virtual std::int32_t PluginGetRoadStep() { return -1; }
    virtual std::int32_t PluginGetLevelBest(std::int32_t /*step*/) { return -1; }
};

}  // namespace qipan::CommonAIEngine
