/*
 * Starts, restarts and ends games of both kinds and keeps the state they share, asking the rules
 * object for whatever differs. A start moves the session number on, cancels pending timers and
 * then sets the game up at once or, while an engine search runs, leaves a flag that the end of the
 * search acts on. Setup runs from stage and turn through board, rules and recording to the start
 * message, the computer's opening delay and the last-move marker. The mode must be set before the
 * level and before a start, since both branch on it.
 */
#include "game/GameLogic.h"

#include <array>
#include <string>

#include "Config/ConfigManager.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/Scheduler.h"
#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "game/GameRulesFactory.h"
#include "game/LevelTables.h"
#include "host/AnalyticsService.h"
#include "platform/core/Scene.h"
#include "platform/log/Logger.h"

namespace qipan {

namespace {

// Engine strength for the levels 0..8 of the AI level table: each of the
// eight items starts its own strength (0, the unset level, plays as 1).
constexpr std::array<std::uint32_t, 9> kStrengthOfLevel{1, 1, 2, 3, 4, 5, 6, 7, 8};

}  // namespace

// The Null rules stand in until a game is chosen, so calls through rules_ need no null test.
GameLogic::GameLogic() : rules_(GameRulesFactory::Make(qipan::GameType::Null, *this)) {}

void GameLogic::Init() {
    if (PlayerData* data = PlayerData::Instance()) {
        // The callback can be asked after this object is gone; the weak reference then makes it
        // answer Null.
        platform::WeakRef<GameLogic> self(this);
        data->SetGameTypeSource([self] {
            const GameLogic* logic = self.Get();
            return logic != nullptr ? logic->GameType() : qipan::GameType::Null;
        });
    }
}

GameLogic::~GameLogic() {
    // Results of searches still running find no game of theirs.
    ++session_;
}

qipan::GameType GameLogic::GameType() const {
    return rules_->Type();
}

// Choosing the same type again returns early and leaves the game under way untouched. Otherwise
// the old game's work is cancelled before rules_ is replaced, and a search still running finds no
// pending start when it ends.
void GameLogic::GameType(qipan::GameType type) {
    if (type == rules_->Type()) {
        return;
    }
    // Nothing pending of the previous game may reach the new game's rules.
    ++session_;
    CancelPendingMoves();
    startPending_ = false;
    restartPending_ = false;
    continuing_.reset();
    recording_ = qipan::GameType::Null;
    rules_ = GameRulesFactory::Make(type, *this);
}

void GameLogic::AI(std::shared_ptr<AIInterface> ai) {
    game_.aI = std::move(ai);
    if (game_.aI != nullptr) {
        // Without a data store the forbidden rule is off, as it is when the key was not written
        // yet.
        PlayerData* data = PlayerData::Instance();
        game_.aI->isForbiden =
            data != nullptr && data->Store().GetInt(PrefKeys::kGomokeForbiden, 0) == 1;
    }
}

bool GameLogic::CanTakeBack() const {
    const std::size_t placed = game_.PutChessList.size();
    if (game_.mGameModel == qipan::GameModel::Level) {
        // Only rules that report a layout decide here; a level without one falls through to the
        // general test below.
        if (const std::optional<std::size_t> layout = rules_->PrePlaced()) {
            return placed > *layout;
        }
    }
    // One stone is enough when the player made the first move or both sides are played by hand. A
    // player with White needs two: with one stone on the board, that stone is the computer's
    // opening.
    if (game_.mGameModel == qipan::GameModel::Double || game_.mPlayerChess == ChessType::Black) {
        return placed >= 1;
    }
    return placed >= 2;
}

std::size_t GameLogic::PlayedStones() const {
    const std::size_t placed = game_.PutChessList.size();
    const std::size_t layout =
        game_.mGameModel == qipan::GameModel::Level ? rules_->PrePlaced().value_or(0) : 0;
    // The sizes are unsigned, so the test keeps a board still being laid out from wrapping: 15
    // placed over a layout of 12 gives 3, while 10 placed gives 0.
    return placed > layout ? placed - layout : 0;
}

bool GameLogic::ComputerToMove() const {
    const GameStage stage = game_.gameState.load();
    const bool playing =
        stage == GameStage::Start || stage == GameStage::During || stage == GameStage::Wait;
    const bool computer =
        game_.mGameModel == qipan::GameModel::AI || game_.mGameModel == qipan::GameModel::Level;
    return playing && computer && !rules_->AutoPlay() && game_.mPlayerChess != ChessType::Watch &&
           game_.mChessTurn != game_.mPlayerChess;
}

void GameLogic::EnterGame(qipan::GameModel model, std::uint32_t index) {
    // The mode comes first because SetAILevel reads it to tell a strength table index from a plain
    // level id.
    game_.mGameModel = model;
    SetAILevel(index);
    StartGame();
}

void GameLogic::SetAILevel(std::uint32_t level) {
    mTitleIndex = level;
    if (game_.mGameModel == qipan::GameModel::AI) {
        // Level 0 and level 1 both give strength 1, and level 8 gives 8. Level 9 leaves the
        // strength as it was, though mTitleIndex has already taken the 9.
        if (level < kStrengthOfLevel.size()) {
            game_.mModelLevelIndex = kStrengthOfLevel[level];
        }
        return;
    }
    game_.mModelLevelIndex = level;
}

void GameLogic::StartGame() {
    // From here on, whatever the previous game left running is stale.
    ++session_;
    // A new game of the modes that are kept replaces the saved one at once,
    // even when it has to wait for the engine.
    if (!continuing_ && keepGames_ &&
        (game_.mGameModel == qipan::GameModel::AI ||
         game_.mGameModel == qipan::GameModel::Double)) {
        DropSavedGame();
    }
    CancelPendingMoves();
    if (searchesRunning_ > 0) {
        // The engine is busy with the old game's search: the board is cleared
        // now and the new game sets itself up as soon as the search ends.
        startPending_ = true;
        // Stage Wait stays until SearchEnded calls StartGameNow, which sets Start.
        game_.gameState = GameStage::Wait;
        ClearBoard();
        platform::Log::Info(
            "GameLogic: the engine is still searching for the previous game; "
            "the new game starts when it is done");
        return;
    }
    StartGameNow();
}

bool GameLogic::PlayOn(const GameRecord& record) {
    if (record.type != GameType() || searchesRunning_ > 0) {
        return false;
    }
    game_.mGameModel = qipan::GameModel::Double;
    StartGame();
    if (startPending_) {
        return false;
    }
    // The moves go in after StartGame, because the start clears the board. The count returned can
    // be lower than the record's, as playing stops short of moves that are not legal.
    const std::size_t played = rules_->PlayOn(record);
    platform::Log::Info("GameLogic: a game read from a file goes on as a two-player game after " +
                        std::to_string(played) + " of its " + std::to_string(record.MoveCount()) +
                        " moves");
    return true;
}

void GameLogic::ClearBoard() {
    GameDrawManager& board = *GameDrawManager::Instance();
    if (platform::Object* marker = board.ObjLastChoosePoint.Get()) {
        marker->SetActive(false);
    }
    rules_->ClearBoardMarks();
    board.DrawBG(GameType());
    // The list is emptied before the message goes out, so the message carries no cell and no stone
    // is marked.
    game_.PutChessList.clear();
    SendMessageEndChessPos();
}

void GameLogic::StartGameNow() {
    startPending_ = false;
    restartPending_ = false;
    // An engine that cannot play stops the start here, before stage, turn or board are touched;
    // the pending flags are already cleared.
    if (const char* problem = rules_->EngineProblem()) {
        platform::Log::Error(problem);
        return;
    }

    game_.gameState = GameStage::Start;
    // Black is set before the rules start and before recording, since playing back a continued
    // game can move the turn on.
    game_.mChessTurn = ChessType::Black;

    ClearBoard();
    ChessOperateManager& input = *ChessOperateManager::Instance();
    input.ClearLevelTips();

    rules_->Start();
    const bool continued = StartRecording();

    AnalyticsService::GameModeStart(game_.mGameModel,
                                    game_.mModelLevelIndex != 0 ? game_.mModelLevelIndex : 1);
    input.PlayerChess = game_.mPlayerChess;
    MessageCenter::Instance().SendNotification(MessageID::GAME_START, {});

    const bool computerModes =
        game_.mGameModel == qipan::GameModel::AI || game_.mGameModel == qipan::GameModel::Level;
    // A continued game whose computer is to move gets its move as the
    // opening one would come.
    if (game_.mPlayerChess != game_.mChessTurn && computerModes) {
        if (platform::RoutineRunner* routines = Routines()) {
            // The old routine is stopped before its handle is overwritten, or two opening moves
            // could be waiting at once.
            routines->Stop(wait2Sec);
            wait2Sec = routines->Delay(kOpeningDelay, OnScheduler(this, &GameLogic::OpenByComputer),
                                       &GetObject());
        }
    }

    GameDrawManager& board = *GameDrawManager::Instance();
    board.ClearShadow();
    board.ClearLegalPoint(true);
    if (!continued) {
        board.ClearLastPoint();
    } else {
        MessageCenter::Instance().SendNotification(
            MessageID::GAME_UPDATE_CHESS, {static_cast<std::int32_t>(game_.PutChessList.size())});
        // The newest stone's marker; Chinese chess marks its last move itself.
        if (rules_->PlaysWithStones()) {
            SendMessageEndChessPos();
        }
    }
}

void GameLogic::OpenByComputer() {
    // The routine has fired, so its handle is emptied and a later cancel has nothing left to stop.
    wait2Sec = {};
    rules_->OpenByComputer();
}

void GameLogic::RestartGame() {
    MessageCenter::Instance().SendNotification(MessageID::UI_GAME_BTN_HINT, {true});
    rules_->StopReplay();
    Scheduler::Instance().RemoveTimer(OnScheduler(this, &GameLogic::TipCnChessInLevel));
    // The engine may not be called during a search, so its restart is left to SearchEnded. The
    // flag has to be set before StartGame, which then takes the waiting path.
    if (searchesRunning_ > 0) {
        restartPending_ = true;
    } else {
        rules_->RestartEngine();
    }
    StartGame();
}

// A running search is not stopped: the new session number makes its result stale, and clearing
// startPending_ keeps its end from starting a game on a closed screen.
void GameLogic::LeaveGame() {
    ++session_;
    CancelPendingMoves();
    rules_->StopReplay();
    startPending_ = false;
    restartPending_ = false;
}

void GameLogic::CancelPendingMoves() {
    Scheduler& scheduler = Scheduler::Instance();
    scheduler.RemoveTimer(OnScheduler(this, &GameLogic::PutChessByAI));
    scheduler.RemoveTimer(OnScheduler(this, &GameLogic::CreateAIPutChess));
    scheduler.RemoveTimer(OnScheduler(this, &GameLogic::AIPutChessByFollow));
    scheduler.RemoveTimer(OnScheduler(this, &GameLogic::TipCnChessInLevel));
    // Outside a scene there is no runner to ask, but the handle is emptied either way.
    if (platform::RoutineRunner* routines = Routines()) {
        routines->Stop(wait2Sec);
    }
    wait2Sec = {};
}

void GameLogic::InitPutChess(std::int32_t type, Point point) {
    // Points off the board and occupied cells are refused before the rules are asked for a piece,
    // so a refused point changes nothing.
    LevelTile* cell = GameDrawManager::Instance()->GetLevelTileByIndex(point);
    if (cell == nullptr || cell->mBlockTile.Get() != nullptr) {
        return;
    }
    std::shared_ptr<ChessInfo> info = rules_->PlacedPiece(type);
    if (info == nullptr) {
        return;
    }
    cell->SetInfo(std::move(info));
    game_.PutChessList.emplace_back(cell);
}

std::int32_t GameLogic::GetStarNum(std::int32_t time, std::int32_t step) const {
    switch (game_.mGameModel) {
        case qipan::GameModel::Level:
            return rules_->LevelStars(time, step);
        case qipan::GameModel::AI: {
            const ConfigManager& config = ConfigManager::Instance();
            // The row is looked up by engine strength, not by the level picked, so levels 0 and 1
            // share one. A missing table or row gives one star.
            const auto row = config.AILevelData != nullptr
                                 ? config.AILevelData->GetData(game_.mModelLevelIndex)
                                 : nullptr;
            return row != nullptr ? LevelTables::Stars(time, step, row->Time, row->Step) : 1;
        }
        default:
            return 1;
    }
}

platform::RoutineRunner* GameLogic::Routines() const {
    platform::Scene* scene = GetObject().GetScene();
    return scene != nullptr ? &scene->Routines() : nullptr;
}

void GameLogic::SendMessageEndChessPos() {
    MessageContent content;
    // A puzzle's layout stones are no moves: with every stone played taken
    // back, none is marked, as at the level's start.
    if (PlayedStones() > 0) {
        // A count above zero means the list is not empty, so back() is valid; a cell that no
        // longer exists leaves the message empty.
        if (LevelTile* newest = game_.PutChessList.back().Get()) {
            content.emplace_back(newest);
        }
    }
    MessageCenter::Instance().SendNotification(MessageID::GAME_ENDCHESSPOS, content);
}

}  // namespace qipan
