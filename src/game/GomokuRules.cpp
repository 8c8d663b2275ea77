// GomokuRules: the game's start, the stones, five in a row, the end of a
// game, the take-back and the forbidden-point markers.
#include "game/GomokuRules.h"

#include <algorithm>
#include <string>

#include "app/frame/GameData.h"
#include "app/frame/GameResult.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/Scheduler.h"
#include "board/BlockTile.h"
#include "board/BoardMarks.h"
#include "board/ChessInfo.h"
#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "board/GomokeInfo.h"
#include "board/LevelTile.h"
#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "game/GameLogic.h"
#include "platform/log/Logger.h"

namespace qipan {

namespace {

// Valid coordinates run from 0 to kGomokuSize - 1; the line test relies on this to stop at the
// edge before it looks up a cell.
bool OnGomokuBoard(GameRules::Point p) {
    return p.x >= 0 && p.x < GameLogic::kGomokuSize && p.y >= 0 && p.y < GameLogic::kGomokuSize;
}

// The stored rule switch of the Gomoku menu.
bool ForbiddenRuleStored() {
    PlayerData* data = PlayerData::Instance();
    return data != nullptr && data->Store().GetInt(PrefKeys::kGomokeForbiden, 0) == 1;
}

// The modes in which PutChess schedules a computer reply.
bool ComputerModes(GameModel model) {
    return model == GameModel::AI || model == GameModel::Level;
}

}  // namespace

// A null result means that an engine is present. Start dereferences the engine without a test of
// its own, so this has to be asked first.
const char* GomokuRules::EngineProblem() const {
    return Game().aI == nullptr
               ? "GameLogic: no engine interface for the chosen game; the game cannot start"
               : nullptr;
}

// Resets the ending and the scripted replies, then prepares the engine: the forbidden rule, init
// and board size come first, the colour and strength of the chosen mode after them.
void GomokuRules::Start() {
    GameSession& g = Game();
    followList_ = 0;
    end_ = {};
    CommonAIEngine::AIInterface& ai = *g.aI;
    ai.PluginSetForbiden(ai.isForbiden);
    ai.PluginInit();
    ai.PluginStart(GameLogic::kGomokuSize);
    switch (g.mGameModel) {
        case GameModel::AI:
            g.mPlayerChess = g.playerBlack ? ChessType::Black : ChessType::White;
            ai.PluginSetPlayerChess(g.mPlayerChess);
            // A level index of 0 is passed on as strength 1.
            ai.PluginSetLevel(
                static_cast<std::int32_t>(g.mModelLevelIndex != 0 ? g.mModelLevelIndex : 1));
            ai.PluginIsLevel(false);
            break;
        case GameModel::Double:
            // Strength 8 serves the hints.
            g.mPlayerChess = ChessType::Black;
            ai.PluginSetPlayerChess(ChessType::Black);
            ai.PluginSetLevel(8);
            ai.PluginIsLevel(false);
            break;
        case GameModel::Level:
            StartGomokuLevel();
            break;
        case GameModel::Network:
            break;
    }
}

// Besides making the piece, this passes the turn, so call it once per stone: a second call would
// give the next piece the other colour.
std::shared_ptr<ChessInfo> GomokuRules::PlacedPiece(std::int32_t type) {
    GameSession& g = Game();
    auto info = std::make_shared<GomokeInfo>(g.mChessTurn, static_cast<ChessType>(type));
    g.mChessTurn = Other(g.mChessTurn);
    return info;
}

// Places a stone for the side to move and carries the game on: board, list, engine, record,
// messages, ending, then the computer's reply. A refused stone returns without a result; callers
// can tell only by the unchanged length of PutChessList.
void GomokuRules::PutChess(Point point) {
    GameSession& g = Game();
    if (g.mChessTurn == ChessType::Watch || g.aI == nullptr) {
        return;
    }
    LevelTile* cell = CellAt(point);
    if (cell == nullptr || HasPiece(cell)) {
        return;
    }
    if (g.gameState == GameStage::Wait) {
        ShowWaitHint();
        return;
    }
    // This has to come before SetInfo, which replaces whatever marker the cell shows; it may also
    // change followList_, which picks the kind of reply below.
    FollowLevelHint(cell);

    // The colour is kept because the turn passes before the sound's colour is finished with and
    // the five is tested.
    const ChessType placed = g.mChessTurn;
    cell->SetInfo(std::make_shared<ChessInfo>(placed));
    g.PutChessList.emplace_back(cell);
    NumberStones();

    PlayTurnSound(placed);
    g.mChessTurn = Other(placed);

    g.aI->PluginTurn(point.x, point.y);
    Logic().RecordMove({point.x, point.y});
    platform::Log::Info("落子点为：" + std::to_string(point.x) + "," + std::to_string(point.y));
    // The engine already knows the new stone and the turn has passed, so the markers fit the side
    // about to move.
    if (g.aI->isForbiden) {
        UpdateForbidenChess();
    }

    MessageCenter& messages = MessageCenter::Instance();
    messages.SendNotification(MessageID::GAME_UPDATE_CHESS,
                              {static_cast<std::int32_t>(g.PutChessList.size())});
    messages.SendNotification(MessageID::GAME_MOVES_CHANGED, {});
    Logic().SendMessageEndChessPos();

    // A full board (forbidden markers count as taken) is a draw; a five made
    // by the same stone is announced after it.
    if (GameDrawManager::Instance()->GetNullTile().empty()) {
        end_ = {GameEndReason::BoardFull, ChessType::Watch};
        messages.SendNotification(MessageID::GAME_GAMEOVER, {g.mGameModel, GameResult::Draw});
    }
    if (CheckGameOver(point, placed)) {
        WaitGameOver();
        return;
    }

    if (g.mPlayerChess == g.mChessTurn || !ComputerModes(g.mGameModel)) {
        return;
    }
    GameLogic* logic = &Logic();
    // While a script is followed, its reply comes one second later than an engine reply would. The
    // Wait stage makes PutChess and TakeBackChess show the wait hint instead of acting.
    if (followList_ != 0) {
        g.gameState = GameStage::Wait;
        Scheduler::Instance().AddTimer(GameData::Instance()->AIPutTime + 1.0, false,
                                       OnScheduler(logic, &GameLogic::AIPutChessByFollow));
        return;
    }
    ChessOperateManager::Instance()->ClearLevelTips();
    Scheduler::Instance().AddTimer(GameData::Instance()->AIPutTime, false,
                                   OnScheduler(logic, &GameLogic::PutChessByAI));
}

// Tests the four directions through `point` and stops at the first five, which leaves that line in
// lvList_. The colour stored in end_ is the loser's: a five by Black stores White.
bool GomokuRules::CheckGameOver(Point point, ChessType colour) {
    for (const Point direction : {dir0, dir1, dir2, dir3}) {
        if (CheckOneLine(point, colour, direction)) {
            end_ = {GameEndReason::FiveInARow, Other(colour)};
            return true;
        }
    }
    // Black to move with no point left but forbidden ones.
    if (ForbiddenRuleStored() && GameDrawManager::Instance()->GetNullTile().empty() &&
        Game().mChessTurn == ChessType::Black) {
        end_ = {GameEndReason::OnlyForbiddenLeft, ChessType::Black};
        return true;
    }
    return false;
}

// Counts outward from `point` both ways, starting at 1 for the stone there. With `point` at x = 7
// and its colour on 5, 6, 8 and 9, direction (1, 0) adds two each way and reaches 5. Longer rows
// pass too.
bool GomokuRules::CheckOneLine(Point point, ChessType colour, Point direction) {
    // The highlight is removed by walking lvList_, so this must happen before the list is emptied.
    ClearFiveHighlight();
    lvList_.clear();
    std::int32_t count = 1;
    for (const std::int32_t sign : {1, -1}) {
        for (std::int32_t k = 1; k < GameLogic::kGomokuSize; ++k) {
            const Point p{point.x + sign * k * direction.x, point.y + sign * k * direction.y};
            if (!OnGomokuBoard(p)) {
                break;
            }
            LevelTile* cell = CellAt(p);
            if (!HasPiece(cell) || ColourOn(cell) != colour) {
                break;
            }
            lvList_.emplace_back(cell);
            ++count;
        }
    }
    // On failure lvList_ still holds the neighbours gathered in this direction, so its content
    // alone does not prove a five.
    if (count < 5) {
        return false;
    }
    for (const auto& ref : lvList_) {
        if (LevelTile* cell = ref.Get()) {
            if (BlockTile* piece = cell->mBlockTile.Get()) {
                piece->IsFive(true);
            }
        }
    }
    return true;
}

// The marker list is emptied without touching the cells; UpdateForbidenChess is the one that also
// clears their info.
void GomokuRules::ClearBoardMarks() {
    ClearFiveHighlight();
    forbidenChessList_.clear();
    if (ChessOperateManager* input = ChessOperateManager::Instance()) {
        input->HideChoice();
    }
}

// lvList_ itself stays filled; cells or pieces that are gone are skipped.
void GomokuRules::ClearFiveHighlight() {
    for (const auto& ref : lvList_) {
        if (LevelTile* cell = ref.Get()) {
            if (BlockTile* piece = cell->mBlockTile.Get()) {
                piece->IsFive(false);
            }
        }
    }
}

// GotoEnd is also what stops PlayOn from adding stones. If the player is Black and has just made
// five, White is to move and the result is Win.
void GomokuRules::WaitGameOver() {
    GameSession& g = Game();
    g.gameState = GameStage::GotoEnd;
    // The turn has passed already: the player lost exactly when the player is to move.
    const GameResult result = g.mPlayerChess == g.mChessTurn ? GameResult::Lose : GameResult::Win;
    MessageCenter::Instance().SendNotification(MessageID::GAME_GAMEOVER,
                                               {g.mGameModel, result, g.mPlayerChess});
}

// Counts one side's stones without the level layout. With 12 placed and a layout of 5, n is 7:
// each side gets 3, and the colour of the newest stone gets 4.
std::int32_t GomokuRules::StepsOf(ChessType colour) const {
    const GameSession& g = Game();
    // Signed, because taking off the layout may go below zero while the layout is incomplete.
    std::int64_t n = static_cast<std::int64_t>(g.PutChessList.size());
    if (g.mGameModel == GameModel::Level && levelData_ != nullptr) {
        n -= static_cast<std::int64_t>(levelData_->ChessData.size());
    }
    if (n <= 0) {
        return 0;
    }
    std::int32_t steps = static_cast<std::int32_t>(n / 2);
    if (n % 2 == 1 && ColourOn(g.PutChessList.back().Get()) == colour) {
        ++steps;
    }
    return steps;
}

// Plays the set-up stones and then the moves through PutChess, so each has the full effects of a
// played stone, unlike Replay. The stored colours are not read; the turn decides. Returns the
// number accepted.
std::size_t GomokuRules::PlayOn(const GameRecord& record) {
    GameSession& g = Game();
    std::size_t played = 0;
    for (const std::vector<GomokuStone>* list : {&record.setup, &record.stones}) {
        for (const GomokuStone& stone : *list) {
            std::int32_t x = 0;
            std::int32_t y = 0;
            GomokuBoardPoint(stone.point, x, y);
            const std::size_t before = g.PutChessList.size();
            // A stone on a taken point, or after the game ended, stops the line.
            if (g.gameState == GameStage::GotoEnd || g.gameState == GameStage::End) {
                return played;
            }
            PutChess(Point{x, y});
            if (g.PutChessList.size() == before) {
                return played;
            }
            ++played;
        }
    }
    return played;
}

// Splits the list by position: with a layout of 5 and 8 stones placed, indexes 0 to 4 become the
// set-up and 5 to 7 the moves. The minimum covers a list shorter than the layout.
GameRecord GomokuRules::Record() const {
    GameRecord record;
    record.type = GameType::Gomoku;
    const Cells& placed = Game().PutChessList;
    const std::size_t layout = std::min(PrePlaced().value_or(0), placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const LevelTile* cell = placed[i].Get();
        if (cell == nullptr) {
            continue;
        }
        const GomokuStone stone{GomokuPointOf(cell->mMapData.IndexPos.x, cell->mMapData.IndexPos.y),
                                ColourOn(cell)};
        (i < layout ? record.setup : record.stones).push_back(stone);
    }
    return record;
}

// No value means no level layout is held, which differs from a layout of zero stones; the callers
// here treat both as 0.
std::optional<std::size_t> GomokuRules::PrePlaced() const {
    if (levelData_ == nullptr) {
        return std::nullopt;
    }
    return levelData_->ChessData.size();
}

void GomokuRules::TakeBackChess() {
    GameSession& g = Game();
    // While a search runs the engine is busy: nothing may be undone under it.
    if (g.gameState == GameStage::Wait || Searching()) {
        ShowWaitHint();
        return;
    }
    if (Logic().CanTakeBack()) {
        // A computer reply scheduled for the stone taken back is void.
        Scheduler::Instance().RemoveTimer(OnScheduler(&Logic(), &GameLogic::PutChessByAI));
        // The difference in length gives the number of stones undone for the record: 2 against the
        // computer after its reply, 1 if the reply was still pending.
        const std::size_t before = g.PutChessList.size();
        switch (g.mGameModel) {
            case GameModel::AI:
            case GameModel::Level:
                // Back to and including the player's newest stone.
                while (!g.PutChessList.empty()) {
                    // Read before the step back, which clears the cell and drops the stone from
                    // the list.
                    const ChessType colour = ColourOn(g.PutChessList.back().Get());
                    TakeBackOneStep();
                    if (colour == g.mPlayerChess) {
                        break;
                    }
                }
                break;
            case GameModel::Double:
                TakeBackOneStep();
                break;
            case GameModel::Network:
                break;
        }
        Logic().RecordTakeBack(static_cast<std::int32_t>(before - g.PutChessList.size()));
        MessageCenter::Instance().SendNotification(
            MessageID::GAME_UPDATE_CHESS, {static_cast<std::int32_t>(g.PutChessList.size())});
        MessageCenter::Instance().SendNotification(MessageID::GAME_MOVES_CHANGED, {});
        NumberStones();
    }
    Logic().SendMessageEndChessPos();
}

void GomokuRules::NumberStones() const {
    BoardMarks::NumberStones(Game().PutChessList, PrePlaced().value_or(0),
                             BoardMarks::StoneNumbersOn());
}

// Undoes the newest stone in the engine, the turn, the cell and the list together, so that they
// stay in step. It also cancels the ending and the scripted replies. An empty list changes nothing
// but the ending.
void GomokuRules::TakeBackOneStep() {
    GameSession& g = Game();
    end_ = {};
    if (g.PutChessList.empty()) {
        return;
    }
    g.aI->PluginTurnUndo();
    ClearFiveHighlight();
    LevelTile* newest = g.PutChessList.back().Get();
    if (newest != nullptr) {
        // The side whose stone is removed moves again; its colour must be read before the cell is
        // cleared below.
        g.mChessTurn = ColourOn(newest);
    }
    ChessOperateManager& input = *ChessOperateManager::Instance();
    input.ClearData();
    // The chosen-cell marker stood on the stone taken back.
    input.HideChoice();
    if (newest != nullptr) {
        newest->SetInfo(nullptr);
    }
    input.ClearLevelTips();
    followList_ = 0;
    g.PutChessList.pop_back();
    // Comes last because it needs the restored turn and the emptied cell, which may itself be
    // forbidden now.
    UpdateForbidenChess();
}

// Rebuilds the markers from scratch: old ones are cleared first, even without an engine, so that
// points no longer forbidden do not stay marked.
void GomokuRules::UpdateForbidenChess() {
    GameSession& g = Game();
    forbidenPos_.clear();
    for (const auto& ref : forbidenChessList_) {
        if (LevelTile* cell = ref.Get()) {
            cell->SetInfo(nullptr);
        }
    }
    forbidenChessList_.clear();
    if (g.aI == nullptr) {
        return;
    }

    const std::int32_t n = g.aI->PluginGetForbidenCount();
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t v = g.aI->PluginGetForbidenPos(i);
        // The engine reports each point as one number, which has to be decoded into x and y.
        const Point p = GameLogic::DecodeGomokuPoint(v);
        forbidenPos_.push_back(p);
        platform::Log::Info("禁手值：" + std::to_string(v) + "点位：x = " + std::to_string(p.x) +
                            ", y = " + std::to_string(p.y));
    }

    for (const Point p : forbidenPos_) {
        LevelTile* cell = CellAt(p);
        if (cell == nullptr) {
            platform::Log::Info("禁手点超出棋盘！ Pos:" + std::to_string(p.x) + "," +
                                std::to_string(p.y));
            continue;
        }
        if (HasPiece(cell)) {
            continue;
        }
        // With White to move the points stay in forbidenPos_ but their cells are left empty;
        // otherwise the markers are set and listed for the next clearing.
        if (g.mChessTurn == ChessType::White) {
            cell->SetInfo(nullptr);
            std::erase(forbidenChessList_, platform::WeakRef<LevelTile>(cell));
        } else {
            cell->SetInfo(std::make_shared<ChessInfo>(ChessType::Forbiden));
            forbidenChessList_.emplace_back(cell);
        }
    }
}

}  // namespace qipan
