// GameLogic: the controller of the game being played, in both games and all
// modes. It starts games, applies every Gomoku stone, switches turns, detects
// five in a row and the other Gomoku endings, keeps the Chinese chess board
// views in step with the engine, asks the engines for computer moves and
// hints, takes moves back, and announces all of it through the message
// center (GAME_START, GAME_UPDATE_CHESS, GAME_ENDCHESSPOS, GAME_GAMEOVER).
//
// What differs between the two games lives in the rules object of the game
// chosen (GameRules: GomokuRules, CnChessRules), made once per game choice
// by GameRulesFactory; every operation below that belongs to one game
// forwards to it, and does nothing in the other. GameLogic.cpp holds the
// start, restart and the state both games share; GameLogicAI.cpp the
// searches on worker threads; GameLogicForward.cpp the forwarding.
//
// Threads: everything runs on the main thread except the engine searches,
// which run as Loom jobs; their results come back only through the
// main-thread queue. Every search is tied to the game it was started for
// (a session number that each game start, game choice and LeaveGame() moves on): a result
// that arrives for another game is dropped with an information log line. No
// engine call is made on the main thread while a search runs: a game started
// meanwhile waits, stage Wait and board empty, until the search has ended,
// and then sets itself up. The main thread never waits for a search.
//
// Ownership: a component singleton. It shares the engine wrapper with the
// screen that made it and with its running searches; board cells are held by
// WeakRef (they belong to the board).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/ChessType.h"
#include "app/frame/GameModel.h"
#include "app/frame/GameStage.h"
#include "app/frame/GameType.h"
#include "app/frame/MonoSingleton.h"
#include "data/ChessMapData.h"
#include "data/SavedGameStore.h"
#include "engines/AIInterface.h"
#include "engines/ChineseChessInterface.h"
#include "game/GameRules.h"
#include "game/GameSession.h"
#include "platform/core/Object.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Vector2Int.h"
#include "platform/core/WeakRef.h"

namespace qipan {

class LevelTile;
struct GameLogicTestAccess;

class GameLogic : public MonoSingleton<GameLogic> {
public:
    using Point = platform::Vector2Int;
    using AIInterface = CommonAIEngine::AIInterface;
    using ChineseChessInterface = ChineseChessAIEngine::ChineseChessInterface;
    using Cells = std::vector<platform::WeakRef<LevelTile>>;
    // What a hint does with the hinted cell's object (the input code's
    // SetTipPos or SetLevelTips).
    using CellAction = GameRules::CellAction;

    // Seconds before the computer's opening move, and the pause between a
    // Gomoku search's result and its stone.
    static constexpr double kOpeningDelay = 2.0;
    static constexpr double kResultPause = 1.0;
    // Gomoku board size handed to the engine.
    static constexpr std::int32_t kGomokuSize = 15;

    GameLogic();
    ~GameLogic() override;
    // Makes the progress store form its keys with this game's type.
    void Init() override;

