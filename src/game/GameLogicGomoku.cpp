// GameLogic: Gomoku stones, five in a row, the end of a Gomoku game, the
// take-back and the forbidden-point markers.
#include <algorithm>
#include <string>

#include "app/frame/GameData.h"
#include "app/frame/GameResult.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/Scheduler.h"
#include "board/BlockTile.h"
#include "board/ChessInfo.h"
#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "game/GameLogic.h"
#include "platform/log/Logger.h"

namespace qipan {

namespace {

// Valid coordinates run from 0 to kGomokuSize - 1 on both axes. CheckOneLine relies on this test
// to end a run at the edge before it looks up a cell.
bool OnGomokuBoard(GameLogic::Point p) {
    return p.x >= 0 && p.x < GameLogic::kGomokuSize && p.y >= 0 && p.y < GameLogic::kGomokuSize;
}

// The stored rule switch of the Gomoku menu.
bool ForbiddenRuleStored() {
    // Only a stored 1 switches the rule on; without a PlayerData instance it counts as off.
    PlayerData* data = PlayerData::Instance();
    return data != nullptr && data->Store().GetInt(PrefKeys::kGomokeForbiden, 0) == 1;
}

}  // namespace

// Plays one stone for the side to move, tells the engine, checks for the end and, where the
// computer is next, schedules its reply. AIPutChessByFollow plays its stones through here too, so
// scripted replies pass the same checks.
void GameLogic::PutChess(Point point) {
    if (mChessTurn == ChessType::Watch || gameType != qipan::GameType::Gomoku || aI == nullptr) {
        return;
    }
    LevelTile* cell = CellAt(point);
    if (cell == nullptr || HasPiece(cell)) {
        return;
    }
    // Wait is set further down while a scripted reply is pending, so a stone tried in that gap
    // only brings up the hint. AIPutChessByFollow returns the state to During before it calls
    // here.
    if (gameState == GameStage::Wait) {
        ShowWaitHint();
        return;
    }
    // Must run before the turn passes: it compares mChessTurn with mPlayerChess to tell whose
    // stone this is. It also sets followList, which picks the kind of reply below.
    FollowLevelHint(cell);

    // Kept because mChessTurn changes before the end check, which needs the colour of the stone
    // just placed.
    const ChessType placed = mChessTurn;
    cell->SetInfo(std::make_shared<ChessInfo>(placed));
    PutChessList.emplace_back(cell);

    PlayTurnSound(placed);
    mChessTurn = placed == ChessType::Black ? ChessType::White : ChessType::Black;

    // The engine gets the stones in the order of PutChessList, and TakeBackOneStep removes one
    // from both; a stone entered in only one of them would put them out of step.
    aI->PluginTurn(point.x, point.y);
    platform::Log::Info("落子点为：" + std::to_string(point.x) + "," + std::to_string(point.y));
    // Comes after both the engine's turn and the change of mChessTurn, since the markers are read
    // from the engine and shown or removed by the side to move.
    if (aI->isForbiden) {
        UpdateForbidenChess();
    }

    MessageCenter& messages = MessageCenter::Instance();
    messages.SendNotification(MessageID::GAME_UPDATE_CHESS,
                              {static_cast<std::int32_t>(PutChessList.size())});
    SendMessageEndChessPos();

    // A full board (forbidden markers count as taken) is a draw; a five made
    // by the same stone is announced after it.
    if (GameDrawManager::Instance()->GetNullTile().empty()) {
        messages.SendNotification(MessageID::GAME_GAMEOVER, {mGameModel, GameResult::Draw});
    }
    if (CheckGameOver(point, placed)) {
        WaitGameOver();
        return;
    }

    const bool computerModes =
        mGameModel == qipan::GameModel::AI || mGameModel == qipan::GameModel::Level;
    // In the Double and Network modes the method ends here; in AI and Level it goes on only when
    // the computer is to move.
    if (mPlayerChess == mChessTurn || !computerModes) {
        return;
    }
    // A nonzero followList is the index of the scripted reply in the solution line. The state
    // stays Wait until that reply is played.
    if (followList != 0) {
        gameState = GameStage::Wait;
        Scheduler::Instance().AddTimer(GameData::Instance()->AIPutTime + 1.0, false,
                                       OnScheduler(this, &GameLogic::AIPutChessByFollow));
        return;
    }
    ChessOperateManager::Instance()->ClearLevelTips();
    Scheduler::Instance().AddTimer(GameData::Instance()->AIPutTime, false,
                                   OnScheduler(this, &GameLogic::PutChessByAI));
}

// Expects the turn to have passed already, so mChessTurn is the opponent of colour. It stops at
// the first winning direction because the next CheckOneLine call would wipe that highlight and
// lvList.
bool GameLogic::CheckGameOver(Point point, ChessType colour) {
    for (const Point direction : {dir0, dir1, dir2, dir3}) {
        if (CheckOneLine(point, colour, direction)) {
            return true;
        }
    }
    // Black to move with no point left but forbidden ones.
    return ForbiddenRuleStored() && GameDrawManager::Instance()->GetNullTile().empty() &&
           mChessTurn == ChessType::Black;
}

// Counts outward from point, first along direction and then against it, until the edge, an empty
// cell or another colour. With stones at x = 3 to 7, point at x = 5 and direction (1, 0), the
// first pass adds 6 and 7, the second 4 and 3, which with the starting 1 makes 5.
bool GameLogic::CheckOneLine(Point point, ChessType colour, Point direction) {
    ClearFiveHighlight();
    lvList.clear();
    std::int32_t count = 1;
    for (const std::int32_t sign : {1, -1}) {
        for (std::int32_t k = 1; k < kGomokuSize; ++k) {
            const Point p{point.x + sign * k * direction.x, point.y + sign * k * direction.y};
            if (!OnGomokuBoard(p)) {
                break;
            }
            LevelTile* cell = CellAt(p);
            if (!HasPiece(cell) || ColourOn(cell) != colour) {
                break;
            }
            lvList.emplace_back(cell);
            ++count;
        }
    }
    // Five is a minimum: a run of six or more also wins, for either colour.
    if (count < 5) {
        return false;
    }
    for (const auto& ref : lvList) {
        if (LevelTile* cell = ref.Get()) {
            if (BlockTile* piece = cell->mBlockTile.Get()) {
                piece->IsFive(true);
            }
        }
    }
    return true;
}

// The state changes before the message goes out, so a receiver finds GotoEnd already set. If the
// player is Black and Black makes five, White is to move and the result is Win.
void GameLogic::WaitGameOver() {
    gameState = GameStage::GotoEnd;
    // The turn has passed already: the player lost exactly when the player is to move.
    const GameResult result = mPlayerChess == mChessTurn ? GameResult::Lose : GameResult::Win;
    MessageCenter::Instance().SendNotification(MessageID::GAME_GAMEOVER,
                                               {mGameModel, result, mPlayerChess});
}

// Gives the moves of one side. For Chinese chess the colour is ignored and playerStep is returned.
std::int32_t GameLogic::GetStepByChessType(ChessType colour) const {
    if (gameType == qipan::GameType::CnChess) {
        return playerStep;
    }
    if (gameType != qipan::GameType::Gomoku) {
        return 0;
    }
    // Signed, so that subtracting the layout's stones can go below zero and be caught by the test
    // below.
    std::int64_t n = static_cast<std::int64_t>(PutChessList.size());
    if (mGameModel == qipan::GameModel::Level && LevelData != nullptr) {
        n -= static_cast<std::int64_t>(LevelData->ChessData.size());
    }
    if (n <= 0) {
        return 0;
    }
    // Stones alternate, so each side has half, and an odd one belongs to whoever placed the
    // newest. With 17 stones and a layout of 10, n is 7: the colour of the last stone gets 4, the
    // other 3.
    std::int32_t steps = static_cast<std::int32_t>(n / 2);
    if (n % 2 == 1 && ColourOn(PutChessList.back().Get()) == colour) {
        ++steps;
    }
    return steps;
}

void GameLogic::TakeBackChess() {
    // While a search runs the engine is busy: nothing may be undone under it.
    if (gameState == GameStage::Wait || searchesRunning_ > 0) {
        ShowWaitHint();
        return;
    }
    if (CanTakeBack()) {
        // A computer reply scheduled for the stone taken back is void.
        Scheduler::Instance().RemoveTimer(OnScheduler(this, &GameLogic::PutChessByAI));
        switch (mGameModel) {
            case qipan::GameModel::AI:
            case qipan::GameModel::Level:
                // Back to and including the player's newest stone.
                while (!PutChessList.empty()) {
                    // Read before the step is undone, which clears the cell and drops the entry.
                    // If the computer has answered, its stone and then the player's go; if not,
                    // only the player's goes.
                    const ChessType colour = ColourOn(PutChessList.back().Get());
                    TakeBackOneStep();
                    if (colour == mPlayerChess) {
                        break;
                    }
                }
                break;
            case qipan::GameModel::Double:
                TakeBackOneStep();
                break;
            case qipan::GameModel::Network:
                break;
        }
        MessageCenter::Instance().SendNotification(
            MessageID::GAME_UPDATE_CHESS, {static_cast<std::int32_t>(PutChessList.size())});
    }
    SendMessageEndChessPos();
}

void GameLogic::TakeBackOneStep() {
    if (PutChessList.empty()) {
        return;
    }
    // Reached only with a stone in the list, so the engine undoes exactly one turn for each entry
    // removed.
    aI->PluginTurnUndo();
    ClearFiveHighlight();
    LevelTile* newest = PutChessList.back().Get();
    if (newest != nullptr) {
        // The side that placed the stone moves again. Its colour has to be read before the cell's
        // info is cleared below.
        mChessTurn = ColourOn(newest);
    }
    ChessOperateManager& input = *ChessOperateManager::Instance();
    input.ClearData();
    if (newest != nullptr) {
        newest->SetInfo(nullptr);
    }
    input.ClearLevelTips();
    // The index no longer fits the shortened game, so the scripted line is left.
    followList = 0;
    PutChessList.pop_back();
    // Last, because it needs the engine's position after the undo and the restored mChessTurn.
    UpdateForbidenChess();
}

// Rebuilds the markers from nothing: old ones leave the board, then the engine's present list is
// read and placed. Both lists are emptied first, so repeated calls do not pile up entries.
void GameLogic::UpdateForbidenChess() {
    forbidenPos.clear();
    for (const auto& ref : ForbidenChessList) {
        if (LevelTile* cell = ref.Get()) {
            cell->SetInfo(nullptr);
        }
    }
    ForbidenChessList.clear();

    const std::int32_t n = aI->PluginGetForbidenCount();
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t v = aI->PluginGetForbidenPos(i);
        const Point p = DecodeGomokuPoint(v);
        forbidenPos.push_back(p);
        platform::Log::Info("禁手值：" + std::to_string(v) + "点位：x = " + std::to_string(p.x) +
                            ", y = " + std::to_string(p.y));
    }

    for (const Point p : forbidenPos) {
        LevelTile* cell = CellAt(p);
        if (cell == nullptr) {
            platform::Log::Info("禁手点超出棋盘！ Pos:" + std::to_string(p.x) + "," +
                                std::to_string(p.y));
            continue;
        }
        // A cell with a piece keeps it; a marker must not replace its info.
        if (HasPiece(cell)) {
            continue;
        }
        // While White is to move the points are kept in forbidenPos but not shown.
        if (mChessTurn == ChessType::White) {
            cell->SetInfo(nullptr);
            // The loop walks forbidenPos, so erasing from ForbidenChessList does not disturb it.
            std::erase(ForbidenChessList, platform::WeakRef<LevelTile>(cell));
        } else {
            cell->SetInfo(std::make_shared<ChessInfo>(ChessType::Forbiden));
            ForbidenChessList.emplace_back(cell);
        }
    }
}

}  // namespace qipan
