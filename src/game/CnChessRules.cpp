// CnChessRules: the start, the redraw from the engine's squares, the small
// pass-through operations of the input code, the end codes after every
// move, the take-back and the last-move marker.
#include "game/CnChessRules.h"

#include <string>

#include "app/frame/GameData.h"
#include "app/frame/GameResult.h"
#include "app/frame/GlobalConst.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/Scheduler.h"
#include "board/BlockTile.h"
#include "board/ChessOperateManager.h"
#include "board/CnChessInfo.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "board/MapBGItem.h"
#include "engines/ChineseChessInterface.h"
#include "game/GameLogic.h"
#include "media/SoundService.h"
#include "platform/core/Transform.h"
#include "platform/log/Logger.h"

namespace qipan {

using ChineseChessAIEngine::ChineseChessInterface;

// Null both when there is no engine and when the engine is for another game. The pointer is
// borrowed from the session's aI; a search job copies the shared pointer instead, so that the
// engine outlives the search.
ChineseChessInterface* CnChessRules::Engine() const {
    return dynamic_cast<ChineseChessInterface*>(Game().aI.get());
}

// Returns nullptr when the engine fits, otherwise a fixed text for the log. Start uses the engine
// without a test of its own, so this has to have returned nullptr beforehand.
const char* CnChessRules::EngineProblem() const {
    if (Game().aI == nullptr) {
        return "GameLogic: no engine interface for the chosen game; the game cannot start";
    }
    if (Engine() == nullptr) {
        return "GameLogic: the engine interface is not the Chinese chess one; the game cannot "
               "start";
    }
    return nullptr;
}

// The engine must be initialised, given its strength and started before the board is drawn, since
// everything drawn or recorded here is read back from it.
void CnChessRules::Start() {
    GameSession& g = Game();
    playerStep_ = 0;
    cnChessTipsCount_ = kCursorAtStart;
    ChineseChessInterface& engine = *Engine();
    engine.PluginInit();
    switch (g.mGameModel) {
        case GameModel::AI:
            g.mPlayerChess = g.playerBlack ? ChessType::Black : ChessType::White;
            // Index 0 means no strength was chosen and becomes level 1.
            engine.PluginSetLevel(
                static_cast<std::int32_t>(g.mModelLevelIndex != 0 ? g.mModelLevelIndex : 1));
            engine.PluginStart(static_cast<std::int32_t>(g.mPlayerChess) - 1);
            break;
        case GameModel::Double:
            // With two players at one board, red counts as the player: the end codes and Replay's
            // step count are taken from red's side.
            g.mPlayerChess = ChessType::Black;
            engine.PluginSetLevel(8);
            engine.PluginStart(0);
            break;
        case GameModel::Level:
            StartCnChessLevel();
            break;
        case GameModel::Network:
            break;
    }
    // Fills cnChessBoard_, from which BeginAids copies its baseline and TrackStart finds Red's
    // king, so it has to come before both.
    CnChessDrawBorder();
    BeginAids();
    TrackStart();
}

void CnChessRules::RestartEngine() {
    if (ChineseChessInterface* engine = Engine()) {
        engine->PluginReStart();
    }
}

std::shared_ptr<ChessInfo> CnChessRules::PlacedPiece(std::int32_t type) {
    return std::make_shared<CnChessInfo>(Game().mChessTurn, static_cast<EChessType>(type));
}

// There is one counter, for the player's moves, so the colour asked for makes no difference.
std::int32_t CnChessRules::StepsOf(ChessType colour) const {
    (void)colour;
    return playerStep_;
}

// Places pieces but removes none. Callers that redraw during a game first call DrawBG and
// ClearData and empty PutChessList, or the old pieces would still be listed beside the new ones.
void CnChessRules::CnChessDrawBorder() {
    ChineseChessInterface* engine = Engine();
    if (engine == nullptr) {
        return;
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(cnChessBoard_.size()); ++i) {
        cnChessBoard_[static_cast<std::size_t>(i)] = engine->PluginGetSquares(i);
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(cnChessBoard_.size()); ++i) {
        const std::int32_t value = cnChessBoard_[static_cast<std::size_t>(i)];
        if (value != 0) {
            // Engine square to board point: square 51 is 3 * 16 + 3, so it gives (0, 0), the top
            // left corner.
            Logic().InitPutChess(value, Point{(i & 15) - 3, (i >> 4) - 3});
        }
    }
}

// Takes a board point, not an engine square. A move is two calls, the piece and then its
// destination.
void CnChessRules::ClickChess(std::int32_t x, std::int32_t y) {
    if (ChineseChessInterface* engine = Engine()) {
        engine->PluginClickChess(x, y);
    }
}

// Replay asks the engine the same question after its second tap, to learn whether the move was
// taken.
bool CnChessRules::CanMove() {
    ChineseChessInterface* engine = Engine();
    return engine != nullptr && engine->PliginCanMove() == 1;
}

// The engine reports square 0 when nothing is selected. Callers get -1 for that or for a missing
// engine, otherwise a map index instead of the engine's square number.
std::int32_t CnChessRules::Selected() {
    ChineseChessInterface* engine = Engine();
    if (engine == nullptr) {
        return -1;
    }
    const std::int32_t square = engine->PluginGetSelected();
    return square == 0 ? -1 : GameLogic::CnBorderIndexToMapIndex(square);
}

bool CnChessRules::IsLegalPoint(std::int32_t x, std::int32_t y) {
    ChineseChessInterface* engine = Engine();
    if (engine == nullptr) {
        return false;
    }
    // The engine lists destinations in its own square numbers, so the point is converted once and
    // compared with each entry.
    const std::int32_t square = GameLogic::MapIndexToCnBorderIndex(x, y);
    const std::int32_t n = engine->PluginGetPossivlyMove();
    for (std::int32_t i = 0; i < n; ++i) {
        if (engine->PluginGetPossiblyMoveByindex(i) == square) {
            return true;
        }
    }
    return false;
}

void CnChessRules::ShowAllLegalPoint() {
    ChineseChessInterface* engine = Engine();
    if (engine == nullptr) {
        return;
    }
    GameDrawManager& board = *GameDrawManager::Instance();
    const std::int32_t n = engine->PluginGetPossivlyMove();
    for (std::int32_t i = 0; i < n; ++i) {
        LevelTile* cell = board.GetLevelTileByIndex(
            GameLogic::CnBorderIndexToMapIndex(engine->PluginGetPossiblyMoveByindex(i)));
        if (cell == nullptr) {
            continue;
        }
        // A destination holding a piece is a capture: the piece is marked
        // (a dot would lie hidden under it).
        if (BlockTile* piece = cell->mBlockTile.Get()) {
            piece->SetCaptureMark(true);
        } else if (MapBGItem* background = cell->mMapTileBg.Get()) {
            background->SetLegalPoint(true);
        }
    }
}

// Looks at the engine's end code after a move has been drawn or a record played on. An ending is
// announced and the method stops there; otherwise the computer's reply is scheduled if it is due.
// With moved false no reply is scheduled, but an ending is still reported.
void CnChessRules::SoleMessageType(bool moved) {
    ChineseChessInterface* engine = Engine();
    if (engine == nullptr) {
        return;
    }
    GameSession& g = Game();
    const std::int32_t code = engine->PluginGetMessageType();
    if (code != 0) {
        MessageCenter& messages = MessageCenter::Instance();
        messages.SendNotification(MessageID::UI_GAME_BTN_HINT, {true});
        // The solution replay runs on a repeating timer, which would go on tapping moves into a
        // finished game if it were left in place.
        Scheduler::Instance().RemoveTimer(OnScheduler(&Logic(), &GameLogic::TipCnChessInLevel));
        autoPlay_ = false;
        platform::Log::Error("游戏结束码：" + std::to_string(code));
        GameResult result = GameResult::Draw;
        ChessType side = ChessType::Watch;
        // For codes 1 to 4 the side is the player's colour and the result is seen from there. For
        // 7 and 8 the side is the winner: code 7 means the black pieces lose, so it is Black, who
        // plays red.
        switch (code) {
            case 1:
            case 4:
                result = GameResult::Win;
                side = g.mPlayerChess;
                break;
            case 2:
            case 3:
                result = GameResult::Lose;
                side = g.mPlayerChess;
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
        // Other non-zero codes stop the replay but do not end the game, and the code below still
        // runs.
        if (code >= 1 && code <= 8) {
            // The reason and the stage are stored before the message goes out, so a listener that
            // asks for them finds the finished state.
            end_ = EndOf(code);
            g.gameState = GameStage::GotoEnd;
            messages.SendNotification(MessageID::GAME_GAMEOVER, {g.mGameModel, result, side});
            return;
        }
    }

    const bool computerModes = g.mGameModel == GameModel::AI || g.mGameModel == GameModel::Level;
    // The turn has already passed, so a turn that is not the player's means the computer is to
    // move. In a level it answers only once the player has left the solution, because the replay
    // supplies both sides' moves.
    if (computerModes && moved && g.mChessTurn != g.mPlayerChess &&
        (g.mGameModel != GameModel::Level || cnChessTipsCount_ == kMovedByHand)) {
        Scheduler::Instance().AddTimer(GameData::Instance()->AIPutTime, false,
                                       OnScheduler(&Logic(), &GameLogic::CreateAIPutChess));
    }

    std::string fen;
    const std::int32_t length = engine->PluginGetFenLength();
    for (std::int32_t i = 0; i < length; ++i) {
        fen.push_back(static_cast<char>(engine->PluginFenByIndex(i)));
    }
    platform::Log::Info("现在的棋局为：" + fen);
}

// Takes back a whole turn against the computer and a single move with two players. The stage is
// Wait while this runs; each undone move sets it to During, and if nothing is undone the former
// stage is put back.
void CnChessRules::TakeBackCnChess() {
    GameSession& g = Game();
    // The engine must not be changed while a search is using it or a move is still being drawn.
    if (g.gameState == GameStage::Wait || Searching()) {
        ShowWaitHint();
        return;
    }
    const GameStage before = g.gameState;
    g.gameState = GameStage::Wait;
    GameDrawManager::Instance()->ClearLegalPoint(true);
    if (!Logic().CanTakeBack() || Engine() == nullptr) {
        g.gameState = before;
        return;
    }
    std::int32_t plies = 0;
    switch (g.mGameModel) {
        case GameModel::AI:
        case GameModel::Level:
            plies = 2;  // the computer's reply and the player's move
            break;
        case GameModel::Double:
            plies = 1;
            break;
        case GameModel::Network:
            break;
    }
    std::int32_t undone = 0;
    for (std::int32_t i = 0; i < plies; ++i) {
        // Only moves the engine still has: an undo of nothing would turn the
        // side to move around without a move.
        GetLastPointPath();
        // Square 0 as the origin means there is no last move. With a single move left, the loop
        // undoes that one and stops.
        if (lastPoint_.empty() || lastPoint_[0] == 0) {
            break;
        }
        CnChessTakeBackOneStep();
        ++undone;
    }
    if (undone == 0) {
        g.gameState = before;
        return;
    }
    // Passes on the moves really undone, which may be fewer than plies, so that the saved game
    // stays in step with the engine.
    Logic().RecordTakeBack(undone);
    playerStep_ -= 1;
    if (g.mGameModel == GameModel::Level && cnChessTipsCount_ != -1) {
        // Each move takes two entries of the solution, origin and destination, so two moves are
        // four. A cursor of 7 goes back to 3; a cursor of 1 would reach -3 and is raised to -1.
        cnChessTipsCount_ -= 4;
        // The replay cursor goes back two moves but never before the start
        // of the line; after a move by hand it stays below -9999.
        if (cnChessTipsCount_ > kMovedByHand && cnChessTipsCount_ < -1) {
            cnChessTipsCount_ = -1;
        }
    }
}

// Empties the drawn board, undoes one move in the engine and rebuilds everything from the engine's
// squares, so no piece has to be moved back or restored singly.
void CnChessRules::CnChessTakeBackOneStep() {
    GameSession& g = Game();
    ChessOperateManager& input = *ChessOperateManager::Instance();
    GameDrawManager& board = *GameDrawManager::Instance();
    input.chooseChess = nullptr;
    board.DrawBG(Type());
    input.ClearData();
    g.PutChessList.clear();
    Logic().SendMessageEndChessPos();
    board.ClearShadow();
    // Must come before TrackUndo and CnChessDrawBorder, since both read the engine's position and
    // would otherwise see the undone move still in place.
    g.aI->PluginTurnUndo();
    TrackUndo();
    CnChessDrawBorder();
    // The turn has to change before BoardChanged, which tests for check on the side to move.
    g.mChessTurn = Other(g.mChessTurn);
    CreateLastPoint();
    g.gameState = GameStage::During;
    ForgetMove();
    BoardChanged(false);
}

// Fills lastPoint_ with the origin, the destination and a third value, in engine squares. It is
// left empty without an engine, and its first entry is 0 when there is no move, so callers test
// for both.
void CnChessRules::GetLastPointPath() {
    lastPoint_.clear();
    ChineseChessInterface* engine = Engine();
    if (engine == nullptr) {
        return;
    }
    engine->PluginGetLastPoint();
    lastPoint_.push_back(engine->PluginGetLastPointByIndex(0));
    lastPoint_.push_back(engine->PluginGetLastPointByIndex(1));
    lastPoint_.push_back(engine->PluginGetLastPointByIndex(2));
}

// Marks the last move at both ends: the marker goes onto the piece at the destination, and the
// background of the origin is highlighted. With no last move the marker is hidden.
void CnChessRules::CreateLastPoint() {
    GetLastPointPath();
    GameDrawManager& board = *GameDrawManager::Instance();
    platform::Object* marker = board.ObjLastChoosePoint.Get();
    if (lastPoint_.empty() || lastPoint_[0] == 0) {
        if (marker != nullptr) {
            marker->SetActive(false);
        }
        return;
    }
    board.ClearLastPoint();
    LevelTile* to = board.GetLevelTileByIndex(GameLogic::CnBorderIndexToMapIndex(lastPoint_[1]));
    // The marker takes its place from the piece itself, so the pieces must be drawn before this
    // runs.
    if (marker != nullptr && to != nullptr) {
        if (BlockTile* piece = to->mBlockTile.Get()) {
            marker->SetActive(true);
            marker->GetTransform().SetPosition(piece->GetObject().GetTransform().Position());
        }
    }
    if (LevelTile* from =
            board.GetLevelTileByIndex(GameLogic::CnBorderIndexToMapIndex(lastPoint_[0]))) {
        if (MapBGItem* background = from->mMapTileBg.Get()) {
            background->SetLastPoint(true);
        }
    }
}

// Reads the engine's FEN text one character at a time and parses it. The result is empty without
// an engine or when the text cannot be parsed, and the Track methods then leave the record as it
// is or, at a start, empty.
std::optional<notation::XqPosition> CnChessRules::EnginePosition() const {
    ChineseChessInterface* engine = Engine();
    if (engine == nullptr) {
        return std::nullopt;
    }
    std::string fen;
    const std::int32_t length = engine->PluginGetFenLength();
    for (std::int32_t i = 0; i < length; ++i) {
        fen.push_back(static_cast<char>(engine->PluginFenByIndex(i)));
    }
    std::string error;
    std::optional<notation::XqPosition> position = notation::XqPosition::FromFen(fen, &error);
    if (!position) {
        platform::Log::Warning("GameLogic: the engine's position \"" + fen +
                               "\" is not one the move record reads (" + error + ")");
    }
    return position;
}

// The first entry of positions_ is the start and each later one follows a move. If the start
// cannot be read the list stays empty, and TrackMove then records nothing for this game.
void CnChessRules::TrackStart() {
    positions_.clear();
    turned_ = false;
    const std::optional<notation::XqPosition> start = EnginePosition();
    if (!start) {
        return;
    }
    positions_.push_back(*start);
    // The view is turned when Red's king stands in the top half of the
    // engine's squares (the standard orientation has it at the bottom).
    for (std::size_t i = 0; i < cnChessBoard_.size(); ++i) {
        if (cnChessBoard_[i] == static_cast<std::int32_t>(EChessType::R_Shuai)) {
            // A king on square 199 is in row 12 - 3 = 9, at the bottom, so the view is not turned;
            // on square 55 it is in row 3 - 3 = 0 and the view is turned.
            turned_ = (static_cast<std::int32_t>(i) >> 4) - 3 < notation::XqPosition::kRanks / 2;
        }
    }
}

// Finds the move by comparing the last recorded position with the engine's current one. An
// unchanged position adds nothing, so a second call after the same move does no harm.
void CnChessRules::TrackMove() {
    const std::optional<notation::XqPosition> now = EnginePosition();
    if (!now || positions_.empty() || positions_.back().SamePlace(*now)) {
        return;
    }
    const std::optional<notation::XqMove> move = XqMoveBetween(positions_.back(), *now);
    if (!move) {
        platform::Log::Warning(
            "GameLogic: the engine's position is not one move after the "
            "recorded one; the move record starts again from it");
        // The earlier moves are dropped here, because a list with a gap could not be read back as
        // single moves by Record.
        positions_ = {*now};
    } else {
        // The move numbers go on from the start's (the engine counts from 1).
        notation::XqPosition next = positions_.back();
        next.Play(*move);
        positions_.push_back(next);
    }
    MessageCenter::Instance().SendNotification(MessageID::GAME_MOVES_CHANGED, {});
}

// Call it after the engine's own undo. The start position is never removed; what remains is
// checked against the engine, and the record begins again from the engine's position when they
// differ.
void CnChessRules::TrackUndo() {
    if (positions_.size() > 1) {
        positions_.pop_back();
    }
    const std::optional<notation::XqPosition> now = EnginePosition();
    if (now && !positions_.empty() && !positions_.back().SamePlace(*now)) {
        platform::Log::Warning(
            "GameLogic: the engine's position after a take-back is not the "
            "recorded one; the move record starts again from it");
        positions_ = {*now};
    }
    MessageCenter::Instance().SendNotification(MessageID::GAME_MOVES_CHANGED, {});
}

// Plays a recorded game onto the board just started and returns how many of its moves the engine
// took, which is fewer than the record holds when one is refused or the game ends early.
std::size_t CnChessRules::PlayOn(const GameRecord& record) {
    GameSession& g = Game();
    ChineseChessInterface* engine = Engine();
    if (engine == nullptr) {
        return 0;
    }
    // The usual start position is already on the board, so it needs no loading.
    if (!(record.xqStart == notation::XqPosition::Start())) {
        // A set-up position goes to the engine as a puzzle's does (the
        // two-player board is never turned); the saved game starts from it.
        const std::string fen = record.xqStart.Fen();
        if (LoadStart(fen)) {
            Logic().KeepStartPosition(fen);
        } else {
            // A position the engine would not take: the board is no game
            // Continue could bring back.
            Logic().DropSavedGame();
        }
    }
    std::vector<SavedMove> moves;
    // Each end of a move goes from the record's square to a board point and then to the engine's
    // number, the form both Replay and the saved game use.
    for (const notation::XqMove& move : record.xqMoves) {
        std::int32_t fromX = 0;
        std::int32_t fromY = 0;
        std::int32_t toX = 0;
        std::int32_t toY = 0;
        XqBoardPoint(move.from, false, fromX, fromY);
        XqBoardPoint(move.to, false, toX, toY);
        moves.push_back({GameLogic::MapIndexToCnBorderIndex(fromX, fromY),
                         GameLogic::MapIndexToCnBorderIndex(toX, toY)});
    }
    const std::size_t played = Replay(moves);
    // The moves played are the game's own from here on: kept as if made.
    for (std::size_t i = 0; i < played; ++i) {
        Logic().RecordMove(moves[i]);
    }
    if (played > 0) {
        g.gameState = GameStage::During;
    }
    // Runs after the moves are saved, since an ending drops the saved game. The false keeps the
    // computer from being scheduled, while a record that ends in mate still gets its ending.
    SoleMessageType(false);
    return played;
}

// Works the moves out again from neighbouring positions, so positions_ is the one source of the
// record. Without a start position the record carries only the game type and the view.
GameRecord CnChessRules::Record() const {
    GameRecord record;
    record.type = GameType::CnChess;
    record.xqTurned = turned_;
    if (positions_.empty()) {
        return record;
    }
    record.xqStart = positions_.front();
    for (std::size_t i = 1; i < positions_.size(); ++i) {
        if (const std::optional<notation::XqMove> move =
                XqMoveBetween(positions_[i - 1], positions_[i])) {
            record.xqMoves.push_back(*move);
        }
    }
    return record;
}

// Completes a move once it is drawn. The order matters: the turn passes first, then the last move
// is read and saved, the check and the position are noted, the end code is looked at, and the
// check mark comes last because it depends on whether the game goes on.
void CnChessRules::CnMoveDrawn(bool playerStep, bool moved) {
    GameSession& g = Game();
    if (playerStep) {
        ++playerStep_;
    }
    // The turn passes with the sound of the side now to move.
    if (g.mChessTurn == ChessType::White) {
        SoundService::PlayerSound(GlobalConst::GAMETURNBLACK);
        g.mChessTurn = ChessType::Black;
    } else if (g.mChessTurn == ChessType::Black) {
        SoundService::PlayerSound(GlobalConst::GAMETURNWHITE);
        g.mChessTurn = ChessType::White;
    }
    // Set before SoleMessageType, which may change it to GotoEnd; set later, it would reopen a
    // game that has just ended.
    g.gameState = GameStage::During;
    CreateLastPoint();
    // Kept before the end codes: an ending drops the saved game.
    if (moved && lastPoint_.size() >= 2 && lastPoint_[0] != 0) {
        Logic().RecordMove({lastPoint_[0], lastPoint_[1]});
    }
    // Also reads the squares again, which EndOf and BoardChanged rely on below; its entry in
    // moves_ lets EndOf count this very move when it looks for a perpetual check.
    NoteMove();
    TrackMove();
    SoleMessageType(moved);
    BoardChanged(true);
}

}  // namespace qipan