    // --- properties ---
    qipan::GameType GameType() const;
    // Chooses the game: its rules object is made (a game choice also drops
    // whatever the previous game left pending).
    void GameType(qipan::GameType type);
    // The rules of the game chosen: how its board is drawn and how the
    // screens show it.
    const GameRules& Rules() const { return *rules_; }
    // Chinese chess: sets up the position of a FEN text in the game under way.
    bool SetUpPosition(std::string_view fen) { return rules_->SetUpPosition(fen); }
    qipan::GameModel GameModel() const { return game_.mGameModel; }
    // The mode of the next StartGame.
    void GameModel(qipan::GameModel model) { game_.mGameModel = model; }
    const std::shared_ptr<AIInterface>& AI() const { return game_.aI; }
    // A new engine interface takes the stored Gomoku rule switch, so the
    // engine's rule never differs from the switch.
    void AI(std::shared_ptr<AIInterface> ai);
    ChessType PlayerChess() const { return game_.mPlayerChess; }
    ChessType CurChessTurn() const { return game_.mChessTurn; }
    void CurChessTurn(ChessType turn) { game_.mChessTurn = turn; }
    std::uint32_t ModelLevelIndex() const { return game_.mModelLevelIndex; }
    std::uint32_t TitleIndex() const { return mTitleIndex; }
    std::uint32_t BigLevel() const { return mBigLevel; }
    void BigLevel(std::uint32_t level) { mBigLevel = level; }
    GameStage GameState() const { return game_.gameState.load(); }
    void GameState(GameStage stage) { game_.gameState.store(stage); }
    // AI mode: whether the player takes Black (the colour switch).
    bool PlayerBlack() const { return game_.playerBlack; }
    void PlayerBlack(bool black) { game_.playerBlack = black; }
    // The AI level id picked on the AI level screen.
    std::uint32_t ModelAILevel() const { return modelAILevel; }
    void ModelAILevel(std::uint32_t id) { modelAILevel = id; }
    // The level id typed into the Gomoku menu's level-jump field.
    std::int32_t UnLockIndex() const { return unLockIndex_; }
    void UnLockIndex(std::int32_t id) { unLockIndex_ = id; }
    // Gomoku: the stones of this game in placing order; Chinese chess: the
    // cells holding pieces after the last redraw.
    const Cells& PutChessList() const { return game_.PutChessList; }
    // The moves of the game in play, for the move list and the game files.
    GameRecord Record() const { return rules_->Record(); }
    // Whether a take-back is possible now.
    bool CanTakeBack() const;
    // The stones played in this game: a puzzle's layout stones are none.
    std::size_t PlayedStones() const;
    // The computer is to move in the game under way (it waits for its
    // delay, searches, or draws its move); not during a puzzle's replay.
    bool ComputerToMove() const;

    // --- the state of one game, read through its rules ---
    // Gomoku: the layout of the puzzle level in play (none outside one).
    const std::shared_ptr<const ChessMapData>& LevelData() const { return rules_->LevelData(); }
    // Gomoku: the cells showing a forbidden-point marker, and the stones of
    // the last line test.
    const Cells& ForbidenChessList() const { return rules_->ForbidenChessList(); }
    const Cells& LvList() const { return rules_->LvList(); }
    // Gomoku levels: the index of the next scripted reply, 0 when not following.
    std::int32_t FollowList() const { return rules_->FollowList(); }
    // Chinese chess: the copy of the engine's squares, the moves counted for
    // the player, the replay cursor and whether the replay runs.
    const std::array<std::int32_t, 256>& CnChessBoard() const { return rules_->CnChessBoard(); }
    std::int32_t PlayerStep() const { return rules_->PlayerStep(); }
    std::int32_t CnChessTipsCount() const { return rules_->CnChessTipsCount(); }
    bool AutoPlay() const { return rules_->AutoPlay(); }
    // Chinese chess: the last move [from square, to square, third value].
    const std::vector<std::int32_t>& LastPoint() const { return rules_->LastPoint(); }

    // --- game start (GameLogic.cpp) ---
    // Sets the mode, then SetAILevel(index), then StartGame().
    void EnterGame(qipan::GameModel model, std::uint32_t index);
    // AI mode: the engine strength for a level of the AI level table (0..8;
    // above 8 keeps the strength); other modes: the level id as given.
    void SetAILevel(std::uint32_t level);
    void StartGame();
    // Chinese chess: the engine's ReStart first; then StartGame().
    void RestartGame();
    // Ends the current game's claim on pending computer moves, searches and
    // the solution replay (the game screen closes): their results are dropped.
    void LeaveGame();
    // Places a piece without playing a move (puzzle stones, Chinese chess
    // redraw): Gomoku switches the turn, Chinese chess does not.
    void InitPutChess(std::int32_t type, Point point);
    // Continues a game of this kind read from a file as a two-player game:
    // a new two-player game from its start position with its moves played
    // (as far as they are legal). False, nothing started, while a search of
    // the game in play runs or for a game of the other kind.
    bool PlayOn(const GameRecord& record);
    // The game screen's take-back and engine hint, in either game.
    void TakeBack();
    void Tip(CellAction action);

