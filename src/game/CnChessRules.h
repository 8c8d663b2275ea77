// CnChessRules: Chinese chess behind the per-game seam. The engine owns the
// position, the rules, the selection, the legal moves and the end of the
// game; these rules keep the board views in step with it: the start and the
// redraw from the engine's squares, the pass-through operations of the
// input code, the end codes after every move, the computer's moves and the
// hint (which plays its move), the take-back, the last-move marker and the
// replay of a puzzle's solution. Files by concern: CnChessRules.cpp (start,
// board, end codes, take-back, last move), CnChessComputer.cpp (the
// engine's moves and hints) and CnChessLevel.cpp (puzzle levels).
// Ownership: owned by GameLogic. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/GameRules.h"
#include "game/notation/XqPosition.h"

namespace qipan {

namespace ChineseChessAIEngine {
class ChineseChessInterface;
}

class CnChessRules : public GameRules {
public:
    explicit CnChessRules(GameLogic& logic) : GameRules(logic) {}

    GameType Type() const override { return GameType::CnChess; }

    const char* EngineProblem() const override;
    void Start() override;
    void RestartEngine() override;
    void OpenByComputer() override { TipCnChessByAI(); }
    std::shared_ptr<ChessInfo> PlacedPiece(std::int32_t type) override;
    std::int32_t StepsOf(ChessType colour) const override;
    std::int32_t LevelStars(std::int32_t time, std::int32_t step) const override;
    std::size_t Replay(const std::vector<SavedMove>& moves) override;
    bool LoadStart(std::string_view fen) override;
    std::size_t PlayOn(const GameRecord& record) override;
    void TakeBack() override { TakeBackCnChess(); }
    void Tip(CellAction action) override;

    void CnChessDrawBorder() override;
    void ClickChess(std::int32_t x, std::int32_t y) override;
    bool CanMove() override;
    std::int32_t Selected() override;
    bool IsLegalPoint(std::int32_t x, std::int32_t y) override;
    void ShowAllLegalPoint() override;
    void SoleMessageType(bool moved) override;
    void CreateAIPutChess() override;
    void TipCnChessByAI() override;
    void TakeBackCnChess() override;
    void CnChessTakeBackOneStep() override;
    void CreateLastPoint() override;
    void GetLastPointPath() override;
    void TipCnChessInLevel() override;
    void CnMoveDrawn(bool playerStep, bool moved) override;
    void MovedByHand() override { cnChessTipsCount_ = kMovedByHand; }
    void StopReplay() override { autoPlay_ = false; }
    bool SetUpPosition(std::string_view fen) override;
    bool SideToMoveInCheck() const override;
    std::vector<std::int32_t> TakenPieces(ChessType side) const override;
    GameEnd LastEnd() const override { return end_; }

    const std::array<std::int32_t, 256>& CnChessBoard() const override { return cnChessBoard_; }
    std::int32_t PlayerStep() const override { return playerStep_; }
    std::int32_t CnChessTipsCount() const override { return cnChessTipsCount_; }
    bool AutoPlay() const override { return autoPlay_; }
    const std::vector<std::int32_t>& LastPoint() const override { return lastPoint_; }
    GameRecord Record() const override;

private:
    friend struct GameLogicTestAccess;

    // The replay cursor at a start, and once the player has moved by hand.
    static constexpr std::int32_t kCursorAtStart = -2;
    static constexpr std::int32_t kMovedByHand = -10000;

    // The engine wrapper in use seen as the Chinese chess one; none when it
    // is another.
    ChineseChessAIEngine::ChineseChessInterface* Engine() const;
    void StartCnChessLevel();
    void ComputerMoveArrived();
    void CnHintArrived();
    // The move record, kept from the engine's position: the start of a game,
    // a move drawn, a move taken back (GAME_MOVES_CHANGED after a change).
    std::optional<notation::XqPosition> EnginePosition() const;
    void TrackStart();
    // The record starts at `start` (the engine's position with the move
    // number of a set-up position).
    void TrackStartAt(const notation::XqPosition& start) {
        if (!positions_.empty()) {
            positions_ = {start};
        }
    }
    void TrackMove();
    void TrackUndo();

    // The aids of the board (CnChessAids.cpp). At a start: the position the
    // taken pieces are counted from, no move made, no ending.
    void BeginAids();
    // After a move has been drawn: the engine's squares copied again and
    // the move noted with whether it gave check.
    void NoteMove();
    // After a take-back step: the newest noted move forgotten.
    void ForgetMove();
    // The board changed: the general of the side to move is marked while it
    // is in check; a move that gives check (and does not end the game)
    // flashes the mark, calls "check" and sounds it. The game screen hears
    // of every change (GAME_CNCHESS_BOARD).
    void BoardChanged(bool moved);
    // Why the game ended, from the engine's end code.
    GameEnd EndOf(std::int32_t code) const;
    // Copies the engine's squares without drawing them.
    void ReadSquares();

    struct NotedMove {
        ChessType mover;
        bool gaveCheck;
    };

    // Copy of the engine's squares (0 = empty, else a piece code).
    std::array<std::int32_t, 256> cnChessBoard_{};
    // The last move: from square, to square, a third value.
    std::vector<std::int32_t> lastPoint_;
    // The puzzle replay cursor (see TipCnChessInLevel).
    std::int32_t cnChessTipsCount_ = kCursorAtStart;
    // The solution replay is running.
    bool autoPlay_ = false;
    // Moves counted for the player.
    std::int32_t playerStep_ = 0;
    // The squares at the start (or the set-up), for the taken pieces.
    std::array<std::int32_t, 256> startBoard_{};
    // The moves of this game, oldest first.
    std::vector<NotedMove> moves_;
    // Why the game ended (None while it goes on).
    GameEnd end_;
    // The engine's position at the start and after every move since.
    std::vector<notation::XqPosition> positions_;
    // The engine shows the board turned (the player has Black).
    bool turned_ = false;
};

}  // namespace qipan
