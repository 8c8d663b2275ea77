#include "xiangqi/core/Evaluator.h"

#include <algorithm>
#include <array>

namespace qipan::xiangqi {
namespace {

using Table = std::array<std::array<int, 9>, 10>;

// Piece-square tables from red's side: row 0 is black's back row.
constexpr Table kSoldierTable = {{
    {0, 3, 6, 9, 12, 9, 6, 3, 0},
    {18, 36, 56, 80, 120, 80, 56, 36, 18},
    {14, 26, 42, 60, 80, 60, 42, 26, 14},
    {10, 20, 30, 34, 40, 34, 30, 20, 10},
    {6, 12, 18, 18, 20, 18, 18, 12, 6},
    {2, 0, 8, 0, 8, 0, 8, 0, 2},
    {0, 0, -2, 0, 4, 0, -2, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
}};
constexpr Table kHorseTable = {{
    {4, 8, 16, 12, 4, 12, 16, 8, 4},
    {4, 10, 28, 16, 8, 16, 28, 10, 4},
    {12, 14, 16, 20, 18, 20, 16, 14, 12},
    {8, 24, 18, 24, 20, 24, 18, 24, 8},
    {6, 16, 14, 18, 16, 18, 14, 16, 6},
    {4, 12, 16, 14, 12, 14, 16, 12, 4},
    {2, 6, 8, 6, 10, 6, 8, 6, 2},
    {4, 2, 8, 8, 4, 8, 8, 2, 4},
    {0, 2, 4, 4, -2, 4, 4, 2, 0},
    {0, -4, 0, 0, 0, 0, 0, -4, 0},
}};
constexpr Table kChariotTable = {{
    {6, 8, 7, 13, 14, 13, 7, 8, 6},
    {6, 12, 9, 16, 33, 16, 9, 12, 6},
    {6, 8, 7, 14, 16, 14, 7, 8, 6},
    {6, 13, 13, 16, 16, 16, 13, 13, 6},
    {8, 11, 11, 14, 15, 14, 11, 11, 8},
    {8, 12, 12, 14, 15, 14, 12, 12, 8},
    {4, 9, 4, 12, 14, 12, 4, 9, 4},
    {-2, 8, 4, 12, 12, 12, 4, 8, -2},
    {5, 8, 6, 12, 0, 12, 6, 8, 5},
    {-6, 6, 4, 12, 0, 12, 4, 6, -6},
}};
constexpr Table kCannonTable = {{
    {4, 4, 0, -5, -6, -5, 0, 4, 4},
    {2, 2, 0, -4, -7, -4, 0, 2, 2},
    {1, 1, 0, -5, -4, -5, 0, 1, 1},
    {0, 3, 3, 2, 4, 2, 3, 3, 0},
    {0, 0, 0, 0, 4, 0, 0, 0, 0},
    {-1, 0, 3, 0, 4, 0, 3, 0, -1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 4, 3, 5, 3, 4, 0, 1},
    {0, 1, 2, 2, 2, 2, 2, 1, 0},
    {0, 0, 1, 3, 3, 3, 1, 0, 0},
}};

constexpr int kOrthogonal[4] = {-16, 16, -1, 1};
constexpr int kHorseJump[8] = {-33, -31, 33, 31, -18, 14, 18, -14};
constexpr int kHorseLeg[8] = {-16, -16, 16, 16, -1, -1, 1, 1};

// Row and column of a square as red sees it.
int RedRow(Side s, Square sq) {
    return s == Red ? RowOf(sq) : 9 - RowOf(sq);
}
int RedCol(Side s, Square sq) {
    return s == Red ? ColumnOf(sq) : 8 - ColumnOf(sq);
}

int PhaseOf(const Position& pos) {
    int phase = 0;
    for (Side s : {Red, Black}) {
        phase += 4 * pos.CountKind(s, Chariot) + 2 * pos.CountKind(s, Horse) +
                 2 * pos.CountKind(s, Cannon);
    }
    return std::min(phase, 32);  // 32 with all pieces on the board
}

// A soldier on the opponent's back row can no longer reach the general.
bool SoldierAlive(Side s, Square sq) {
    return RedRow(s, sq) > 0;
}

}  // namespace

int Evaluator::PieceValue(int piece) {
    constexpr int kValues[8] = {5000, 120, 120, 420, 900, 440, 60, 0};
    return piece == kEmpty || piece == kOffBoard ? 0 : kValues[KindOf(piece)];
}

int Evaluator::Safety(const Position& pos, Side s) const {
    // Danger to the general of side s.
    const Side them = Opposite(s);
    const Square king = pos.KingSquare(s);
    int attackers =
        2 * pos.CountKind(them, Chariot) + pos.CountKind(them, Horse) + pos.CountKind(them, Cannon);
    for (int i = 11; i < 16; ++i) {
        const Square sq = pos.SquareOfSlot((them == Red ? 0 : 16) + i);
        if (sq && !OnOwnHalf(them, sq) && SoldierAlive(them, sq)) {
            ++attackers;
        }
    }
    const int missingAdvisors = 2 - pos.CountKind(s, Advisor);
    const int missingElephants = 2 - pos.CountKind(s, Elephant);
    int penalty = (missingAdvisors * 12 + missingElephants * 8) * attackers / 2;
    // Cannons on the general's file: a hollow cannon pins the palace.
    const int cannon = MakePiece(them, Cannon);
    for (int d : {-16, 16}) {
        Square sq = king + d;
        int between = 0;
        while (pos.At(sq) != kOffBoard) {
            const int p = pos.At(sq);
            if (p == cannon) {
                penalty += between == 0 ? 45 : between == 1 ? 10 : 0;
                break;
            }
            if (p != kEmpty && ++between > 2) {
                break;
            }
            sq += d;
        }
    }
    // A general off its home point is exposed while heavy pieces remain.
    if (RedRow(s, king) < 9) {
        penalty += (9 - RedRow(s, king)) * 4 * std::min(attackers, 4);
    }
    return penalty;
}

int Evaluator::SideScore(const Position& pos, Side s, int phase) const {
    int score = 0;
    const int base = s == Red ? 0 : 16;
    const int own = SideTag(s);
    const int late = 32 - phase;  // grows as the heavy pieces leave
    for (int slot = base; slot < base + 16; ++slot) {
        const Square sq = pos.SquareOfSlot(slot);
        if (!sq) {
            continue;
        }
        const int r = RedRow(s, sq);
        const int c = RedCol(s, sq);
        switch (KindOf(pos.At(sq))) {
            case King:
                score += (c == 4 ? 6 : 0) - (9 - r) * 6;
                break;
            case Advisor:
                score += 120 + (r == 8 ? 6 : 0);
                break;
            case Elephant:
                score += 120 + (r == 7 && c == 4 ? 6 : 0);
                break;
            case Horse: {
                score += 400 + late * 2 + kHorseTable[r][c];
                int mobility = 0;
                for (int j = 0; j < 8; ++j) {
                    if (pos.At(sq + kHorseLeg[j]) != kEmpty) {
                        continue;
                    }
                    const int t = pos.At(sq + kHorseJump[j]);
                    if (t != kOffBoard && !(t & own)) {
                        ++mobility;
                    }
                }
                score += mobility * 5 - (mobility <= 1 ? 14 : 0);
                break;
            }
            case Chariot: {
                score += 900 + kChariotTable[r][c];
                int mobility = 0;
                for (int d : kOrthogonal) {
                    Square t = sq + d;
                    while (pos.At(t) == kEmpty) {
                        ++mobility;
                        t += d;
                    }
                }
                score += mobility * 2;
                break;
            }
            case Cannon: {
                score += 460 - late + kCannonTable[r][c];
                int mobility = 0;
                for (int d : kOrthogonal) {
                    Square t = sq + d;
                    while (pos.At(t) == kEmpty) {
                        ++mobility;
                        t += d;
                    }
                }
                score += mobility;
                break;
            }
            case Soldier:
                score += 30 + kSoldierTable[r][c] * (phase < 12 ? 3 : 2) / 2;
                break;
        }
    }
    return score;
}

int Evaluator::Evaluate(const Position& pos) const {
    if (pos.InsufficientMaterial()) {
        return 0;
    }
    const int phase = PhaseOf(pos);
    int red = SideScore(pos, Red, phase) - Safety(pos, Red);
    int black = SideScore(pos, Black, phase) - Safety(pos, Black);
    int score = red - black;

    // Endgame knowledge: a side without pieces that can attack the general
    // cannot win; lone horse, cannon or soldiers against a full defence are
    // hard to convert.
    auto attackPower = [&](Side s) {
        int power = 0;
        for (int i = 11; i < 16; ++i) {
            const Square sq = pos.SquareOfSlot((s == Red ? 0 : 16) + i);
            if (sq && SoldierAlive(s, sq)) {
                power += 1;
            }
        }
        return power + 6 * pos.CountKind(s, Chariot) + 3 * pos.CountKind(s, Horse) +
               3 * pos.CountKind(s, Cannon);
    };
    auto defence = [&](Side s) { return pos.CountKind(s, Advisor) + pos.CountKind(s, Elephant); };
    const Side strong = score > 0 ? Red : Black;
    const Side weak = Opposite(strong);
    const int power = attackPower(strong);
    int scale = 16;
    if (power == 0) {
        scale = 1;
    } else if (pos.CountKind(strong, Chariot) == 0) {
        const bool onlyCannon = power == 3 && pos.CountKind(strong, Cannon) == 1;
        const bool onlyHorse = power == 3 && pos.CountKind(strong, Horse) == 1;
        const bool onlySoldier = power == 1;
        if (onlyCannon && defence(weak) >= 1) {
            scale = 3;
        } else if (onlyHorse && pos.CountKind(weak, Advisor) == 2) {
            scale = 4;
        } else if (onlySoldier && defence(weak) >= 2) {
            scale = 3;
        } else if (power <= 4 && attackPower(weak) >= 3 && defence(weak) >= 2) {
            scale = 8;
        }
    } else if (pos.CountKind(strong, Chariot) == 1 && power == 6 && attackPower(weak) >= 3 &&
               pos.CountKind(weak, Advisor) == 2) {
        scale = 6;  // lone chariot against a defended horse or cannon
    }
    score = score * scale / 16;
    const int tempo = 10;
    return (pos.SideToMove() == Red ? score : -score) + tempo;
}

}  // namespace qipan::xiangqi
