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
void seedFromEnvironment(xq::Engine& engine) {
    if (const auto seed = qipan::engines::EngineSeedFromEnvironment("Chinese chess engine")) {
        engine.setSeed(qipan::engines::FoldSeed(*seed));
    }
}

xq::Engine& engine() {
    static xq::Engine instance;
    // Seeded once, when the engine is made.
    static const bool seeded = (seedFromEnvironment(instance), true);
    (void)seeded;
    return instance;
}
}  // namespace

XQ_EXPORT void Init() {
    engine().init();
    seedFromEnvironment(engine());
}
XQ_EXPORT void Start(int size) {
    engine().start(size);
}
XQ_EXPORT void SetLevel(int deep) {
    engine().setLevel(deep);
}
XQ_EXPORT void ReStart() {
    engine().restart();
    seedFromEnvironment(engine());
}
XQ_EXPORT void Turn(int, int) {}
XQ_EXPORT void TurnUndo() {
    engine().turnUndo();
}
XQ_EXPORT int ReverseChessType(int) {
    return 0;
}
XQ_EXPORT int GetBest(int isPlayer) {
    return engine().getBest(isPlayer);
}
XQ_EXPORT void ThinkMaxTime(int time) {
    engine().setThinkTime(time);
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
    return engine().lastSearchNodes();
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
    return engine().getMessageType();
}
XQ_EXPORT void ClickChess(int x, int y) {
    engine().clickChess(x, y);
}
XQ_EXPORT int GetSquares(int index) {
    return engine().getSquares(index);
}
XQ_EXPORT int GetSelected() {
    return engine().getSelected();
}
XQ_EXPORT int CanMove() {
    return engine().canMove();
}
XQ_EXPORT void GetLastPoint() {
    engine().getLastPoint();
}
XQ_EXPORT int GetLastPointByIndex(int index) {
    return engine().getLastPointByIndex(index);
}
XQ_EXPORT void TurnByComputer() {
    engine().turnByComputer();
}
XQ_EXPORT void SetLoadLevelState(int state) {
    engine().setLoadLevelState(state);
}
XQ_EXPORT void LoadLevel(int fenChild) {
    engine().loadLevel(fenChild);
}
XQ_EXPORT int GetPossiblyMove() {
    return engine().getPossiblyMove();
}
XQ_EXPORT int GetPossiblyMoveByindex(int x) {
    return engine().getPossiblyMoveByIndex(x);
}
XQ_EXPORT int GetFenLength() {
    return engine().getFenLength();
}
XQ_EXPORT int GetFenByIndex(int x) {
    return engine().getFenByIndex(x);
}
XQ_EXPORT int CheckBishopPoint() {
    return engine().checkBishopPoint();
}
