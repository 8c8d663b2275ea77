// C entry points of libGomoku.so. The library holds one engine; every entry
// checks its arguments and ignores (or answers -1 to) anything out of range.
// With QIPAN_ENGINE_SEED set, the engine's random choices start again from
// that seed when it is made and at every Init and ReStart, so the same game
// plays out the same way.
#include <memory>

#include "common/EngineSeed.h"
#include "gomoku/core/Engine.h"

#define QIPAN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void SeedFromEnvironment(qipan::gomoku::Engine& engine) {
    if (const auto seed = qipan::engines::EngineSeedFromEnvironment("Gomoku engine")) {
        engine.SetSeed(*seed);
    }
}

std::unique_ptr<qipan::gomoku::Engine> MakeEngine() {
    auto engine = std::make_unique<qipan::gomoku::Engine>();
    SeedFromEnvironment(*engine);
    return engine;
}

qipan::gomoku::Engine& TheEngine() {
    static const std::unique_ptr<qipan::gomoku::Engine> engine = MakeEngine();
    return *engine;
}

bool IsFlag(int value) {
    return value == 0 || value == 1;
}

}  // namespace

QIPAN_EXPORT void Init() {
    TheEngine().Init();
    SeedFromEnvironment(TheEngine());
}
QIPAN_EXPORT void Start(int size) {
    TheEngine().Start(size);
}
QIPAN_EXPORT void SetLevel(int deep) {
    TheEngine().SetLevel(deep);
}
QIPAN_EXPORT void ReStart() {
    TheEngine().ReStart();
    SeedFromEnvironment(TheEngine());
}
QIPAN_EXPORT void Turn(int x, int y) {
    TheEngine().Turn(x, y);
}
QIPAN_EXPORT void TurnUndo() {
    TheEngine().TurnUndo();
}

QIPAN_EXPORT int ReverseChessType(int chessType) {
    if (chessType == qipan::gomoku::kBlack) {
        return qipan::gomoku::kWhite;
    }
    if (chessType == qipan::gomoku::kWhite) {
        return qipan::gomoku::kBlack;
    }
    return -1;
}

QIPAN_EXPORT int GetBest(int isPlayer) {
    if (!IsFlag(isPlayer)) {
        return -1;
    }
    return TheEngine().GetBest(isPlayer == 1);
}

QIPAN_EXPORT void ThinkMaxTime(int time) {
    TheEngine().SetThinkMaxTime(time);
}
QIPAN_EXPORT const char* GetLog() {
    return TheEngine().Log();
}
QIPAN_EXPORT int GetVcfNode() {
    return static_cast<int>(TheEngine().VcfNodes());
}
QIPAN_EXPORT int GetVctNode() {
    return static_cast<int>(TheEngine().VctNodes());
}
QIPAN_EXPORT int GetRootCand() {
    return TheEngine().RootCandidates();
}
QIPAN_EXPORT int GetSearched() {
    return static_cast<int>(TheEngine().Searched());
}

QIPAN_EXPORT void SetForbiden(int isForbiden) {
    if (IsFlag(isForbiden)) {
        TheEngine().SetForbidden(isForbiden == 1);
    }
}
QIPAN_EXPORT int GetForbidenCount() {
    return TheEngine().ForbiddenCount();
}
QIPAN_EXPORT int GetForbidenPos(int index) {
    return TheEngine().ForbiddenPos(index);
}

QIPAN_EXPORT void IsLevel(int isLevel) {
    if (IsFlag(isLevel)) {
        TheEngine().SetLevelMode(isLevel == 1);
    }
}
QIPAN_EXPORT void SetPlayerChess(int chessType) {
    TheEngine().SetPlayerColor(chessType);
}

// Solver access for libgomokudll.so, which serves the solver entries on this
// library's engine.
QIPAN_EXPORT int QipanGomokuRoadStep() {
    return TheEngine().RoadStep();
}
QIPAN_EXPORT int QipanGomokuLevelBest(int step) {
    return TheEngine().LevelBest(step);
}
