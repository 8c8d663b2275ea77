// GameLogic: the operations of one game, forwarded to the rules of the game
// chosen (they do nothing in the other game).
#include "game/GameLogic.h"

namespace qipan {

void GameLogic::TakeBack() {
    rules_->TakeBack();
}
void GameLogic::Tip(CellAction action) {
    // The action is taken by value and moved on, so a callback with captured state is not copied
    // again here.
    rules_->Tip(std::move(action));
}

void GameLogic::PutChess(Point point) {
    rules_->PutChess(point);
}
bool GameLogic::CheckGameOver(Point point, ChessType colour) {
    return rules_->CheckGameOver(point, colour);
}
bool GameLogic::CheckOneLine(Point point, ChessType colour, Point direction) {
    return rules_->CheckOneLine(point, colour, direction);
}
void GameLogic::WaitGameOver() {
    rules_->WaitGameOver();
}
// This is const like the rules call behind it, so result screens can ask for steps without
// changing the game.
std::int32_t GameLogic::GetStepByChessType(ChessType colour) const {
    return rules_->StepsOf(colour);
}
void GameLogic::TakeBackChess() {
    rules_->TakeBackChess();
}
void GameLogic::TakeBackOneStep() {
    rules_->TakeBackOneStep();
}
void GameLogic::UpdateForbidenChess() {
    rules_->UpdateForbidenChess();
}

// Timers are registered on this member and CancelPendingMoves removes them by the same member
// pointer, so scheduling has to name GameLogic, not the rules. The call reaches whichever rules
// are current when the timer fires.
void GameLogic::PutChessByAI() {
    rules_->PutChessByAI();
}
void GameLogic::CreateAIPutChess() {
    rules_->CreateAIPutChess();
}
void GameLogic::TipChessByAI(CellAction action) {
    rules_->TipChessByAI(std::move(action));
}
void GameLogic::TipCnChessByAI() {
    rules_->TipCnChessByAI();
}

void GameLogic::TipChessInLevel(CellAction action) {
    rules_->TipChessInLevel(std::move(action));
}
// Also a timer target that CancelPendingMoves removes, so a scripted reply cannot carry over into
// the next game.
void GameLogic::AIPutChessByFollow() {
    rules_->AIPutChessByFollow();
}
std::vector<GameLogic::Point> GameLogic::ClearLevel(std::uint32_t chapter, std::uint32_t level,
                                                    bool forbidden) {
    return rules_->ClearLevel(chapter, level, forbidden);
}
// The replay timer is removed by RestartGame as well as by CancelPendingMoves; both match it
// through this member.
void GameLogic::TipCnChessInLevel() {
    rules_->TipCnChessInLevel();
}
// Null means there is no layout, so callers test the pointer before reading the line.
const std::vector<GameLogic::Point>* GameLogic::LevelLine() const {
    return rules_->LevelLine();
}

void GameLogic::CnChessDrawBorder() {
    rules_->CnChessDrawBorder();
}
void GameLogic::ClickChess(std::int32_t x, std::int32_t y) {
    rules_->ClickChess(x, y);
}
bool GameLogic::CanMove() {
    return rules_->CanMove();
}
// The result is -1 with nothing selected, so test it before using it as a cell index.
std::int32_t GameLogic::Selected() {
    return rules_->Selected();
}
bool GameLogic::IsLegalPoint(std::int32_t x, std::int32_t y) {
    return rules_->IsLegalPoint(x, y);
}
void GameLogic::ShowAllLegalPoint() {
    rules_->ShowAllLegalPoint();
}
void GameLogic::SoleMessageType(bool moved) {
    rules_->SoleMessageType(moved);
}
void GameLogic::TakeBackCnChess() {
    rules_->TakeBackCnChess();
}
void GameLogic::CnChessTakeBackOneStep() {
    rules_->CnChessTakeBackOneStep();
}
void GameLogic::CreateLastPoint() {
    rules_->CreateLastPoint();
}
void GameLogic::GetLastPointPath() {
    rules_->GetLastPointPath();
}
// Call this once the piece has been drawn, as the end codes are handled last and may finish the
// game.
void GameLogic::CnMoveDrawn(bool playerStep, bool moved) {
    rules_->CnMoveDrawn(playerStep, moved);
}
void GameLogic::MovedByHand() {
    rules_->MovedByHand();
}

}  // namespace qipan
