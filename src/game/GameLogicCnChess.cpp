// GameLogic: the Chinese chess board views kept in step with the engine,
// which owns the position: the redraw from the engine's squares, the small
// pass-through operations of the input code, the end codes after every move,
// the take-back and the last-move marker.
#include <string>

#include "app/frame/GameData.h"
#include "app/frame/GameResult.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/Scheduler.h"
#include "board/BlockTile.h"
#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "board/MapBGItem.h"
#include "game/GameLogic.h"
#include "platform/core/Transform.h"
#include "platform/log/Logger.h"

namespace qipan {

// The engine's board has 16 squares to a row with the playing area starting at column 3, row 3;
// the cells run 9 to a row from 0. The 30 removes that border (3 + 3 * 9). Square 199 gives 7 + 12
// * 9 - 30 = 85, which is column 4, row 9. Only squares inside the playing area give a meaningful
// index.
std::int32_t GameLogic::CnBorderIndexToMapIndex(std::int32_t sq) {
    return (sq & 15) + (sq >> 4) * 9 - 30;
}

// Takes a board column and row, not a cell index, and returns the engine square. The 51 is the
// border, 3 * 16 + 3, so (0, 0) gives 51 and (8, 9) gives 203.
std::int32_t GameLogic::MapIndexToCnBorderIndex(std::int32_t x, std::int32_t y) {
    return x + y * 16 + 51;
}

// Copies all 256 engine squares first and then places a piece for each that is not 0. It only adds
// pieces, so what stood on the board before has to be cleared by the caller.
void GameLogic::CnChessDrawBorder() {
    if (cnAI == nullptr) {
        return;
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(cnChessBoard.size()); ++i) {
        cnChessBoard[static_cast<std::size_t>(i)] = cnAI->PluginGetSquares(i);
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(cnChessBoard.size()); ++i) {
        const std::int32_t value = cnChessBoard[static_cast<std::size_t>(i)];
        if (value != 0) {
            // Takes the border off again: square 51 becomes (0, 0). InitPutChess leaves the turn
            // alone in Chinese chess, so a redraw does not change the side to move.
            InitPutChess(value, Point{(i & 15) - 3, (i >> 4) - 3});
        }
    }
}

void GameLogic::ClickChess(std::int32_t x, std::int32_t y) {
    if (cnAI != nullptr) {
        cnAI->PluginClickChess(x, y);
    }
}

bool GameLogic::CanMove() {
    return cnAI != nullptr && cnAI->PliginCanMove() == 1;
}

std::int32_t GameLogic::Selected() {
    if (cnAI == nullptr) {
        return -1;
    }
    const std::int32_t square = cnAI->PluginGetSelected();
    // The engine's 0 for no selection must become -1, since cell index 0 is a real cell, the one
    // for square 51.
    return square == 0 ? -1 : CnBorderIndexToMapIndex(square);
}

void GameLogic::ShowAllLegalPoint() {
    if (cnAI == nullptr) {
        return;
    }
    GameDrawManager& board = *GameDrawManager::Instance();
    // This call yields the number of destinations, and the loop then fetches them one by one as
    // engine squares.
    const std::int32_t n = cnAI->PluginGetPossivlyMove();
    for (std::int32_t i = 0; i < n; ++i) {
        LevelTile* cell = board.GetLevelTileByIndex(
            CnBorderIndexToMapIndex(cnAI->PluginGetPossiblyMoveByindex(i)));
        if (cell == nullptr) {
            continue;
        }
        if (MapBGItem* background = cell->mMapTileBg.Get()) {
            background->SetLegalPoint(true);
        }
    }
}

// Call it after mChessTurn has passed to the other side, because the computer's reply is scheduled
// only when the turn is not the player's.
void GameLogic::SoleMessageType(bool moved) {
    if (cnAI == nullptr) {
        return;
    }
    const std::int32_t code = cnAI->PluginGetMessageType();
    if (code != 0) {
        MessageCenter& messages = MessageCenter::Instance();
        messages.SendNotification(MessageID::UI_GAME_BTN_HINT, {true});
        // Any code other than 0 stops the puzzle replay, so its repeating timer cannot play on
        // into a finished game.
        Scheduler::Instance().RemoveTimer(OnScheduler(this, &GameLogic::TipCnChessInLevel));
        autoPlay = false;
        platform::Log::Error("游戏结束码：" + std::to_string(code));
        GameResult result = GameResult::Draw;
        ChessType side = ChessType::Watch;
        switch (code) {
            case 1:
            case 4:
                result = GameResult::Win;
                // Codes 1 to 4 are told from the player's view: side is the player's colour for a
                // win and for a loss alike. Codes 7 and 8 set a fixed colour whichever side the
                // player has.
                side = mPlayerChess;
                break;
            case 2:
            case 3:
                result = GameResult::Lose;
                side = mPlayerChess;
                break;
            case 5:
            case 6:
                result = GameResult::Draw;
                side = ChessType::Watch;
                break;
            case 7:
                result = GameResult::WhiteCatchLose;
                side = ChessType::Black;
                break;
            case 8:
                result = GameResult::RedCatchLose;
                side = ChessType::White;
                break;
            default:
                break;
        }
        if (code >= 1 && code <= 8) {
            gameState = GameStage::GotoEnd;
            messages.SendNotification(MessageID::GAME_GAMEOVER, {mGameModel, result, side});
            // Leaves before the reply below, so no computer move is scheduled for a finished game.
            // A code outside 1..8 sends no game over and carries on.
            return;
        }
    }

    const bool computerModes =
        mGameModel == qipan::GameModel::AI || mGameModel == qipan::GameModel::Level;
    if (computerModes && moved && mChessTurn != mPlayerChess &&
        (mGameModel != qipan::GameModel::Level || cnChessTipsCount == -10000)) {
        Scheduler::Instance().AddTimer(GameData::Instance()->AIPutTime, false,
                                       OnScheduler(this, &GameLogic::CreateAIPutChess));
    }

    std::string fen;
    const std::int32_t length = cnAI->PluginGetFenLength();
    for (std::int32_t i = 0; i < length; ++i) {
        fen.push_back(static_cast<char>(cnAI->PluginFenByIndex(i)));
    }
    platform::Log::Info("现在的棋局为：" + fen);
}

// Refuses while a search runs or the stage is Wait, as the undo changes the very position the
// engine is working on. If nothing could be undone, the earlier stage is put back; after an undo
// the stage is During, set by CnChessTakeBackOneStep.
void GameLogic::TakeBackCnChess() {
    if (gameState == GameStage::Wait || searchesRunning_ > 0) {
        ShowWaitHint();
        return;
    }
    const GameStage before = gameState;
    gameState = GameStage::Wait;
    GameDrawManager::Instance()->ClearLegalPoint(true);
    if (!CanTakeBack() || cnAI == nullptr) {
        gameState = before;
        return;
    }
    std::int32_t plies = 0;
    switch (mGameModel) {
        case qipan::GameModel::AI:
        case qipan::GameModel::Level:
            plies = 2;  // the computer's reply and the player's move
            break;
        case qipan::GameModel::Double:
            plies = 1;
            break;
        case qipan::GameModel::Network:
            // No plies are taken back in this mode, so the call ends at the check for nothing
            // undone.
            break;
    }
    std::int32_t undone = 0;
    for (std::int32_t i = 0; i < plies; ++i) {
        // Only moves the engine still has: an undo of nothing would turn the
        // side to move around without a move.
        GetLastPointPath();
        if (lastPoint.empty() || lastPoint[0] == 0) {
            break;
        }
        CnChessTakeBackOneStep();
        ++undone;
    }
    if (undone == 0) {
        gameState = before;
        return;
    }
    // One step for the whole take-back, also when it undid two plies.
    playerStep -= 1;
    if (mGameModel == qipan::GameModel::Level && cnChessTipsCount != -1) {
        // For example a cursor of 6 goes to 2, while 2 would go to -2 and is set to -1, the start
        // of the line.
        cnChessTipsCount -= 4;
        // The replay cursor goes back two moves but never before the start
        // of the line; after a move by hand it stays below -9999.
        if (cnChessTipsCount > -10000 && cnChessTipsCount < -1) {
            cnChessTipsCount = -1;
        }
    }
}

// Takes back one ply. The input state and the old views are cleared first, then the engine undoes
// its move, and the board is drawn again from the engine's squares. The caller makes sure that
// there is an engine and a move to undo.
void GameLogic::CnChessTakeBackOneStep() {
    ChessOperateManager& input = *ChessOperateManager::Instance();
    GameDrawManager& board = *GameDrawManager::Instance();
    input.chooseChess = nullptr;
    board.DrawBG(gameType);
    input.ClearData();
    // Emptied before the message goes out, so GAME_ENDCHESSPOS carries no cell and listeners do
    // not keep the position of a move that is gone.
    PutChessList.clear();
    SendMessageEndChessPos();
    board.ClearShadow();
    // Has to come before CnChessDrawBorder, which copies the engine's squares; the other way round
    // the undone move would be drawn again.
    aI->PluginTurnUndo();
    CnChessDrawBorder();
    // Nothing in the redraw switches the turn, so it is switched by hand, once for each ply. Two
    // plies bring it back to the same side.
    mChessTurn = mChessTurn == ChessType::Black ? ChessType::White : ChessType::Black;
    // Comes after the redraw because the marker takes its position from the piece now standing on
    // the destination cell.
    CreateLastPoint();
    gameState = GameStage::During;
}

// Leaves lastPoint empty without an engine, otherwise with three values: origin square,
// destination square and a third one. An origin of 0 means there is no last move, so callers test
// for empty first and then for 0.
void GameLogic::GetLastPointPath() {
    lastPoint.clear();
    if (cnAI == nullptr) {
        return;
    }
    // Makes the engine prepare the last move; the three reads by index follow it.
    cnAI->PluginGetLastPoint();
    lastPoint.push_back(cnAI->PluginGetLastPointByIndex(0));
    lastPoint.push_back(cnAI->PluginGetLastPointByIndex(1));
    lastPoint.push_back(cnAI->PluginGetLastPointByIndex(2));
}

// Shows the newest move in two ways: the marker sits on the piece at the destination, and the cell
// the piece came from, now empty, gets a highlighted background. With no last move the marker is
// hidden.
void GameLogic::CreateLastPoint() {
    GetLastPointPath();
    GameDrawManager& board = *GameDrawManager::Instance();
    platform::Object* marker = board.ObjLastChoosePoint.Get();
    if (lastPoint.empty() || lastPoint[0] == 0) {
        if (marker != nullptr) {
            marker->SetActive(false);
        }
        return;
    }
    board.ClearLastPoint();
    LevelTile* to = board.GetLevelTileByIndex(CnBorderIndexToMapIndex(lastPoint[1]));
    if (marker != nullptr && to != nullptr) {
        if (BlockTile* piece = to->mBlockTile.Get()) {
            marker->SetActive(true);
            marker->GetTransform().SetPosition(piece->GetObject().GetTransform().Position());
        }
    }
    if (LevelTile* from = board.GetLevelTileByIndex(CnBorderIndexToMapIndex(lastPoint[0]))) {
        if (MapBGItem* background = from->mMapTileBg.Get()) {
            background->SetLastPoint(true);
        }
    }
}

}  // namespace qipan
