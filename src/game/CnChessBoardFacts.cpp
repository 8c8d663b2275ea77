/*
 * Answers questions about a Chinese chess position from a 256-entry copy of the board. Coordinates
 * on the visible 9 by 10 points go through SquareOf and At, which turn them into array indexes,
 * while CodeOf turns a side and a piece kind into the number stored there. InCheck builds on
 * these: it finds the general, then looks outward from it for each enemy piece that could strike,
 * instead of generating the enemy's moves. The answers are only as fresh as the array passed in,
 * so callers must read the engine's squares again after a move.
 */
#include "game/CnChessBoardFacts.h"

#include <cstdlib>

namespace qipan::CnChessBoardFacts {

namespace {

// Piece kinds: code - 8 for red, code - 16 for black.
enum Kind : std::int32_t { General = 0, Advisor, Elephant, Horse, Chariot, Cannon, Soldier };

constexpr std::int32_t kRedBase = 8;
constexpr std::int32_t kBlackBase = 16;

bool OnBoard(std::int32_t x, std::int32_t y) {
    return x >= 0 && x < 9 && y >= 0 && y < 10;
}

// The board sits three columns and three rows inside the 16-wide grid. Point (4, 9) becomes 7 + 12
// * 16 = 199, and back again 199 & 15 = 7 gives x 4, 199 >> 4 = 12 gives y 9.
std::int32_t SquareOf(std::int32_t x, std::int32_t y) {
    return (x + 3) + (y + 3) * 16;
}

// A point off the board reads as empty, so callers may probe past the edge without a test of their
// own.
std::int32_t At(const Squares& board, std::int32_t x, std::int32_t y) {
    return OnBoard(x, y) ? board[static_cast<std::size_t>(SquareOf(x, y))] : 0;
}

// Any side other than Black gets the black pieces' base, which is why InCheck and Taken turn Watch
// away themselves.
std::int32_t CodeOf(ChessType side, Kind kind) {
    return (side == ChessType::Black ? kRedBase : kBlackBase) + kind;
}

ChessType Opponent(ChessType side) {
    return side == ChessType::Black ? ChessType::White : ChessType::Black;
}

// Whether `side` plays up the screen (its general in the lower half); red
// does when no general says otherwise.
bool PlaysUp(const Squares& board, ChessType side) {
    // Rows 5 to 9 are the lower half. Without its own general, the side is taken to face the other
    // one: an enemy general in rows 0 to 4 means this side plays up.
    if (const auto square = GeneralSquare(board, side)) {
        return ((*square >> 4) - 3) >= 5;
    }
    if (const auto other = GeneralSquare(board, Opponent(side))) {
        return ((*other >> 4) - 3) < 5;
    }
    return side == ChessType::Black;
}

}  // namespace

bool IsRedCode(std::int32_t code) {
    return code >= kRedBase && code <= kRedBase + Soldier;
}

bool IsBlackCode(std::int32_t code) {
    return code >= kBlackBase && code <= kBlackBase + Soldier;
}

ChessType SideOfCode(std::int32_t code) {
    if (IsRedCode(code)) {
        return ChessType::Black;
    }
    return IsBlackCode(code) ? ChessType::White : ChessType::Watch;
}

std::optional<std::int32_t> GeneralSquare(const Squares& board, ChessType side) {
    const std::int32_t general = CodeOf(side, General);
    // Searches the whole board instead of a palace, so it works whichever way the board is turned.
    for (std::int32_t y = 0; y < 10; ++y) {
        for (std::int32_t x = 0; x < 9; ++x) {
            if (At(board, x, y) == general) {
                return SquareOf(x, y);
            }
        }
    }
    return std::nullopt;
}

bool InCheck(const Squares& board, ChessType side) {
    if (side != ChessType::Black && side != ChessType::White) {
        return false;
    }
    const auto square = GeneralSquare(board, side);
    if (!square) {
        return false;
    }
    const std::int32_t gx = (*square & 15) - 3;
    const std::int32_t gy = (*square >> 4) - 3;
    const ChessType enemy = Opponent(side);
    const std::int32_t chariot = CodeOf(enemy, Chariot);
    const std::int32_t cannon = CodeOf(enemy, Cannon);
    const std::int32_t horse = CodeOf(enemy, Horse);
    const std::int32_t soldier = CodeOf(enemy, Soldier);
    const std::int32_t general = CodeOf(enemy, General);

    // Along the four lines: the first piece met may be a chariot (or, along
    // the file, the other general facing this one), the second a cannon.
    constexpr std::array<std::array<std::int32_t, 2>, 4> lines{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (const auto& [dx, dy] : lines) {
        // Counts the pieces met on this line, empty points not included. A chariot counts only as
        // the first piece; a cannon needs exactly one piece between, so it must be the second.
        // Whatever lies beyond the second cannot give check.
        int met = 0;
        for (std::int32_t x = gx + dx, y = gy + dy; OnBoard(x, y); x += dx, y += dy) {
            const std::int32_t code = At(board, x, y);
            if (code == 0) {
                continue;
            }
            ++met;
            if (met == 1 && (code == chariot || (dx == 0 && code == general))) {
                return true;
            }
            if (met == 2) {
                if (code == cannon) {
                    return true;
                }
                break;
            }
        }
    }

    // A horse two steps along one line and one across, its leg (the point
    // next to it towards the general along the long side) empty.
    constexpr std::array<std::array<std::int32_t, 2>, 8> jumps{
        {{1, 2}, {-1, 2}, {1, -2}, {-1, -2}, {2, 1}, {-2, 1}, {2, -1}, {-2, -1}}};
    for (const auto& [a, b] : jumps) {
        const std::int32_t hx = gx + a;
        const std::int32_t hy = gy + b;
        if (At(board, hx, hy) != horse) {
            continue;
        }
        // For a horse at offset (1, 2) from the general, a stays and b gives up one step, so the
        // leg is at (1, 1), next to the horse. A piece there blocks the jump.
        const std::int32_t legX = hx - (std::abs(a) == 2 ? a / 2 : 0);
        const std::int32_t legY = hy - (std::abs(b) == 2 ? b / 2 : 0);
        if (At(board, legX, legY) == 0) {
            return true;
        }
    }

    // A soldier in front of the general (coming from the enemy's side) or
    // beside it (a soldier in this palace has crossed the river).
    const std::int32_t towardsEnemy = PlaysUp(board, side) ? -1 : 1;
    return At(board, gx, gy + towardsEnemy) == soldier || At(board, gx - 1, gy) == soldier ||
           At(board, gx + 1, gy) == soldier;
}

// Generals, advisors and elephants do not count, since they cannot reach the enemy general. An
// empty board is bare too.
bool BareMaterial(const Squares& board) {
    for (const std::int32_t code : board) {
        const std::int32_t kind =
            IsRedCode(code) ? code - kRedBase : (IsBlackCode(code) ? code - kBlackBase : -1);
        if (kind == Horse || kind == Chariot || kind == Cannon || kind == Soldier) {
            return false;
        }
    }
    return true;
}

std::vector<std::int32_t> Taken(const Squares& start, const Squares& now, ChessType side) {
    std::array<std::int32_t, 7> missing{};
    const std::int32_t base = side == ChessType::Black ? kRedBase : kBlackBase;
    if (side != ChessType::Black && side != ChessType::White) {
        return {};
    }
    // Counts per kind, not per square: a piece that only moved adds one at its old square and
    // subtracts one at its new one. Five red soldiers at the start and four now leave missing[6] =
    // 1, which yields one entry of 8 + 6 = 14.
    for (std::size_t i = 0; i < start.size(); ++i) {
        const std::int32_t before = start[i] - base;
        const std::int32_t after = now[i] - base;
        // The other side's codes fall outside 0 to 6 once the base is subtracted: a black 16 gives
        // 8 against the red base, a red 14 gives -2 against the black one.
        if (before >= 0 && before < 7) {
            ++missing[static_cast<std::size_t>(before)];
        }
        if (after >= 0 && after < 7) {
            --missing[static_cast<std::size_t>(after)];
        }
    }
    constexpr std::array<Kind, 7> order{Chariot, Cannon,  Horse,  Elephant,
                                        Advisor, Soldier, General};
    std::vector<std::int32_t> out;
    for (const Kind kind : order) {
        for (std::int32_t n = 0; n < missing[static_cast<std::size_t>(kind)]; ++n) {
            out.push_back(base + kind);
        }
    }
    return out;
}

}  // namespace qipan::CnChessBoardFacts
