// GomokuInterface: the Gomoku engine wrapper. Every operation forwards its
// arguments unchanged to the entry of the same name in library "Gomoku"
// (libGomoku.so), except GetRoadStep and GetLevelBest, which library
// "gomokudll" serves. Bools go as 0 or 1, a ChessType as its value.
#pragma once

#include "engines/AIInterface.h"
#include "engines/EngineBinding.h"

namespace qipan::GomokuAIEngine {

class GomokuInterface : public CommonAIEngine::AIInterface {
public:
    static constexpr const char* kLibrary = "Gomoku";
    static constexpr const char* kSolverLibrary = "gomokudll";

    GomokuInterface() = default;
    explicit GomokuInterface(const EngineBinding& binding) : binding_(binding) {}

    void PluginInit() override;
    void PluginStart(std::int32_t size) override;
    // Logs "设置AI等级：" and the level first.
    void PluginSetLevel(std::int32_t deep) override;
    void PluginReStart() override;
    void PluginTurn(std::int32_t x, std::int32_t y) override;
    void PluginTurnUndo() override;
    std::int32_t PluginReverseChessType(ChessType type) override;
    std::int32_t PluginGetBest(std::int32_t isPlayer) override;
    void PluginThinkMaxTime(std::int32_t time) override;
    // Logs "是否是禁手：" and True or False first.
    void PluginSetForbiden(bool isForbiden) override;
    std::int32_t PluginGetForbidenCount() override;
    std::int32_t PluginGetForbidenPos(std::int32_t index) override;
    void PluginIsLevel(bool isLevel) override;
    void PluginSetPlayerChess(ChessType type) override;
    std::int32_t PluginGetRoadStep() override;
    std::int32_t PluginGetLevelBest(std::int32_t step) override;

private:
    template <typename Signature>
    Signature* Entry(const char* entry) const {
        return binding_.Entry<Signature>(kLibrary, entry);
    }

    EngineBinding binding_;
};

}  // namespace qipan::GomokuAIEngine
