// GameLogic: the controller of the game being played, in both games and all
// modes. It starts games, applies every Gomoku stone, switches turns, detects
// five in a row and the other Gomoku endings, keeps the Chinese chess board
// views in step with the engine, asks the engines for computer moves and
// hints, takes moves back, and announces all of it through the message
// center (GAME_START, GAME_UPDATE_CHESS, GAME_ENDCHESSPOS, GAME_GAMEOVER).
//
// The operations live in files by concern: GameLogic.cpp (start, restart,
// state), GameLogicGomoku.cpp (stones, lines, Gomoku take-back, forbidden
// points), GameLogicCnChess.cpp (Chinese chess board, end codes, take-back,
// last move), GameLogicAI.cpp (computer moves and hints on worker threads).
//
// Threads: everything runs on the main thread except the engine searches,
// which run as Loom jobs; their results come back only through the
// main-thread queue. Every search is tied to the game it was started for
// (a session number that each game start and LeaveGame() moves on): a result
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
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/frame/ChessType.h"
#include "app/frame/GameModel.h"
#include "app/frame/GameStage.h"
#include "app/frame/GameType.h"
#include "app/frame/MonoSingleton.h"
#include "data/ChessMapData.h"
#include "engines/AIInterface.h"
#include "engines/ChineseChessInterface.h"
#include "platform/core/Object.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Vector2Int.h"
#include "platform/core/WeakRef.h"

namespace qipan {

class LevelTile;

class GameLogic : public MonoSingleton<GameLogic> {
public:
    using Point = platform::Vector2Int;
    using AIInterface = CommonAIEngine::AIInterface;
    using ChineseChessInterface = ChineseChessAIEngine::ChineseChessInterface;
    // What a hint does with the hinted cell's object (the input code's
    // SetTipPos or SetLevelTips).
    using CellAction = std::function<void(platform::Object* cell)>;

    // Seconds before the computer's opening move, and the pause between a
    // search's result and its move.
    static constexpr double kOpeningDelay = 2.0;
    static constexpr double kResultPause = 1.0;
    // Gomoku board size handed to the engine.
    static constexpr std::int32_t kGomokuSize = 15;

    GameLogic() = default;
    ~GameLogic() override;
    // Makes the progress store form its keys with this game's type.
    void Init() override;

    // --- properties ---
    qipan::GameType GameType() const { return gameType; }
    void GameType(qipan::GameType type) { gameType = type; }
    qipan::GameModel GameModel() const { return mGameModel; }
    const std::shared_ptr<AIInterface>& AI() const { return aI; }
    void AI(std::shared_ptr<AIInterface> ai) { aI = std::move(ai); }
    ChessType PlayerChess() const { return mPlayerChess; }
    ChessType CurChessTurn() const { return mChessTurn; }
    void CurChessTurn(ChessType turn) { mChessTurn = turn; }
    std::uint32_t ModelLevelIndex() const { return mModelLevelIndex; }
    std::uint32_t TitleIndex() const { return mTitleIndex; }
    std::uint32_t BigLevel() const { return mBigLevel; }
    void BigLevel(std::uint32_t level) { mBigLevel = level; }
    GameStage GameState() const { return gameState.load(); }
    void GameState(GameStage stage) { gameState.store(stage); }
    // Whether a take-back is possible now.
    bool CanTakeBack() const;

    // --- game start (GameLogic.cpp) ---
    // Sets the mode, then SetAILevel(index), then StartGame().
    void EnterGame(qipan::GameModel model, std::uint32_t index);
    // AI mode: the engine strength for a level of the AI level table (0..8;
    // above 8 keeps the strength); other modes: the level id as given.
    void SetAILevel(std::uint32_t level);
    void StartGame();
    // Chinese chess: the engine's ReStart first; then StartGame().
    void RestartGame();
    // Ends the current game's claim on pending computer moves and searches
    // (the game screen closes): their results are dropped.
    void LeaveGame();
    // Places a piece without playing a move (puzzle stones, Chinese chess
    // redraw): Gomoku switches the turn, Chinese chess does not.
    void InitPutChess(std::int32_t type, Point point);

    // --- Gomoku (GameLogicGomoku.cpp) ---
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

    // --- computer moves and hints (GameLogicAI.cpp) ---
    void PutChessByAI();
    void CreateAIPutChess();
    void TipChessByAI(CellAction action);
    void TipCnChessByAI();
    // Whether a search of this object is running on a worker.
    bool SearchRunning() const { return searchesRunning_ > 0; }

