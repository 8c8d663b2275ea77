/*
 * Turns each Gomoku operation into a call of a C function looked up by name. Most go through the
 * header's Entry helper, which fills in kLibrary; the last two name the solver library themselves.
 * The signature written at each call is applied by a cast, so it must match the export exactly. A
 * failed lookup throws before the library is entered.
 */
#include "engines/GomokuInterface.h"

#include "engines/PluginLog.h"

namespace qipan::GomokuAIEngine {

namespace {

// Gives the entries a 32-bit 0 or 1, so the width of a bool doesn't matter across the C boundary.
std::int32_t Flag(bool value) {
    return value ? 1 : 0;
}

}  // namespace

void GomokuInterface::PluginInit() {
    Entry<void()>("Init")();
}
void GomokuInterface::PluginStart(std::int32_t size) {
    Entry<void(std::int32_t)>("Start")(size);
}
void GomokuInterface::PluginSetLevel(std::int32_t deep) {
    PluginLog::SetLevel(deep);
    Entry<void(std::int32_t)>("SetLevel")(deep);
}
void GomokuInterface::PluginReStart() {
    Entry<void()>("ReStart")();
}
void GomokuInterface::PluginTurn(std::int32_t x, std::int32_t y) {
    Entry<void(std::int32_t, std::int32_t)>("Turn")(x, y);
}
void GomokuInterface::PluginTurnUndo() {
    Entry<void()>("TurnUndo")();
}
std::int32_t GomokuInterface::PluginReverseChessType(ChessType type) {
    return Entry<std::int32_t(std::int32_t)>("ReverseChessType")(static_cast<std::int32_t>(type));
}
std::int32_t GomokuInterface::PluginGetBest(std::int32_t isPlayer) {
    return Entry<std::int32_t(std::int32_t)>("GetBest")(isPlayer);
}
void GomokuInterface::PluginThinkMaxTime(std::int32_t time) {
    Entry<void(std::int32_t)>("ThinkMaxTime")(time);
}
void GomokuInterface::PluginSetForbiden(bool isForbiden) {
    // Written first, so the log shows the requested rule even if the lookup then throws.
    PluginLog::SetForbiden(isForbiden);
    Entry<void(std::int32_t)>("SetForbiden")(Flag(isForbiden));
}
std::int32_t GomokuInterface::PluginGetForbidenCount() {
    return Entry<std::int32_t()>("GetForbidenCount")();
}
std::int32_t GomokuInterface::PluginGetForbidenPos(std::int32_t index) {
    return Entry<std::int32_t(std::int32_t)>("GetForbidenPos")(index);
}
void GomokuInterface::PluginIsLevel(bool isLevel) {
    Entry<void(std::int32_t)>("IsLevel")(Flag(isLevel));
}
void GomokuInterface::PluginSetPlayerChess(ChessType type) {
    Entry<void(std::int32_t)>("SetPlayerChess")(static_cast<std::int32_t>(type));
}
std::int32_t GomokuInterface::PluginGetRoadStep() {
    // The Entry helper would look in kLibrary, so the solver's name is passed to binding_ here.
    return binding_.Entry<std::int32_t()>(kSolverLibrary, "GetRoadStep")();
}
std::int32_t GomokuInterface::PluginGetLevelBest(std::int32_t step) {
    return binding_.Entry<std::int32_t(std::int32_t)>(kSolverLibrary, "GetLevelBest")(step);
}

}  // namespace qipan::GomokuAIEngine
