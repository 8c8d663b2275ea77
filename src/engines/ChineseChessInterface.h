// ChineseChessInterface: the Chinese chess engine wrapper. Every operation
// forwards its arguments unchanged to the entry of the same name in library
// "XqEngine" (libXqEngine.so): PliginCanMove to CanMove,
// PluginGetPossivlyMove to GetPossiblyMove, PluginFenByIndex to GetFenByIndex;
// CheckBishopPoint is served by library "xqengine". Bools go as 0 or 1, a
// ChessType as its value. Squares are numbered on the engine's 16 x 16 grid.
#pragma once

#include "engines/AIInterface.h"
#include "engines/EngineBinding.h"

namespace qipan::ChineseChessAIEngine {

class ChineseChessInterface : public CommonAIEngine::AIInterface {
public:
    static constexpr const char* kLibrary = "XqEngine";
    static constexpr const char* kBishopLibrary = "xqengine";

    ChineseChessInterface() = default;
    explicit ChineseChessInterface(const EngineBinding& binding) : binding_(binding) {}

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

    // End code after a move: 0 play on, 1..8 the game is over.
    std::int32_t PluginGetMessageType();
    // A tap on board point (x, y): selects, or plays the selected piece.
    void PluginClickChess(std::int32_t x, std::int32_t y);
    // 0 or the piece code on square `index` (0..255).
    std::int32_t PluginGetSquares(std::int32_t index);
    // The selected square, 0 for none.
    std::int32_t PluginGetSelected();
    // 1 when the last tap played a move.
    std::int32_t PliginCanMove();
    // Prepares the last move for PluginGetLastPointByIndex.
    void PluginGetLastPoint();
    // 0: source square of the last move (0 for none), 1: destination, 2: stored value.
    std::int32_t PluginGetLastPointByIndex(std::int32_t index);
    // Searches and plays the move of the side to move (worker thread).
    void PluginTurnByComputer();
    void PluginSetLoadLevelState(std::int32_t state);
    void PluginLoadLevel(std::int32_t fenChild);
    // Legal destinations of the selection: their count, then each square.
    std::int32_t PluginGetPossivlyMove();
    std::int32_t PluginGetPossiblyMoveByindex(std::int32_t x);
    // The position as FEN text, one character code per index.
    std::int32_t PluginGetFenLength();
    std::int32_t PluginFenByIndex(std::int32_t x);
    std::int32_t PluginCheckBishopPoint();

private:
    template <typename Signature>
    Signature* Entry(const char* entry) const {
        return binding_.Entry<Signature>(kLibrary, entry);
    }

    EngineBinding binding_;
};

}  // namespace qipan::ChineseChessAIEngine
