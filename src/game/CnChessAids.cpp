// CnChessRules: the aids a player reads off the board besides the engine's
// own marks: the check mark on the general with its call and sound, the
// taken pieces, why a game ended, and a position set up from FEN text.
#include <string>

#include "app/frame/GameData.h"
#include "app/frame/GlobalConst.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/Scheduler.h"
#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "engines/ChineseChessInterface.h"
#include "game/CnChessBoardFacts.h"
#include "game/CnChessRules.h"
#include "game/GameLogic.h"
#include "media/SoundService.h"
#include "platform/log/Logger.h"

namespace qipan {

using ChineseChessAIEngine::ChineseChessInterface;

namespace {

// The loser's last moves looked at to tell a perpetual check from a chase.
constexpr std::size_t kPerpetualMoves = 3;

}  // namespace

// Refreshes cnChessBoard_ without drawing anything, whereas CnChessDrawBorder fills the same copy
// and also places the pieces. With no Chinese chess engine the previous copy stays as it was.
void CnChessRules::ReadSquares() {
    ChineseChessInterface* engine = Engine();
    if (engine == nullptr) {
        return;
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(cnChessBoard_.size()); ++i) {
        cnChessBoard_[static_cast<std::size_t>(i)] = engine->PluginGetSquares(i);
    }
}

// Takes the current cnChessBoard_ as the baseline for TakenPieces, so the squares must have been
// read first; Start, LoadStart and SetUpPosition call CnChessDrawBorder ahead of it.
void CnChessRules::BeginAids() {
    startBoard_ = cnChessBoard_;
    moves_.clear();
    end_ = {};
    BoardChanged(false);
}

// Expects mChessTurn to have passed on already: the mover is the other side, and the move gave
// check when the side now to move stands in check. Called before the turn changes, it would credit
// the move to the wrong side.
void CnChessRules::NoteMove() {
    ReadSquares();
    const ChessType toMove = Game().mChessTurn;
    moves_.push_back({Other(toMove), CnChessBoardFacts::InCheck(cnChessBoard_, toMove)});
}

// The list can be empty although the engine has a move to undo, because Replay plays moves without
// calling NoteMove.
void CnChessRules::ForgetMove() {
    if (!moves_.empty()) {
        moves_.pop_back();
    }
    end_ = {};
}

bool CnChessRules::SideToMoveInCheck() const {
    return CnChessBoardFacts::InCheck(cnChessBoard_, Game().mChessTurn);
}

// Compares with the board the game began from, so pieces that a puzzle or a set-up position never
// had do not count as taken.
std::vector<std::int32_t> CnChessRules::TakenPieces(ChessType side) const {
    return CnChessBoardFacts::Taken(startBoard_, cnChessBoard_, side);
}

// With moved false, as after a take-back, a replay or a new start, the mark is refreshed but no
// call or sound is made.
void CnChessRules::BoardChanged(bool moved) {
    const GameSession& g = Game();
    const ChessType toMove = g.mChessTurn;
    const bool check = CnChessBoardFacts::InCheck(cnChessBoard_, toMove);
    // CnMoveDrawn runs SoleMessageType first, which sets GotoEnd on an ending, so a mating move
    // keeps the mark on the general but brings no check call.
    const bool goesOn = g.gameState != GameStage::GotoEnd && g.gameState != GameStage::End;
    const bool call = moved && check && goesOn;
    if (GameDrawManager* board = GameDrawManager::Instance()) {
        // Stays -1 when the side to move is not in check.
        std::int32_t index = -1;
        if (check) {
            if (const auto square = CnChessBoardFacts::GeneralSquare(cnChessBoard_, toMove)) {
                index = GameLogic::CnBorderIndexToMapIndex(*square);
            }
        }
        board->MarkCheck(index, moved && check);
    }
    if (call) {
        SoundService::PlayerSound(GlobalConst::CNCHECK);
    }
    // Sent on every call, check or not; the flag tells listeners whether to announce a check.
    MessageCenter::Instance().SendNotification(MessageID::GAME_CNCHESS_BOARD, {call});
}

// The second field of the result is the loser, or Watch for a draw. Codes 1 and 4 are the player's
// wins and 2 and 3 the player's losses, the same split SoleMessageType makes.
GameEnd CnChessRules::EndOf(std::int32_t code) const {
    const ChessType player = Game().mPlayerChess;
    const ChessType other = Other(player);
    switch (code) {
        case 1:
            return {GameEndReason::Checkmate, other};
        case 2:
            return {GameEndReason::Checkmate, player};
        case 3:
            return {GameEndReason::Stalemate, player};
        case 4:
            return {GameEndReason::Stalemate, other};
        case 5:
            return {GameEndReason::Repetition, ChessType::Watch};
        case 6:
            return {CnChessBoardFacts::BareMaterial(cnChessBoard_) ? GameEndReason::BareMaterial
                                                                   : GameEndReason::MoveLimit,
                    ChessType::Watch};
        case 7:
        case 8: {
            // Code 7: the black pieces (White) lose, code 8: the red ones.
            const ChessType loser = code == 7 ? ChessType::White : ChessType::Black;
            std::size_t seen = 0;
            bool allChecks = true;
            // Walks back from the newest move and skips the winner's moves. If the loser's last
            // three moves all gave check the reason is PerpetualCheck; one quiet move among them
            // makes it PerpetualChase, and so does a list with no move of the loser.
            for (auto it = moves_.rbegin(); it != moves_.rend() && seen < kPerpetualMoves; ++it) {
                if (it->mover == loser) {
                    ++seen;
                    allChecks = allChecks && it->gaveCheck;
                }
            }
            return {seen > 0 && allChecks ? GameEndReason::PerpetualCheck
                                          : GameEndReason::PerpetualChase,
                    loser};
        }
        default:
            return {};
    }
}

// Returns whether the engine took the position. The board, turn and aids are rebuilt either way
// from what the engine now holds, so a refusal still leaves a playable game.
bool CnChessRules::SetUpPosition(std::string_view fen) {
    ChineseChessInterface* engine = Engine();
    if (engine == nullptr) {
        return false;
    }
    GameSession& g = Game();
    engine->PluginSetLoadLevelState(0);
    for (const char c : fen) {
        engine->PluginLoadLevel(static_cast<unsigned char>(c));
    }
    engine->PluginSetLoadLevelState(1);
    engine->PluginStart(static_cast<std::int32_t>(g.mPlayerChess) - 1);
    std::string held;
    const std::int32_t length = engine->PluginGetFenLength();
    for (std::int32_t i = 0; i < length; ++i) {
        held.push_back(static_cast<char>(engine->PluginFenByIndex(i)));
    }
    // Just the piece field, up to the first space, decides acceptance, so a difference in the
    // later fields is no refusal. A text without a space is compared whole.
    const std::string_view board = fen.substr(0, fen.find(' '));
    const bool accepted = held.compare(0, held.find(' '), board) == 0;
    if (!accepted) {
        platform::Log::Warning("GameLogic: the position \"" + std::string(fen.substr(0, 100)) +
                               "\" was refused; the start position is set up");
    }
    // The game kept for Continue starts again from the position set up.
    Logic().KeepStartPosition(accepted ? held : std::string());
    // The board is drawn again from the engine, as after a take-back.
    if (ChessOperateManager* input = ChessOperateManager::Instance()) {
        input->chooseChess = nullptr;
        input->ClearData();
    }
    if (GameDrawManager* drawing = GameDrawManager::Instance()) {
        drawing->DrawBG(Type());
        drawing->ClearShadow();
    }
    g.PutChessList.clear();
    Logic().SendMessageEndChessPos();
    CnChessDrawBorder();
    // The side to move is the character after the first space of the engine's own text. 'b' gives
    // the turn to the black pieces (White); anything else, or a missing field, gives it to red.
    const std::size_t side = held.find(' ');
    const bool blackToMove =
        side != std::string::npos && side + 1 < held.size() && held[side + 1] == 'b';
    g.mChessTurn = blackToMove ? ChessType::White : ChessType::Black;
    g.gameState = GameStage::During;
    // Marks the puzzle's solution as left: TipCnChessInLevel then returns early, and
    // SoleMessageType lets the computer answer in a level.
    cnChessTipsCount_ = kMovedByHand;
    CreateLastPoint();
    // Comes after the redraw and after mChessTurn is set, because it copies the squares and marks
    // check for the side to move.
    BeginAids();
    const bool computerModes = g.mGameModel == GameModel::AI || g.mGameModel == GameModel::Level;
    // No move of the player will trigger the computer here, so its search is scheduled directly
    // when the position gives it the turn.
    if (computerModes && g.mChessTurn != g.mPlayerChess) {
        Scheduler::Instance().AddTimer(GameData::Instance()->AIPutTime, false,
                                       OnScheduler(&Logic(), &GameLogic::CreateAIPutChess));
    }
    return accepted;
}

}  // namespace qipan
