/*
 * Holds the shared base of the rules objects: empty answers for state a game does not have, access
 * to GameLogic's session and searches, and small helpers for cells, hints and sounds. A game's
 * rules override the getters they have data for and reach GameLogic through the protected
 * forwards.
 */
#include "game/GameRules.h"

#include "app/frame/GlobalConst.h"
#include "board/BlockTile.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "game/GameLogic.h"
#include "media/HintService.h"
#include "media/SoundService.h"

namespace qipan {

namespace {

// The default getters return references, so what they refer to must outlive the call; these
// constants serve every rules object that does not override them.
const std::shared_ptr<const ChessMapData> kNoLayout;
const GameRules::Cells kNoCells;
const std::array<std::int32_t, 256> kNoSquares{};
const std::vector<std::int32_t> kNoMove;

}  // namespace

const std::shared_ptr<const ChessMapData>& GameRules::LevelData() const {
    return kNoLayout;
}
const GameRules::Cells& GameRules::ForbidenChessList() const {
    return kNoCells;
}
const GameRules::Cells& GameRules::LvList() const {
    return kNoCells;
}
const std::array<std::int32_t, 256>& GameRules::CnChessBoard() const {
    return kNoSquares;
}
const std::vector<std::int32_t>& GameRules::LastPoint() const {
    return kNoMove;
}

GameSession& GameRules::Game() const {
    // The session comes back writable even from a const method; const protects the rules object
    // only.
    return logic_.game_;
}

void GameRules::RunSearch(const char* what, std::function<std::int32_t()> work,
                          std::function<void(std::int32_t)> done) const {
    logic_.RunSearch(what, std::move(work), std::move(done));
}

void GameRules::AfterResultPause(const char* what, std::function<void()> step) const {
    logic_.AfterResultPause(what, std::move(step));
}

bool GameRules::Searching() const {
    return logic_.SearchRunning();
}

LevelTile* GameRules::CellAt(Point point) {
    GameDrawManager* board = GameDrawManager::Instance();
    return board != nullptr ? board->GetLevelTileByIndex(point) : nullptr;
}

bool GameRules::HasPiece(const LevelTile* cell) {
    return cell != nullptr && cell->mBlockTile.Get() != nullptr;
}

ChessType GameRules::ColourOn(const LevelTile* cell) {
    // Watch stands for no colour: a missing cell, an empty one and a piece without info all give
    // it, so callers can compare with Black or White directly.
    if (cell == nullptr) {
        return ChessType::Watch;
    }
    const BlockTile* piece = cell->mBlockTile.Get();
    if (piece == nullptr || piece->Info() == nullptr) {
        return ChessType::Watch;
    }
    return piece->Info()->type;
}

void GameRules::ShowWaitHint() {
    HintService::ShowConstStringHint(HintService::kWaitHint);
}

void GameRules::PlayTurnSound(ChessType movedSide) {
    SoundService::PlayerSound(
        movedSide == ChessType::Black ? GlobalConst::GAMETURNWHITE : GlobalConst::GAMETURNBLACK,
        1.0F, 1.0F);
}

ChessType GameRules::Other(ChessType side) {
    // Any side but Black gives Black, Watch included.
    return side == ChessType::Black ? ChessType::White : ChessType::Black;
}

}  // namespace qipan
