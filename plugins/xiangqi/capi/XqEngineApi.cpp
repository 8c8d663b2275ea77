// libXqEngine: the C entry points of the Chinese chess engine, bound by
// name by the game. One engine object serves the whole process. The
// entries that only the Gomoku engine gives meaning to answer harmlessly.
// With QIPAN_ENGINE_SEED set, the engine's random choices (book moves, root
// noise) start again from that seed when it is made and at every Init and
// ReStart, so the same game plays out the same way.
#include <climits>

#include "common/EngineSeed.h"
#include "xiangqi/core/Engine.h"

#define XQ_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
void SeedFromEnvironment(qipan::xiangqi::Engine& engine) {
    if (const auto seed = qipan::engines::EngineSeedFromEnvironment("Chinese chess engine")) {
        engine.SetSeed(qipan::engines::FoldSeed(*seed));
    }
}

qipan::xiangqi::Engine& Instance() {
    static qipan::xiangqi::Engine instance;
    // Seeded once, when the engine is made.
    static const bool seeded = (SeedFromEnvironment(instance), true);
    (void)seeded;
    return instance;
}
}  // namespace

XQ_EXPORT void Init() {
    Instance().Init();
    SeedFromEnvironment(Instance());
}
XQ_EXPORT void Start(int size) {
    Instance().Start(size);
}
XQ_EXPORT void SetLevel(int deep) {
    Instance().SetLevel(deep);
}
XQ_EXPORT void ReStart() {
    Instance().Restart();
    SeedFromEnvironment(Instance());
}
XQ_EXPORT void Turn(int, int) {}
XQ_EXPORT void TurnUndo() {
    Instance().TurnUndo();
}
XQ_EXPORT int ReverseChessType(int) {
    return 0;
}
XQ_EXPORT int GetBest(int isPlayer) {
    return Instance().GetBest(isPlayer);
}
XQ_EXPORT void ThinkMaxTime(int time) {
    Instance().SetThinkTime(time);
}
XQ_EXPORT const char* GetLog() {
    return "";
}
XQ_EXPORT int GetVcfNode() {
    return 0;
}
XQ_EXPORT int GetVctNode() {
    return 0;
}
XQ_EXPORT int GetRootCand() {
    return 0;
}
XQ_EXPORT int GetSearched() {
    return Instance().LastSearchNodes();
}
XQ_EXPORT void SetForbiden(int) {}
XQ_EXPORT int GetForbidenCount() {
    return 0;
}
XQ_EXPORT int GetForbidenPos(int) {
    return 0;
}
XQ_EXPORT void IsLevel(int) {}
XQ_EXPORT void SetPlayerChess(int) {}
XQ_EXPORT int GetRoadStep() {
    return 0;
}
XQ_EXPORT int GetLevelBest(int) {
    return 0;
}

XQ_EXPORT int GetMessageType() {
    return Instance().GetMessageType();
}
XQ_EXPORT void ClickChess(int x, int y) {
    Instance().ClickChess(x, y);
}
XQ_EXPORT int GetSquares(int index) {
    return Instance().GetSquares(index);
}
XQ_EXPORT int GetSelected() {
    return Instance().GetSelected();
}
XQ_EXPORT int CanMove() {
    return Instance().CanMove();
}
XQ_EXPORT void GetLastPoint() {
    Instance().GetLastPoint();
}
XQ_EXPORT int GetLastPointByIndex(int index) {
    return Instance().GetLastPointByIndex(index);
}
XQ_EXPORT void TurnByComputer() {
    Instance().TurnByComputer();
}
XQ_EXPORT void SetLoadLevelState(int state) {
    Instance().SetLoadLevelState(state);
}
XQ_EXPORT void LoadLevel(int fenChild) {
    Instance().LoadLevel(fenChild);
}
XQ_EXPORT int GetPossiblyMove() {
    return Instance().GetPossiblyMove();
}
XQ_EXPORT int GetPossiblyMoveByindex(int x) {
    return Instance().GetPossiblyMoveByIndex(x);
}
XQ_EXPORT int GetFenLength() {
    return Instance().GetFenLength();
}
XQ_EXPORT int GetFenByIndex(int x) {
    return Instance().GetFenByIndex(x);
}
XQ_EXPORT int CheckBishopPoint() {
    return Instance().CheckBishopPoint();
}
