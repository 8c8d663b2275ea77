/*
 * Sets up, restarts and leaves games, keeping the engine wrapper, the board, the input manager and
 * the message centre in step. StartGame marks earlier work stale by raising session_, then either
 * runs StartGameNow or, while a search still occupies the engine, records the start in
 * startPending_. StartGameNow checks the wrapper, resets the board and turn, sets up the engine
 * for the chosen game and mode, and then announces the game and schedules the computer's opening
 * if it moves first. PutChessList, the record of filled cells, also decides whether a move can be
 * taken back.
 */
#include "game/GameLogic.h"

#include <array>
#include <string>

#include "app/frame/GameData.h"
#include "app/frame/GlobalConst.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/Scheduler.h"
#include "board/BlockTile.h"
#include "board/ChessOperateManager.h"
#include "board/CnChessInfo.h"
#include "board/GameDrawManager.h"
#include "board/GomokeInfo.h"
#include "board/LevelTile.h"
#include "data/PlayerData.h"
#include "host/AnalyticsService.h"
#include "media/HintService.h"
#include "media/SoundService.h"
#include "platform/core/Scene.h"
#include "platform/log/Logger.h"

namespace qipan {

namespace {

// Engine strength for the levels 0..8 of the AI level table (no level gives 5).
constexpr std::array<std::uint32_t, 9> kStrengthOfLevel{1, 1, 2, 3, 4, 4, 6, 7, 8};

}  // namespace

void GameLogic::Init() {
    if (PlayerData* data = PlayerData::Instance()) {
        // The callback holds a weak reference, so calling it after this object is gone yields Null
        // instead of reaching a dead object.
        platform::WeakRef<GameLogic> self(this);
        data->SetGameTypeSource([self] {
            const GameLogic* logic = self.Get();
            return logic != nullptr ? logic->gameType : qipan::GameType::Null;
        });
    }
}

GameLogic::~GameLogic() {
    // Results of searches still running find no game of theirs.
    ++session_;
}

bool GameLogic::CanTakeBack() const {
    const std::size_t placed = PutChessList.size();
    if (mGameModel == qipan::GameModel::Level && LevelData != nullptr) {
        // The level's own pieces can't be taken back: with 5 entries in ChessData, a sixth piece
        // must be on the board. Without LevelData the rules below apply.
        return placed > LevelData->ChessData.size();
    }
    if (mGameModel == qipan::GameModel::Double || mPlayerChess == ChessType::Black) {
        return placed >= 1;
    }
    // A White player against the computer moves second, so one piece is only the computer's
    // opening; two mean the player has replied.
    return placed >= 2;
}

void GameLogic::EnterGame(qipan::GameModel model, std::uint32_t index) {
    // The mode must be stored first, because SetAILevel reads it to decide how to treat the index.
    mGameModel = model;
    SetAILevel(index);
    StartGame();
}

// Keeps the raw level in mTitleIndex and derives mModelLevelIndex from it. In AI mode the table
// translates it, so level 5 gives strength 4 and level 6 gives 6; a level of 9 or more leaves the
// old strength in place. Other modes store the number as it is.
void GameLogic::SetAILevel(std::uint32_t level) {
    mTitleIndex = level;
    if (mGameModel == qipan::GameModel::AI) {
        if (level < kStrengthOfLevel.size()) {
            mModelLevelIndex = kStrengthOfLevel[level];
        }
        return;
    }
    mModelLevelIndex = level;
}

void GameLogic::StartGame() {
    // From here on, whatever the previous game left running is stale.
    ++session_;
    CancelPendingMoves();
    if (searchesRunning_ > 0) {
        // The engine is busy with the old game's search: the board is cleared
        // now and the new game sets itself up as soon as the search ends.
        startPending_ = true;
        // No engine call is made on this path, since the wrappers add no locking and a worker is
        // still inside the library.
        gameState = GameStage::Wait;
        GameDrawManager& board = *GameDrawManager::Instance();
        if (platform::Object* marker = board.ObjLastChoosePoint.Get()) {
            marker->SetActive(false);
        }
        ClearFiveHighlight();
        ForbidenChessList.clear();
        board.DrawBG(gameType);
        PutChessList.clear();
        // Sent after the list is emptied, so the message carries no cell.
        SendMessageEndChessPos();
        platform::Log::Info(
            "GameLogic: the engine is still searching for the previous game; "
            "the new game starts when it is done");
        return;
    }
    StartGameNow();
}

void GameLogic::StartGameNow() {
    // Both flags are dropped before the checks, so a start that fails below doesn't stay pending.
    startPending_ = false;
    restartPending_ = false;
    const bool needsEngine =
        gameType == qipan::GameType::Gomoku || gameType == qipan::GameType::CnChess;
    if (needsEngine && aI == nullptr) {
        platform::Log::Error(
            "GameLogic: no engine interface for the chosen game; the game "
            "cannot start");
        return;
    }
    // StartCnChess uses the result of the same cast without testing it, so a wrapper of another
    // game has to be turned away here.
    if (gameType == qipan::GameType::CnChess &&
        dynamic_cast<ChineseChessInterface*>(aI.get()) == nullptr) {
        platform::Log::Error(
            "GameLogic: the engine interface is not the Chinese chess one; "
            "the game cannot start");
        return;
    }

    gameState = GameStage::Start;
    mChessTurn = ChessType::Black;
    playerStep = 0;
    cnChessTipsCount = -2;

    GameDrawManager& board = *GameDrawManager::Instance();
    if (platform::Object* marker = board.ObjLastChoosePoint.Get()) {
        marker->SetActive(false);
    }
    ClearFiveHighlight();
    ForbidenChessList.clear();
    board.DrawBG(gameType);
    PutChessList.clear();
    SendMessageEndChessPos();
    ChessOperateManager& input = *ChessOperateManager::Instance();
    input.ClearLevelTips();
    followList = 0;

    if (gameType == qipan::GameType::CnChess) {
        StartCnChess();
    } else if (gameType == qipan::GameType::Gomoku) {
        StartGomoku();
    }

    AnalyticsService::GameModeStart(mGameModel, mModelLevelIndex != 0 ? mModelLevelIndex : 1);
    // Copied only now because the setup methods above choose mPlayerChess for the mode.
    input.PlayerChess = mPlayerChess;
    MessageCenter::Instance().SendNotification(MessageID::GAME_START, {});

    const bool computerModes =
        mGameModel == qipan::GameModel::AI || mGameModel == qipan::GameModel::Level;
    // Compared with mChessTurn rather than with Black, because InitPutChess passes the turn on for
    // each Gomoku piece it places. Double and Network games get no computer opening.
    if (mPlayerChess != mChessTurn && computerModes) {
        if (platform::RoutineRunner* routines = Routines()) {
            // Stops an opening still waiting, so that two can't both play.
            routines->Stop(wait2Sec);
            wait2Sec = routines->Delay(kOpeningDelay, OnScheduler(this, &GameLogic::OpenByComputer),
                                       &GetObject());
        }
    }

    board.ClearShadow();
    board.ClearLegalPoint(true);
    board.ClearLastPoint();
}

void GameLogic::StartGomoku() {
    AIInterface& ai = *aI;
    // The forbidden-move rule goes to the engine ahead of Init and Start, in each mode; the
    // player's side and the level follow them.
    ai.PluginSetForbiden(ai.isForbiden);
    ai.PluginInit();
    ai.PluginStart(kGomokuSize);
    switch (mGameModel) {
        case qipan::GameModel::AI:
            mPlayerChess = playerBlack ? ChessType::Black : ChessType::White;
            ai.PluginSetPlayerChess(mPlayerChess);
            // A strength of 0 is raised to 1 before it reaches the engine.
            ai.PluginSetLevel(
                static_cast<std::int32_t>(mModelLevelIndex != 0 ? mModelLevelIndex : 1));
            ai.PluginIsLevel(false);
            break;
        case qipan::GameModel::Double:
            // Strength 8 serves the hints.
            mPlayerChess = ChessType::Black;
            ai.PluginSetPlayerChess(ChessType::Black);
            ai.PluginSetLevel(8);
            ai.PluginIsLevel(false);
            break;
        case qipan::GameModel::Level:
            StartGomokuLevel();
            break;
        case qipan::GameModel::Network:
            break;
    }
}

void GameLogic::StartCnChess() {
    // Not null when called from StartGameNow, which has already tried this cast.
    cnAI = dynamic_cast<ChineseChessInterface*>(aI.get());
    cnAI->PluginInit();
    switch (mGameModel) {
        case qipan::GameModel::AI:
            mPlayerChess = playerBlack ? ChessType::Black : ChessType::White;
            cnAI->PluginSetLevel(
                static_cast<std::int32_t>(mModelLevelIndex != 0 ? mModelLevelIndex : 1));
            // Here Start takes the player's side, as the enum value less one, not a board size as
            // in StartGomoku, and the level is set before it.
            cnAI->PluginStart(static_cast<std::int32_t>(mPlayerChess) - 1);
            break;
        case qipan::GameModel::Double:
            mPlayerChess = ChessType::Black;
            cnAI->PluginSetLevel(8);
            cnAI->PluginStart(0);
            break;
        case qipan::GameModel::Level:
            StartCnChessLevel();
            break;
        case qipan::GameModel::Network:
            break;
    }
    CnChessDrawBorder();
}

void GameLogic::OpenByComputer() {
    // The delay has run out, so the handle is cleared and later Stop calls don't refer to a
    // finished routine.
    wait2Sec = {};
    if (gameType == qipan::GameType::Gomoku) {
        PutChessByAI();
    } else if (gameType == qipan::GameType::CnChess) {
        TipCnChessByAI();
    }
}

void GameLogic::RestartGame() {
    MessageCenter::Instance().SendNotification(MessageID::UI_GAME_BTN_HINT, {true});
    autoPlay = false;
    Scheduler::Instance().RemoveTimer(OnScheduler(this, &GameLogic::TipCnChessInLevel));
    if (gameType == qipan::GameType::CnChess) {
        // Resetting the engine during a search would enter the library from two threads, so the
        // reset is only noted for later. Gomoku has no such step; StartGomoku runs Init and Start
        // again instead.
        if (searchesRunning_ > 0) {
            restartPending_ = true;
        } else if (cnAI != nullptr) {
            cnAI->PluginReStart();
        }
    }
    StartGame();
}

// Doesn't stop a running search: the raised session makes its result stale, and clearing the flags
// keeps its end from starting a game the player has left.
void GameLogic::LeaveGame() {
    ++session_;
    CancelPendingMoves();
    startPending_ = false;
    restartPending_ = false;
}

// Timers are removed by object and method, so a new delayed move needs its own line here or it
// could fire into the next game.
void GameLogic::CancelPendingMoves() {
    Scheduler& scheduler = Scheduler::Instance();
    scheduler.RemoveTimer(OnScheduler(this, &GameLogic::PutChessByAI));
    scheduler.RemoveTimer(OnScheduler(this, &GameLogic::CreateAIPutChess));
    scheduler.RemoveTimer(OnScheduler(this, &GameLogic::AIPutChessByFollow));
    scheduler.RemoveTimer(OnScheduler(this, &GameLogic::TipCnChessInLevel));
    if (platform::RoutineRunner* routines = Routines()) {
        routines->Stop(wait2Sec);
    }
    wait2Sec = {};
}

// Places a piece without asking the engine. The meaning of type depends on the game: a ChessType
// for Gomoku, an EChessType for Chinese chess. A point off the board or already filled is ignored
// and leaves the turn unchanged.
void GameLogic::InitPutChess(std::int32_t type, Point point) {
    LevelTile* cell = CellAt(point);
    if (cell == nullptr || HasPiece(cell)) {
        return;
    }
    std::shared_ptr<ChessInfo> info;
    if (gameType == qipan::GameType::Gomoku) {
        info = std::make_shared<GomokeInfo>(mChessTurn, static_cast<ChessType>(type));
        // Passed on after the piece has taken the current turn: three pieces starting from Black
        // leave White to move. Chinese chess leaves mChessTurn alone.
        mChessTurn = mChessTurn == ChessType::Black ? ChessType::White : ChessType::Black;
    } else if (gameType == qipan::GameType::CnChess) {
        info = std::make_shared<CnChessInfo>(mChessTurn, static_cast<EChessType>(type));
    } else {
        return;
    }
    cell->SetInfo(std::move(info));
    PutChessList.emplace_back(cell);
}

LevelTile* GameLogic::CellAt(Point point) const {
    return GameDrawManager::Instance()->GetLevelTileByIndex(point);
}

bool GameLogic::HasPiece(const LevelTile* cell) {
    return cell != nullptr && cell->mBlockTile.Get() != nullptr;
}

// Watch is the answer for no cell, no piece and a piece without info alike, so callers can compare
// colours without null checks.
ChessType GameLogic::ColourOn(const LevelTile* cell) {
    if (cell == nullptr) {
        return ChessType::Watch;
    }
    const BlockTile* piece = cell->mBlockTile.Get();
    if (piece == nullptr || piece->Info() == nullptr) {
        return ChessType::Watch;
    }
    return piece->Info()->type;
}

void GameLogic::ClearFiveHighlight() {
    // The references are weak, so cells or pieces already destroyed are skipped. The list itself
    // is not emptied.
    for (const auto& ref : lvList) {
        if (LevelTile* cell = ref.Get()) {
            if (BlockTile* piece = cell->mBlockTile.Get()) {
                piece->IsFive(false);
            }
        }
    }
}

void GameLogic::ShowWaitHint() const {
    HintService::ShowConstStringHint(HintService::kWaitHint);
}

// Takes the side that has just moved and announces the other: after Black's move the sound for
// White's turn plays.
void GameLogic::PlayTurnSound(ChessType movedSide) const {
    SoundService::PlayerSound(
        movedSide == ChessType::Black ? GlobalConst::GAMETURNWHITE : GlobalConst::GAMETURNBLACK,
        1.0F, 1.0F);
}

// Null while the object is in no scene, so callers test the result before scheduling or stopping.
platform::RoutineRunner* GameLogic::Routines() const {
    platform::Scene* scene = GetObject().GetScene();
    return scene != nullptr ? &scene->Routines() : nullptr;
}

void GameLogic::SendMessageEndChessPos() {
    MessageContent content;
    if (!PutChessList.empty()) {
        if (LevelTile* newest = PutChessList.back().Get()) {
            content.emplace_back(newest);
        }
    }
    // Sent even with empty content, when no piece is down or the newest cell is gone, so receivers
    // must check before reading the cell.
    MessageCenter::Instance().SendNotification(MessageID::GAME_ENDCHESSPOS, content);
}

}  // namespace qipan
