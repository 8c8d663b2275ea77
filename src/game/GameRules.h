// GameRules: what differs between Gomoku and Chinese chess, behind one
// interface with one implementation per game (GomokuRules, CnChessRules,
// and NoGameRules before a game is chosen). GameLogic makes the rules
// object once per game choice (GameRulesFactory) and forwards to it: the
// game's own start, the engine's restart, the computer's opening move, the
// take-back and hint of the game screen, the pieces placed without a move,
// the step count and stars of a finished game and how the screens show it
// (the board style of each game comes from GameRulesFactory::BoardOf). The operations only one game
// has are here too, doing nothing in the other, so that GameLogic forwards every one of them
// without asking which game is played.
//
// Ownership: owned by GameLogic, which it serves; it holds the game's own
// state. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/frame/ChessType.h"
#include "app/frame/GameEnd.h"
#include "app/frame/GameType.h"
#include "board/ChessInfo.h"
#include "data/ChessMapData.h"
#include "data/SavedGameStore.h"
#include "game/GameRecord.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2Int.h"
#include "platform/core/WeakRef.h"

namespace qipan {

class GameLogic;
class LevelTile;
struct GameSession;

class GameRules {
public:
    using Point = platform::Vector2Int;
    using CellAction = std::function<void(platform::Object* cell)>;

    explicit GameRules(GameLogic& logic) : logic_(logic) {}
    virtual ~GameRules() = default;
    GameRules(const GameRules&) = delete;
    GameRules& operator=(const GameRules&) = delete;

    // The game these rules play (the key of its stored progress).
    virtual GameType Type() const = 0;

    // --- the game flow ---
    // Why the engine wrapper in use cannot play this game; null when it can.
    virtual const char* EngineProblem() const { return nullptr; }
    // The game's own part of every start: the engine, the level layout, the
    // first drawing.
    virtual void Start() {}
    // The engine's own restart before a restarted game.
    virtual void RestartEngine() {}
    // Takes this game's own marks off the board as it is cleared for a start.
    virtual void ClearBoardMarks() {}
    // The computer's opening move, when it has the first move.
    virtual void OpenByComputer() {}
    // What stands on a cell placed without a move (a layout stone, a piece
    // of the redraw); none: nothing is placed.
    virtual std::shared_ptr<ChessInfo> PlacedPiece(std::int32_t type) {
        (void)type;
        return nullptr;
    }
    // The player's step count shown on the result screens.
    virtual std::int32_t StepsOf(ChessType colour) const {
        (void)colour;
        return 0;
    }
    // The pre-placed stones of the puzzle layout in use, when there is one.
    virtual std::optional<std::size_t> PrePlaced() const { return std::nullopt; }
    // Stars of a won puzzle level of this game.
    virtual std::int32_t LevelStars(std::int32_t time, std::int32_t step) const {
        (void)time;
        (void)step;
        return 1;
    }
    // Plays the moves of a saved game on the board just started, without
    // sounds, animation or computer replies, as far as each is legal; the
    // number played.
    virtual std::size_t Replay(const std::vector<SavedMove>& moves) {
        (void)moves;
        return 0;
    }
    // Chinese chess: the board just started is set to the position of a FEN
    // text as the game's start (the pieces, the side to move, the move
    // record from there); false, the board as it was, when the text is not
    // a position or the engine refused it.
    virtual bool LoadStart(std::string_view fen) {
        (void)fen;
        return false;
    }
    // Plays the moves of `record` on the two-player board just started, as
    // far as each is legal (a set-up position first); the number played.
    virtual std::size_t PlayOn(const GameRecord& record) {
        (void)record;
        return 0;
    }
    // The game screen's take-back and engine hint.
    virtual void TakeBack() {}
    virtual void Tip(CellAction action) { (void)action; }

    // --- how the screens show the game ---
    // Gomoku stones and turn markers at the sides (else Chinese chess pieces).
    virtual bool PlaysWithStones() const { return false; }
    // Whether the engine hint plays its move itself (else it marks a cell).
    virtual bool HintPlaysMove() const { return true; }
    // The menu screen and the application state of this game's menu.
    virtual const char* MenuScreen() const { return "CCMenuUI"; }
    virtual const char* MenuState() const { return "CCMenuState"; }