    // --- puzzle levels (GameLogicLevel.cpp) ---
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

    // --- Chinese chess (GameLogicCnChess.cpp) ---
    void CnChessDrawBorder();
    void ClickChess(std::int32_t x, std::int32_t y);
    bool CanMove();
    // The engine's selected square as a cell index, -1 for none.
    std::int32_t Selected();
    void ShowAllLegalPoint();
    // The end of every Chinese chess move: game over on end codes 1..8,
    // otherwise the computer's reply when it is due.
    void SoleMessageType(bool moved);
    void TakeBackCnChess();
    void CnChessTakeBackOneStep();
    void CreateLastPoint();
    void GetLastPointPath();
    // Engine square <-> board cell index.
    static std::int32_t CnBorderIndexToMapIndex(std::int32_t sq);
    static std::int32_t MapIndexToCnBorderIndex(std::int32_t x, std::int32_t y);
    // A Gomoku engine point (x + 4) * 32 + (y + 4) as a board point.
    static Point DecodeGomokuPoint(std::int32_t v);

    // --- data ---
    qipan::GameType gameType = qipan::GameType::Null;
    qipan::GameModel mGameModel = qipan::GameModel::AI;
    std::shared_ptr<AIInterface> aI;
    // The same object as aI, seen as the Chinese chess wrapper.
    ChineseChessInterface* cnAI = nullptr;
    ChessType mPlayerChess = ChessType::White;
    ChessType mChessTurn = ChessType::Watch;
    std::shared_ptr<const ChessMapData> LevelData;
    std::uint32_t mModelLevelIndex = 0;
    std::uint32_t mTitleIndex = 0;
    std::uint32_t mBigLevel = 0;
    std::vector<Point> forbidenPos;
    std::vector<platform::WeakRef<LevelTile>> PutChessList;
    std::vector<platform::WeakRef<LevelTile>> ForbidenChessList;
    std::array<std::int32_t, 256> cnChessBoard{};
    std::atomic<GameStage> gameState{GameStage::Ready};
    std::uint32_t modelAILevel = 0;
    bool playerBlack = false;
    std::int32_t UnLockIndex = 0;
    platform::RoutineHandle wait2Sec;
    std::int32_t followList = 0;
    std::int32_t cnChessTipsCount = -2;
    bool autoPlay = false;
    std::int32_t playerStep = 0;
    Point dir0{1, 0};
    Point dir1{0, 1};
    Point dir2{1, 1};
    Point dir3{1, -1};
    std::vector<platform::WeakRef<LevelTile>> lvList;
    std::vector<std::int32_t> lastPoint;

private:
    // One search on a worker: `work` runs there and yields a value; `done`
    // runs on the main thread with it, only while the game it was started
    // for is still the current one.
    void RunSearch(const char* what, std::function<std::int32_t()> work,
                   std::function<void(std::int32_t)> done);
    // Main thread: a search has ended (its result may be stale).
    void SearchEnded();
    bool IsCurrentSession(std::uint64_t session) const { return session == session_; }
    // Drops what the previous game left pending: timers, the opening routine.
    void CancelPendingMoves();

    // StartGame's steps, once the engine is free.
    void StartGameNow();
    void StartGomoku();
    void StartCnChess();
    void StartGomokuLevel();
    void StartCnChessLevel();
    // PutChess: a stone on a level-hint marker moves the scripted replies on.
    void FollowLevelHint(LevelTile* cell);
    // The computer's opening move, 2 s after the start.
    void OpenByComputer();

    // The cell at a point, and what stands on it.
    LevelTile* CellAt(Point point) const;
    static bool HasPiece(const LevelTile* cell);
    static ChessType ColourOn(const LevelTile* cell);
    void ClearFiveHighlight();
    void ShowWaitHint() const;
    void PlayTurnSound(ChessType movedSide) const;
    platform::RoutineRunner* Routines() const;
    void ComputerStoneArrived(std::int32_t v);
    void ComputerMoveArrived();
    void CnHintArrived();

    // The game a search belongs to; moved on by every start and LeaveGame.
    std::uint64_t session_ = 0;
    std::int32_t searchesRunning_ = 0;
    // A start (and whether it was a restart) waiting for the engine.
    bool startPending_ = false;
    bool restartPending_ = false;
};

}  // namespace qipan
