// Basic types of the Chinese chess core: pieces, sides, squares and moves.
//
// The board is a 16 x 16 mailbox. A square is file + rank * 16 with file
// 3..11 (column 0..8 from the left) and rank 3..12 (row 0..9 from the top,
// black's back row at the top). Squares outside that window are sentinels.
// A move is from + to * 256, the encoding the game uses.
#pragma once

#include <array>
#include <cstdint>

namespace qipan::xiangqi {

using Square = int;
using Move = int;

enum Side : int { Red = 0, Black = 1 };

constexpr Side Opposite(Side s) {
    return s == Red ? Black : Red;
}

// Piece kinds; a piece code is kind + 8 for red and kind + 16 for black,
// which gives the game's codes 8..14 (red) and 16..22 (black).
enum Kind : int {
    King = 0,
    Advisor = 1,
    Elephant = 2,
    Horse = 3,
    Chariot = 4,
    Cannon = 5,
    Soldier = 6
};

constexpr int kEmpty = 0;
constexpr int kOffBoard = 32;

constexpr int SideTag(Side s) {
    return s == Red ? 8 : 16;
}
constexpr int MakePiece(Side s, Kind k) {
    return SideTag(s) + k;
}
constexpr Kind KindOf(int piece) {
    return static_cast<Kind>(piece & 7);
}
constexpr Side SideOf(int piece) {
    return (piece & 16) ? Black : Red;
}
constexpr bool IsPiece(int piece) {
    return piece >= 8 && piece < 32 && (piece & 7) != 7;
}
constexpr bool IsSideTag(int piece, Side s) {
    return (piece & SideTag(s)) != 0 && piece != kOffBoard;
}

constexpr int FileOf(Square sq) {
    return sq & 15;
}
constexpr int RankOf(Square sq) {
    return sq >> 4;
}
constexpr Square MakeSquare(int x, int y) {
    return (x + 3) + (y + 3) * 16;
}
constexpr int ColumnOf(Square sq) {
    return FileOf(sq) - 3;
}
constexpr int RowOf(Square sq) {
    return RankOf(sq) - 3;
}
constexpr bool OnBoard(Square sq) {
    return sq >= 0 && sq < 256 && FileOf(sq) >= 3 && FileOf(sq) <= 11 && RankOf(sq) >= 3 &&
           RankOf(sq) <= 12;
}
// The square seen from the other side of the board (a 180 degree turn).
constexpr Square FlipSquare(Square sq) {
    return 254 - sq;
}

constexpr Square MoveFrom(Move m) {
    return m & 255;
}
constexpr Square MoveTo(Move m) {
    return (m >> 8) & 255;
}
constexpr Move EncodeMove(Square from, Square to) {
    return from + to * 256;
}
constexpr Move kNoMove = 0;

// Red's half is rows 5..9, black's rows 0..4.
constexpr bool OnOwnHalf(Side s, Square sq) {
    return s == Red ? RowOf(sq) >= 5 : RowOf(sq) <= 4;
}
constexpr bool InPalace(Side s, Square sq) {
    const int c = ColumnOf(sq);
    const int r = RowOf(sq);
    if (!OnBoard(sq) || c < 3 || c > 5) {
        return false;
    }
    return s == Red ? (r >= 7 && r <= 9) : (r >= 0 && r <= 2);
}
// Red soldiers move towards row 0, black ones towards row 9.
constexpr int Forward(Side s) {
    return s == Red ? -16 : 16;
}

// Scores.
constexpr int kMateScore = 30000;
constexpr int kMateBound = 29000;  // scores beyond this are mates in N
constexpr int kInfinity = 32000;

constexpr int kMaxPly = 128;
constexpr int kMaxMoves = 192;  // more than the pseudo-legal moves of any position

struct MoveList {
    std::array<Move, kMaxMoves> moves{};
    int size = 0;
    void Add(Move m) { moves[size++] = m; }
    Move operator[](int i) const { return moves[i]; }
    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + size; }
};

}  // namespace qipan::xiangqi