    // --- Gomoku: stones, lines, take-back, forbidden points, levels ---
    virtual void PutChess(Point point) { (void)point; }
    virtual bool CheckGameOver(Point point, ChessType colour) {
        (void)point;
        (void)colour;
        return false;
    }
    virtual bool CheckOneLine(Point point, ChessType colour, Point direction) {
        (void)point;
        (void)colour;
        (void)direction;
        return false;
    }
    virtual void WaitGameOver() {}
    virtual void TakeBackChess() {}
    virtual void TakeBackOneStep() {}
    virtual void UpdateForbidenChess() {}
    virtual void PutChessByAI() {}
    virtual void TipChessByAI(CellAction action) { (void)action; }
    virtual void TipChessInLevel(CellAction action) { (void)action; }
    virtual void AIPutChessByFollow() {}
    virtual std::vector<Point> ClearLevel(std::uint32_t chapter, std::uint32_t level,
                                          bool forbidden) {
        (void)chapter;
        (void)level;
        (void)forbidden;
        return {};
    }
    virtual const std::vector<Point>* LevelLine() const { return nullptr; }

    // --- Chinese chess: the engine's board, moves, end codes, replay ---
    virtual void CnChessDrawBorder() {}
    virtual void ClickChess(std::int32_t x, std::int32_t y) {
        (void)x;
        (void)y;
    }
    virtual bool CanMove() { return false; }
    virtual std::int32_t Selected() { return -1; }
    virtual bool IsLegalPoint(std::int32_t x, std::int32_t y) {
        (void)x;
        (void)y;
        return false;
    }
    virtual void ShowAllLegalPoint() {}
    virtual void SoleMessageType(bool moved) { (void)moved; }
    virtual void CreateAIPutChess() {}
    virtual void TipCnChessByAI() {}
    virtual void TakeBackCnChess() {}
    virtual void CnChessTakeBackOneStep() {}
    virtual void CreateLastPoint() {}
    virtual void GetLastPointPath() {}
    virtual void TipCnChessInLevel() {}
    virtual void CnMoveDrawn(bool playerStep, bool moved) {
        (void)playerStep;
        (void)moved;
    }
    virtual void MovedByHand() {}
    // The solution replay ends (restart, the game screen closes).
    virtual void StopReplay() {}
    // Sets up the position of a FEN text in the game under way (the pieces,
    // the side to move) and redraws the board; false when the engine
    // refused it (it then holds the start position, which is drawn).
    virtual bool SetUpPosition(std::string_view fen) {
        (void)fen;
        return false;
    }
    // The side to move is in check.
    virtual bool SideToMoveInCheck() const { return false; }
    // The piece codes of `side` taken since the game began, strongest first.
    virtual std::vector<std::int32_t> TakenPieces(ChessType side) const {
        (void)side;
        return {};
    }

    // --- both games ---
    // Why the last game ended; None while it goes on.
    virtual GameEnd LastEnd() const { return {}; }

    // --- the state of one game, as GameLogic shows it (empty in the other) ---
    using Cells = std::vector<platform::WeakRef<LevelTile>>;
    virtual const std::shared_ptr<const ChessMapData>& LevelData() const;
    virtual const Cells& ForbidenChessList() const;
    virtual const Cells& LvList() const;
    virtual std::int32_t FollowList() const { return 0; }
    virtual const std::array<std::int32_t, 256>& CnChessBoard() const;
    virtual std::int32_t PlayerStep() const { return 0; }
    virtual std::int32_t CnChessTipsCount() const { return -2; }
    virtual bool AutoPlay() const { return false; }
    virtual const std::vector<std::int32_t>& LastPoint() const;
    // The moves of the game in play (empty before a game is chosen).
    virtual GameRecord Record() const { return {}; }

protected:
    GameLogic& Logic() const { return logic_; }
    // The state both games share, owned by GameLogic.
    GameSession& Game() const;
    // GameLogic's search on a worker and the pause before a computer move
    // (see GameLogic): `done` and `step` run only for the current game.
    void RunSearch(const char* what, std::function<std::int32_t()> work,
                   std::function<void(std::int32_t)> done) const;
    void AfterResultPause(const char* what, std::function<void()> step) const;
    // Whether a search runs on a worker.
    bool Searching() const;

    // The cell at a point, and what stands on it.
    static LevelTile* CellAt(Point point);
    static bool HasPiece(const LevelTile* cell);
    static ChessType ColourOn(const LevelTile* cell);
    // The hint of a board operation refused while the game waits.
    static void ShowWaitHint();
    // The sound of the side to move after `movedSide` has moved.
    static void PlayTurnSound(ChessType movedSide);
    // The other side (Black <-> White).
    static ChessType Other(ChessType side);

private:
    GameLogic& logic_;
};

}  // namespace qipan
