// XqPosition: a Chinese chess position of its own for the notation and the
// game files: 90 squares, the side to move, FEN read and write, a move made
// without checks. Files a..i from Red's left, ranks 0..9 from Red's side
// (the ICCS squares: a0 is Red's left corner). Pieces are FEN letters:
// K A B N R C P for Red, lower case for Black, '.' for an empty square.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/notation/GameFileError.h"

namespace qipan::notation {

enum class XqSide : std::uint8_t { Red, Black };

struct XqSquare {
    std::int32_t file = 0;  // 0..8, a..i
    std::int32_t rank = 0;  // 0..9, Red's back rank first
    bool operator==(const XqSquare&) const = default;
};

struct XqMove {
    XqSquare from;
    XqSquare to;
    bool operator==(const XqMove&) const = default;
};

class XqPosition {
public:
    static constexpr std::int32_t kFiles = 9;
    static constexpr std::int32_t kRanks = 10;
    static constexpr std::string_view kStartFen =
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1";

    XqPosition() { squares_.fill('.'); }

    static XqPosition Start();
    // The position of a FEN (the board and the side to move; the counters,
    // when present, must be numbers). Empty with `error` set when the text
    // is not one: wrong rank count or width, an unknown letter, a side
    // other than w/b, not exactly one king a side.
    static std::optional<XqPosition> FromFen(std::string_view fen, std::string* error = nullptr);
    // The same, with the fault and its words (line 0: the caller's to set).
    static std::optional<XqPosition> FromFen(std::string_view fen, GameFileError* error);
    // The FEN with "- - 0 <move number>".
    std::string Fen() const;

    static bool OnBoard(XqSquare square) {
        return square.file >= 0 && square.file < kFiles && square.rank >= 0 && square.rank < kRanks;
    }
    char At(XqSquare square) const { return squares_[Index(square)]; }
    void Set(XqSquare square, char piece) { squares_[Index(square)] = piece; }
    XqSide SideToMove() const { return side_; }
    void SetSideToMove(XqSide side) { side_ = side; }
    std::int32_t MoveNumber() const { return moveNumber_; }

    // Moves the piece (capturing what stands on the target) and passes the
    // turn; legality is the caller's (see XqMoves).
    void Play(XqMove move);

    bool operator==(const XqPosition&) const = default;
    // The same pieces on the same squares and the same side to move (the
    // move number aside).
    bool SamePlace(const XqPosition& other) const {
        return squares_ == other.squares_ && side_ == other.side_;
    }

private:
    static std::size_t Index(XqSquare square) {
        return static_cast<std::size_t>(square.rank * kFiles + square.file);
    }

    std::array<char, 90> squares_{};
    XqSide side_ = XqSide::Red;
    std::int32_t moveNumber_ = 1;
};

// A piece standing where it can never get by its moves from its side's
// start (a king outside its palace, an advisor or elephant off its points,
// a pawn behind its start): the fault naming it (line 0), else none. The
// game files refuse such positions, which no game reaches and the engine
// does not take.
std::optional<GameFileError> UnreachablePiece(const XqPosition& position);

bool IsRed(char piece);
bool IsBlack(char piece);
bool BelongsTo(char piece, XqSide side);
XqSide Opponent(XqSide side);

}  // namespace qipan::notation