    // --- the game in progress, kept in the data folder (GameLogicResume.cpp) ---
    // Every computer and two-player game is written to the saved-game store
    // as it is played: its start, each move with the clocks, each take-back.
    // A game that ends, or that the player leaves or restarts, is dropped.
    using ClockSource = std::function<GameClocks()>;
    // The game screen's clocks, read at every move (none: zeros).
    void SetClockSource(ClockSource source) { clockSource_ = std::move(source); }
    // Whether the game chosen has a saved game with at least one move.
    bool HasSavedGame();
    // That saved game (none when there is none), as Continue would start it.
    std::optional<SavedGame> GameToContinue();
    // Starts the saved game of the game chosen as it was left: mode,
    // strength, colour, rule switch, every move, the clocks; false (nothing
    // started) when there is none.
    bool ContinueGame();
    // The clocks the game screen starts from: a continued game's, else zeros.
    const GameClocks& StartClocks() const { return startClocks_; }
    // Whether the game in play was continued from the store (not begun).
    bool Continued() const { return continued_; }
    // Marks the newest move again (the game screen's board was redrawn):
    // the newest stone, or the Chinese chess move's squares.
    void ShowLastMove();
    // The game ended or was left: its saved copy goes.
    void DropSavedGame();
    // While set, the game chosen reports no saved game (HasSavedGame,
    // GameToContinue) though its copy stays stored: a game being left is
    // not offered by the menu that opens, and is still kept should that
    // menu fail to open and the player stay in it.
    void HideSavedGame(bool hidden) { savedGameHidden_ = hidden; }
    // Whether the games started from now on are kept (the level editor's
    // board is no game to continue, and leaves the saved one alone).
    void KeepGames(bool keep) { keepGames_ = keep; }
    // Chinese chess: the game in play was set to a position (a FEN; empty:
    // the opening) as its start: the saved game begins again from there,
    // without moves.
    void KeepStartPosition(const std::string& fen);
    // The rules report each move made and how many moves a take-back undid.
    void RecordMove(SavedMove move);
    void RecordTakeBack(std::int32_t undone);

    // --- Gomoku ---
    // The one path of every Gomoku stone.
    void PutChess(Point point);
    bool CheckGameOver(Point point, ChessType colour);
    bool CheckOneLine(Point point, ChessType colour, Point direction);
    void WaitGameOver();
    // The player's step count shown on the result screens.
    std::int32_t GetStepByChessType(ChessType colour) const;
    void TakeBackChess();
    void TakeBackOneStep();
    void UpdateForbidenChess();
    // GAME_ENDCHESSPOS with the newest placed cell, or empty.
    void SendMessageEndChessPos();

    // --- computer moves and hints ---
    void PutChessByAI();
    void CreateAIPutChess();
    void TipChessByAI(CellAction action);
    void TipCnChessByAI();
    // Whether a search of this object is running on a worker.
    bool SearchRunning() const { return searchesRunning_ > 0; }

    // --- puzzle levels ---
    // Gomoku level hint: `action` on the cell of each of the player's
    // solution stones, in order (numbered markers with SetLevelTips).
    void TipChessInLevel(CellAction action);
    // The scripted reply at followList, or the engine's when the line is used up.
    void AIPutChessByFollow();
    // Stars 1..3 of a won game: one, plus one for each threshold met.
    std::int32_t GetStarNum(std::int32_t time, std::int32_t step) const;
    // The engine's solution line of a Gomoku level (authoring tools).
    std::vector<Point> ClearLevel(std::uint32_t chapter, std::uint32_t level, bool forbidden);
    // One move of the Chinese chess puzzle replay; repeats every 2 s.
    void TipCnChessInLevel();
    // The Gomoku solution line in use (forbindenClear under the rule, else
    // nForbindenClear); null without a layout.
    const std::vector<Point>* LevelLine() const;

