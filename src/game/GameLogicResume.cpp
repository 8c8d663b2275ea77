// GameLogic: the game in progress kept in the saved-game store of the data
// folder, so that a computer or two-player game comes back as it was left
// after the program ended or was killed. Puzzles are not kept.
#include <algorithm>
#include <string>

#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "game/GameLogic.h"
#include "platform/log/Logger.h"

namespace qipan {

namespace {

bool KeptMode(GameModel model) {
    return model == GameModel::AI || model == GameModel::Double;
}

}  // namespace

SavedGameStore* GameLogic::SavedGames() const {
    PlayerData* data = PlayerData::Instance();
    return data != nullptr ? &data->SavedGames() : nullptr;
}

bool GameLogic::HasSavedGame() {
    SavedGameStore* store = SavedGames();
    return !savedGameHidden_ && store != nullptr && store->HasGame(GameType());
}

std::optional<SavedGame> GameLogic::GameToContinue() {
    SavedGameStore* store = SavedGames();
    return !savedGameHidden_ && store != nullptr ? store->Load(GameType()) : std::nullopt;
}

bool GameLogic::ContinueGame() {
    SavedGameStore* store = SavedGames();
    if (store == nullptr || savedGameHidden_) {
        return false;
    }
    std::optional<SavedGame> saved = store->Load(GameType());
    if (!saved) {
        return false;
    }
    const SavedGameHeader& header = saved->header;
    game_.mGameModel = header.mode;
    game_.playerBlack = header.playerBlack;
    SetAILevel(header.level);
    // The Gomoku rule switch, its stored key and the engine's rule stay one:
    // the game goes on under the rule it was begun with.
    if (GameType() == qipan::GameType::Gomoku) {
        if (PlayerData* data = PlayerData::Instance()) {
            data->Store().SetInt(PrefKeys::kGomokeForbiden, header.forbidden ? 1 : 0);
        }
        if (game_.aI != nullptr) {
            game_.aI->isForbiden = header.forbidden;
        }
    }
    platform::Log::Info("GameLogic: continuing the saved game of " +
                        std::to_string(saved->moves.size()) + " moves");
    continuing_ = std::move(saved);
    StartGame();
    return true;
}

bool GameLogic::StartRecording() {
    recording_ = qipan::GameType::Null;
    recordedMoves_ = 0;
    startClocks_ = {};
    continued_ = false;
    std::optional<SavedGame> continuing = std::move(continuing_);
    continuing_.reset();
    SavedGameStore* store = SavedGames();
    if (!keepGames_ || !KeptMode(game_.mGameModel) || store == nullptr) {
        return false;
    }
    recording_ = GameType();
    if (continuing && !continuing->header.start.empty() &&
        !rules_->LoadStart(continuing->header.start)) {
        // A start position that cannot be set up leaves no game to go on
        // with: the board stays at the opening, as a new game.
        platform::Log::Warning(
            "GameLogic: the saved game's start position cannot be set up; "
            "a new game begins");
        continuing.reset();
    }
    if (!continuing) {
        store->Begin(RecordedHeader());
        return false;
    }
    const std::size_t played = rules_->Replay(continuing->moves);
    recordedMoves_ = static_cast<std::int32_t>(played);
    startClocks_ = continuing->clocks;
    if (played < continuing->moves.size()) {
        // What could not be played back is no part of the game any more.
        store->KeepMoves(recording_, recordedMoves_, startClocks_);
    }
    if (played > 0) {
        game_.gameState = GameStage::During;
    }
    continued_ = played > 0;
    return continued_;
}

SavedGameHeader GameLogic::RecordedHeader() const {
    SavedGameHeader header;
    header.type = GameType();
    header.mode = game_.mGameModel;
    header.level = game_.mGameModel == qipan::GameModel::AI ? mTitleIndex : 0;
    header.playerBlack = game_.playerBlack;
    header.forbidden = game_.aI != nullptr && game_.aI->isForbiden;
    return header;
}

void GameLogic::KeepStartPosition(const std::string& fen) {
    SavedGameStore* store = SavedGames();
    if (recording_ != GameType() || recording_ == qipan::GameType::Null || store == nullptr) {
        return;
    }
    SavedGameHeader header = RecordedHeader();
    header.start = fen;
    recordedMoves_ = 0;
    store->Begin(header);
}

void GameLogic::ShowLastMove() {
    if (rules_->PlaysWithStones()) {
        SendMessageEndChessPos();
    } else {
        rules_->CreateLastPoint();
    }
}

void GameLogic::DropSavedGame() {
    const qipan::GameType kind = recording_ != qipan::GameType::Null ? recording_ : GameType();
    recording_ = qipan::GameType::Null;
    recordedMoves_ = 0;
    if (SavedGameStore* store = SavedGames(); store != nullptr && kind != qipan::GameType::Null) {
        store->Clear(kind);
    }
}

void GameLogic::RecordMove(SavedMove move) {
    SavedGameStore* store = SavedGames();
    if (recording_ != GameType() || recording_ == qipan::GameType::Null || store == nullptr) {
        return;
    }
    ++recordedMoves_;
    store->AddMove(recording_, recordedMoves_, move, clockSource_ ? clockSource_() : GameClocks{});
}

void GameLogic::RecordTakeBack(std::int32_t undone) {
    SavedGameStore* store = SavedGames();
    if (recording_ != GameType() || recording_ == qipan::GameType::Null || store == nullptr ||
        undone <= 0) {
        return;
    }
    recordedMoves_ = std::max(0, recordedMoves_ - undone);
    store->KeepMoves(recording_, recordedMoves_, clockSource_ ? clockSource_() : GameClocks{});
}

}  // namespace qipan
