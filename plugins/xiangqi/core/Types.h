// Basic types of the Chinese chess core: pieces, sides, squares and moves.
//
// The board is a 16 x 16 mailbox. A square is file + rank * 16 with file
// 3..11 (column 0..8 from the left) and rank 3..12 (row 0..9 from the top,
// black's back row at the top). Squares outside that window are sentinels.
// A move is from + to * 256, the encoding the game uses.
#pragma once

#include <array>
#include <cstdint>

namespace xq {

using Square = int;
using Move = int;

enum Side : int { Red = 0, Black = 1 };

constexpr Side opposite(Side s) {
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

constexpr int sideTag(Side s) {
    return s == Red ? 8 : 16;
}
constexpr int makePiece(Side s, Kind k) {
    return sideTag(s) + k;
}
constexpr Kind kindOf(int piece) {
    return static_cast<Kind>(piece & 7);
}
constexpr Side sideOf(int piece) {
    return (piece & 16) ? Black : Red;
}
constexpr bool isPiece(int piece) {
    return piece >= 8 && piece < 32 && (piece & 7) != 7;
}
constexpr bool isSideTag(int piece, Side s) {
    return (piece & sideTag(s)) != 0 && piece != kOffBoard;
}

constexpr int fileOf(Square sq) {
    return sq & 15;
}
constexpr int rankOf(Square sq) {
    return sq >> 4;
}
constexpr Square makeSquare(int x, int y) {
    return (x + 3) + (y + 3) * 16;
}
constexpr int columnOf(Square sq) {
    return fileOf(sq) - 3;
}
constexpr int rowOf(Square sq) {
    return rankOf(sq) - 3;
}
constexpr bool onBoard(Square sq) {
    return sq >= 0 && sq < 256 && fileOf(sq) >= 3 && fileOf(sq) <= 11 && rankOf(sq) >= 3 &&
           rankOf(sq) <= 12;
}
// The square seen from the other side of the board (a 180 degree turn).
constexpr Square flipSquare(Square sq) {
    return 254 - sq;
}

constexpr Square moveFrom(Move m) {
    return m & 255;
}
constexpr Square moveTo(Move m) {
    return (m >> 8) & 255;
}
constexpr Move encodeMove(Square from, Square to) {
    return from + to * 256;
}
constexpr Move kNoMove = 0;

// Red's half is rows 5..9, black's rows 0..4.
constexpr bool onOwnHalf(Side s, Square sq) {
    return s == Red ? rowOf(sq) >= 5 : rowOf(sq) <= 4;
}
constexpr bool inPalace(Side s, Square sq) {
    const int c = columnOf(sq);
    const int r = rowOf(sq);
    if (!onBoard(sq) || c < 3 || c > 5) {
        return false;
    }
    return s == Red ? (r >= 7 && r <= 9) : (r >= 0 && r <= 2);
}
// Red soldiers move towards row 0, black ones towards row 9.
constexpr int forward(Side s) {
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
    void add(Move m) { moves[size++] = m; }
    Move operator[](int i) const { return moves[i]; }
    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + size; }
};

}  // namespace xq