    // --- Chinese chess ---
    void CnChessDrawBorder();
    void ClickChess(std::int32_t x, std::int32_t y);
    bool CanMove();
    // The engine's selected square as a cell index, -1 for none.
    std::int32_t Selected();
    // Whether the point is a legal destination of the selected piece.
    bool IsLegalPoint(std::int32_t x, std::int32_t y);
    void ShowAllLegalPoint();
    // The end of every Chinese chess move: game over on end codes 1..8,
    // otherwise the computer's reply when it is due.
    void SoleMessageType(bool moved);
    void TakeBackCnChess();
    void CnChessTakeBackOneStep();
    void CreateLastPoint();
    void GetLastPointPath();
    // A piece's move has been drawn (by touch or animated): the step count
    // when `playerStep`, the turn passes with its sound, stage During, the
    // last-move marker, then the end codes.
    void CnMoveDrawn(bool playerStep, bool moved);
    // The player moved a piece by hand: the puzzle replay can no longer run.
    void MovedByHand();
    // Engine square <-> board cell index.
    static std::int32_t CnBorderIndexToMapIndex(std::int32_t sq);
    static std::int32_t MapIndexToCnBorderIndex(std::int32_t x, std::int32_t y);
    // A Gomoku engine point (x + 4) * 32 + (y + 4) as a board point.
    static Point DecodeGomokuPoint(std::int32_t v);

private:
    friend class GameRules;
    friend struct GameLogicTestAccess;

    // One search on a worker: `work` runs there and yields a value; `done`
    // runs on the main thread with it, only while the game it was started
    // for is still the current one.
    void RunSearch(const char* what, std::function<std::int32_t()> work,
                   std::function<void(std::int32_t)> done);
    // `step` on the main thread after the pause before a computer move,
    // only while the current game is still the one it was queued for.
    void AfterResultPause(const char* what, std::function<void()> step);
    // Main thread: a search has ended (its result may be stale).
    void SearchEnded();
    bool IsCurrentSession(std::uint64_t session) const { return session == session_; }
    // Drops what the previous game left pending: timers, the opening routine.
    void CancelPendingMoves();
    // The board without pieces, markers or highlights, and no newest cell.
    void ClearBoard();

    // StartGame's steps, once the engine is free.
    void StartGameNow();
    // The saved game's part of a start: a new game is written, a continued
    // one played back (GameLogicResume.cpp). Whether moves were played back.
    bool StartRecording();
    // How the game in play was started, as the saved game keeps it.
    SavedGameHeader RecordedHeader() const;
    SavedGameStore* SavedGames() const;
    // The computer's opening move, 2 s after the start.
    void OpenByComputer();
    platform::RoutineRunner* Routines() const;

    GameSession game_;
    std::unique_ptr<GameRules> rules_;
    std::uint32_t mTitleIndex = 0;
    std::uint32_t mBigLevel = 0;
    std::uint32_t modelAILevel = 0;
    std::int32_t unLockIndex_ = 0;
    // The pending opening move of the computer.
    platform::RoutineHandle wait2Sec;
    // The game a search belongs to; moved on by every start, game choice and
    // LeaveGame.
    std::uint64_t session_ = 0;
    std::int32_t searchesRunning_ = 0;
    // A start (and whether it was a restart) waiting for the engine.
    bool startPending_ = false;
    bool restartPending_ = false;

    // The saved game to play back at the next start, once asked for.
    std::optional<SavedGame> continuing_;
    GameClocks startClocks_;
    bool continued_ = false;
    // The game being written: its kind (Null: none) and its moves so far.
    qipan::GameType recording_ = qipan::GameType::Null;
    std::int32_t recordedMoves_ = 0;
    ClockSource clockSource_;
    bool keepGames_ = true;
    bool savedGameHidden_ = false;
};

}  // namespace qipan
