/*
 * Turns each Chinese chess operation into a call of a C function found by name. The header's Entry
 * helper resolves the name through binding_ and casts the address to the signature written at the
 * call, so that signature must agree with the library's export; neither the compiler nor the
 * lookup checks it. A failed lookup throws out of the method before anything is called. The object
 * keeps no results, so each getter asks the library again.
 */
#include "engines/ChineseChessInterface.h"

#include "engines/PluginLog.h"

namespace qipan::ChineseChessAIEngine {

namespace {

// The entries take a 32-bit integer, so the C boundary doesn't depend on how wide a bool is on
// either side.
std::int32_t Flag(bool value) {
    return value ? 1 : 0;
}

}  // namespace

void ChineseChessInterface::PluginInit() {
    Entry<void()>("Init")();
}
void ChineseChessInterface::PluginStart(std::int32_t size) {
    Entry<void(std::int32_t)>("Start")(size);
}
void ChineseChessInterface::PluginSetLevel(std::int32_t deep) {
    // Logged before the lookup, so the line is written even when resolving the entry throws.
    PluginLog::SetLevel(deep);
    Entry<void(std::int32_t)>("SetLevel")(deep);
}
void ChineseChessInterface::PluginReStart() {
    Entry<void()>("ReStart")();
}
void ChineseChessInterface::PluginTurn(std::int32_t x, std::int32_t y) {
    Entry<void(std::int32_t, std::int32_t)>("Turn")(x, y);
}
void ChineseChessInterface::PluginTurnUndo() {
    Entry<void()>("TurnUndo")();
}
std::int32_t ChineseChessInterface::PluginReverseChessType(ChessType type) {
    // The enum crosses as its number, so renumbering ChessType would change what the engine
    // receives.
    return Entry<std::int32_t(std::int32_t)>("ReverseChessType")(static_cast<std::int32_t>(type));
}
std::int32_t ChineseChessInterface::PluginGetBest(std::int32_t isPlayer) {
    return Entry<std::int32_t(std::int32_t)>("GetBest")(isPlayer);
}
void ChineseChessInterface::PluginThinkMaxTime(std::int32_t time) {
    Entry<void(std::int32_t)>("ThinkMaxTime")(time);
}
void ChineseChessInterface::PluginSetForbiden(bool isForbiden) {
    PluginLog::SetForbiden(isForbiden);
    Entry<void(std::int32_t)>("SetForbiden")(Flag(isForbiden));
}
std::int32_t ChineseChessInterface::PluginGetForbidenCount() {
    return Entry<std::int32_t()>("GetForbidenCount")();
}
std::int32_t ChineseChessInterface::PluginGetForbidenPos(std::int32_t index) {
    return Entry<std::int32_t(std::int32_t)>("GetForbidenPos")(index);
}
void ChineseChessInterface::PluginIsLevel(bool isLevel) {
    Entry<void(std::int32_t)>("IsLevel")(Flag(isLevel));
}
void ChineseChessInterface::PluginSetPlayerChess(ChessType type) {
    Entry<void(std::int32_t)>("SetPlayerChess")(static_cast<std::int32_t>(type));
}
std::int32_t ChineseChessInterface::PluginGetRoadStep() {
    return Entry<std::int32_t()>("GetRoadStep")();
}
std::int32_t ChineseChessInterface::PluginGetLevelBest(std::int32_t step) {
    return Entry<std::int32_t(std::int32_t)>("GetLevelBest")(step);
}

std::int32_t ChineseChessInterface::PluginGetMessageType() {
    return Entry<std::int32_t()>("GetMessageType")();
}
// Returns nothing: the caller learns the outcome from PluginGetSelected and PliginCanMove, and
// after a played move from PluginGetMessageType.
void ChineseChessInterface::PluginClickChess(std::int32_t x, std::int32_t y) {
    Entry<void(std::int32_t, std::int32_t)>("ClickChess")(x, y);
}
std::int32_t ChineseChessInterface::PluginGetSquares(std::int32_t index) {
    return Entry<std::int32_t(std::int32_t)>("GetSquares")(index);
}
std::int32_t ChineseChessInterface::PluginGetSelected() {
    return Entry<std::int32_t()>("GetSelected")();
}
std::int32_t ChineseChessInterface::PliginCanMove() {
    return Entry<std::int32_t()>("CanMove")();
}
void ChineseChessInterface::PluginGetLastPoint() {
    Entry<void()>("GetLastPoint")();
}
std::int32_t ChineseChessInterface::PluginGetLastPointByIndex(std::int32_t index) {
    return Entry<std::int32_t(std::int32_t)>("GetLastPointByIndex")(index);
}
// Holds the calling thread until the library returns, which is why it belongs on a worker.
void ChineseChessInterface::PluginTurnByComputer() {
    Entry<void()>("TurnByComputer")();
}
void ChineseChessInterface::PluginSetLoadLevelState(std::int32_t state) {
    Entry<void(std::int32_t)>("SetLoadLevelState")(state);
}
void ChineseChessInterface::PluginLoadLevel(std::int32_t fenChild) {
    Entry<void(std::int32_t)>("LoadLevel")(fenChild);
}
// The method and the entry are spelled differently; the string is what the library exports, so
// renaming the method must leave it alone.
std::int32_t ChineseChessInterface::PluginGetPossivlyMove() {
    return Entry<std::int32_t()>("GetPossiblyMove")();
}
std::int32_t ChineseChessInterface::PluginGetPossiblyMoveByindex(std::int32_t x) {
    return Entry<std::int32_t(std::int32_t)>("GetPossiblyMoveByindex")(x);
}
// The text crosses as integers, length first and then one index at a time, so no string buffer has
// to be owned or freed across the boundary.
std::int32_t ChineseChessInterface::PluginGetFenLength() {
    return Entry<std::int32_t()>("GetFenLength")();
}
std::int32_t ChineseChessInterface::PluginFenByIndex(std::int32_t x) {
    return Entry<std::int32_t(std::int32_t)>("GetFenByIndex")(x);
}
std::int32_t ChineseChessInterface::PluginCheckBishopPoint() {
    // Goes to binding_ directly because the Entry helper fills in kLibrary. The two library names
    // differ only in case, so they must not be merged or normalised.
    return binding_.Entry<std::int32_t()>(kBishopLibrary, "CheckBishopPoint")();
}

}  // namespace qipan::ChineseChessAIEngine
