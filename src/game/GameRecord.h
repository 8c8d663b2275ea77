// GameRecord: the moves of one game as the move list, the replay and the
// game files see them: for Chinese chess the position the game started from
// and every move since (in the standard orientation, whichever side the
// player has), for Gomoku the stones in placing order (a puzzle's layout
// stones apart). It is a value: the game flow hands out a copy made from its
// own state (GameLogic::Record), and an imported file gives one as well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/ChessType.h"
#include "app/frame/GameType.h"
#include "game/notation/GomokuNotation.h"
#include "game/notation/XqPosition.h"

namespace qipan {

struct GomokuStone {
    notation::GomokuPoint point;
    ChessType colour = ChessType::Black;
    bool operator==(const GomokuStone&) const = default;
};

struct GameRecord {
    GameType type = GameType::Null;
    // Chinese chess: the position before the first move, and the moves.
    notation::XqPosition xqStart = notation::XqPosition::Start();
    std::vector<notation::XqMove> xqMoves;
    // Chinese chess: the board is shown turned (the player has Black).
    bool xqTurned = false;
    // Gomoku: the puzzle layout's stones, then the stones played.
    std::vector<GomokuStone> setup;
    std::vector<GomokuStone> stones;

    // Moves played (the layout stones not counted).
    std::size_t MoveCount() const;
    bool operator==(const GameRecord&) const = default;
};

// The text of every move, in order: Chinese chess in Chinese notation or,
// with `iccs`, in ICCS coordinates; Gomoku as board coordinates ("H8").
std::vector<std::string> MoveTexts(const GameRecord& record, bool iccs);

// Chinese chess: the position after the first `ply` moves (0: the start;
// clamped to the moves there are).
notation::XqPosition XqPositionAt(const GameRecord& record, std::size_t ply);

// Chinese chess: the move that leads from `before` to `after` (one piece
// left its square for an empty or an enemy one, nothing else changed);
// none when the two are not one move apart.
std::optional<notation::XqMove> XqMoveBetween(const notation::XqPosition& before,
                                              const notation::XqPosition& after);

// Gomoku: the stones on the board after the first `ply` moves, layout
// stones first.
std::vector<GomokuStone> GomokuStonesAt(const GameRecord& record, std::size_t ply);

// The side to move after the first `ply` moves (clamped): ChessType::Black
// for the side that moves first (Red in Chinese chess), White for the other.
ChessType SideToMoveAt(const GameRecord& record, std::size_t ply);

// Board points (x the column from the left, y the row from the top, as the
// board draws them) and the notation's squares.
notation::GomokuPoint GomokuPointOf(std::int32_t x, std::int32_t y);
void GomokuBoardPoint(notation::GomokuPoint point, std::int32_t& x, std::int32_t& y);
notation::XqSquare XqSquareOf(std::int32_t x, std::int32_t y, bool turned);
void XqBoardPoint(notation::XqSquare square, bool turned, std::int32_t& x, std::int32_t& y);

}  // namespace qipan
