/*
 * Scores a position by counting features rather than adding points directly. Each side's pieces
 * are walked slot by slot, with black mirrored into red's view, and both sides add into one
 * EvalTerms, red with sign +1 and black with -1. The danger to a side's general goes into the same
 * counts. Weights are applied only afterwards, then the endgame scale of whichever side is ahead,
 * and last the flip to the side to move. No state is kept between calls, so a tuner can price one
 * set of counts with many weight sets.
 */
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
// Each jump shares its index with the leg square in kHorseLeg that must be empty: -33 and -31 (two
// rows up, one column aside) both need -16 free. Reorder the two arrays only together.
constexpr int kHorseJump[8] = {-33, -31, 33, 31, -18, 14, 18, -14};
constexpr int kHorseLeg[8] = {-16, -16, 16, 16, -1, -1, 1, 1};

// Row and column of a square as red sees it.
int RedRow(Side s, Square sq) {
    // For either side 9 is the home row and 0 the enemy's back row, so black's own row 0 becomes
    // 9.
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
    // Two chariots, two horses and two cannons give 8 + 4 + 4 = 16 per side. The cap keeps 32 -
    // phase in SideTerms from going negative.
    return std::min(phase, 32);  // 32 with all pieces on the board
}

// A soldier on the opponent's back row can no longer reach the general.
bool SoldierAlive(Side s, Square sq) {
    return RedRow(s, sq) > 0;
}

}  // namespace

int Evaluator::PieceValue(int piece) {
    // Indexed by kind and separate from kEvalWeights, so tuning the evaluation leaves move
    // ordering and pruning margins alone.
    constexpr int kValues[8] = {5000, 120, 120, 420, 900, 440, 60, 0};
    return piece == kEmpty || piece == kOffBoard ? 0 : kValues[KindOf(piece)];
}

// Danger to the general of side s, counted into the terms with sign -1 for
// red's view when s is black (sign is +1 for red, -1 for black).
void Evaluator::Safety(const Position& pos, Side s, int sign, EvalTerms& t) {
    const Side them = Opposite(s);
    const Square king = pos.KingSquare(s);
    // A full set of chariots, horses and cannons makes 8 attackers. One missing advisor then
    // counts 8, which at weight -9 costs 72.
    int attackers =
        2 * pos.CountKind(them, Chariot) + pos.CountKind(them, Horse) + pos.CountKind(them, Cannon);
    // Slots 11 to 15 of a side hold its soldiers, and square 0 means the slot's piece is gone.
    // Only soldiers across the river and short of the last row add to the attack.
    for (int i = 11; i < 16; ++i) {
        const Square sq = pos.SquareOfSlot((them == Red ? 0 : 16) + i);
        if (sq && !OnOwnHalf(them, sq) && SoldierAlive(them, sq)) {
            ++attackers;
        }
    }
    t.counts[kTermMissingAdvisor] += sign * (2 - pos.CountKind(s, Advisor)) * attackers;
    t.counts[kTermMissingElephant] += sign * (2 - pos.CountKind(s, Elephant)) * attackers;
    // Cannons on the general's file: a hollow cannon pins the palace.
    const int cannon = MakePiece(them, Cannon);
    for (int d : {-16, 16}) {
        Square sq = king + d;
        int between = 0;
        while (pos.At(sq) != kOffBoard) {
            const int p = pos.At(sq);
            // Tested before the piece is counted as a blocker, so between holds only what stands
            // between general and cannon. The nearest enemy cannon ends the walk, and with two
            // pieces between it counts for nothing.
            if (p == cannon) {
                if (between == 0) {
                    t.counts[kTermHollowCannon] += sign;
                } else if (between == 1) {
                    t.counts[kTermScreenedCannon] += sign;
                }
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
        // Only the row matters, not a sideways step. Two rows up against 8 attackers counts 2 * 4
        // = 8, or -112 at weight -14.
        t.counts[kTermGeneralRaised] += sign * (9 - RedRow(s, king)) * std::min(attackers, 4);
    }
}

// Adds one side's counts with its sign. The local fixed sum stays in the side's own view and is
// signed once at the end, so the cases below must not sign it themselves.
void Evaluator::SideTerms(const Position& pos, Side s, int phase, EvalTerms& t) {
    const int sign = s == Red ? 1 : -1;
    auto& n = t.counts;
    const int base = s == Red ? 0 : 16;
    const int own = SideTag(s);
    const Side them = Opposite(s);
    // With one horse and one cannon left per side the phase is 8 and late is 24: a horse gains 48
    // at weight 2, a cannon loses 24 at weight -1.
    const int late = 32 - phase;  // grows as the heavy pieces leave
    int fixed = 0;
    for (int slot = base; slot < base + 16; ++slot) {
        const Square sq = pos.SquareOfSlot(slot);
        if (!sq) {
            continue;
        }
        const int r = RedRow(s, sq);
        const int c = RedCol(s, sq);
        const Kind kind = static_cast<Kind>(KindOf(pos.At(sq)));
        if ((kind == Horse || kind == Chariot || kind == Cannon) && !OnOwnHalf(s, sq)) {
            // The weight is negative, so a red invader counts -1 and earns red 6. Near the palace
            // the next term adds 3 more.
            n[kTermInvaders] -= sign;  // counted against the side invaded
            if (r <= 2 && c >= 2 && c <= 6) {
                n[kTermPalaceAttackers] += sign;
            }
        }
        switch (kind) {
            case King:
                // The home point scores 6, one step forward on the centre file 0, and two rows up
                // off that file -12.
                fixed += (c == 4 ? 6 : 0) - (9 - r) * 6;
                break;
            case Advisor:
                n[kTermAdvisor] += sign;
                fixed += r == 8 ? 6 : 0;
                break;
            case Elephant:
                n[kTermElephant] += sign;
                fixed += r == 7 && c == 4 ? 6 : 0;
                break;
            case Horse: {
                n[kTermHorse] += sign;
                n[kTermHorseLate] += sign * late;
                fixed += kHorseTable[r][c];
                int mobility = 0;
                for (int j = 0; j < 8; ++j) {
                    // A blocked leg rules out the jump whatever stands on its target. Pins and
                    // attacked targets are not considered.
                    if (pos.At(sq + kHorseLeg[j]) != kEmpty) {
                        continue;
                    }
                    const int target = pos.At(sq + kHorseJump[j]);
                    if (target != kOffBoard && !(target & own)) {
                        ++mobility;
                    }
                }
                n[kTermHorseMobility] += sign * mobility;
                // A horse with a single jump gets 5 for mobility and -16 here, -11 together.
                n[kTermHorseTrapped] += mobility <= 1 ? sign : 0;
                break;
            }
            case Chariot: {
                n[kTermChariot] += sign;
                fixed += kChariotTable[r][c];
                int mobility = 0;
                for (int d : kOrthogonal) {
                    Square target = sq + d;
                    // Stops at the first piece or the board's edge; a capture there is not counted
                    // as mobility.
                    while (pos.At(target) == kEmpty) {
                        ++mobility;
                        target += d;
                    }
                }
                n[kTermChariotMobility] += sign * mobility;
                bool open = true;
                for (int row = 0; row < 10 && open; ++row) {
                    const int p = pos.At(MakeSquare(ColumnOf(sq), row));
                    // A soldier of either colour anywhere on the file closes it, even behind the
                    // chariot.
                    open = p == kEmpty || KindOf(p) != Soldier;
                }
                n[kTermChariotOpenFile] += open ? sign : 0;
                break;
            }
            case Cannon: {
                n[kTermCannon] += sign;
                n[kTermCannonLate] += sign * late;
                fixed += kCannonTable[r][c];
                int mobility = 0;
                for (int d : kOrthogonal) {
                    Square target = sq + d;
                    while (pos.At(target) == kEmpty) {
                        ++mobility;
                        target += d;
                    }
                    // Reaching the edge means there is no screen in this direction, and stepping
                    // on would leave the board.
                    if (pos.At(target) == kOffBoard) {
                        continue;
                    }
                    target += d;  // over the screen
                    while (pos.At(target) == kEmpty) {
                        target += d;
                    }
                    // The first piece beyond the screen, of either side, is the only one the
                    // cannon can hit; off the board it matches neither test.
                    const int hit = pos.At(target);
                    if (hit == MakePiece(them, Chariot) || hit == MakePiece(them, Horse)) {
                        n[kTermCannonThreat] += sign;
                    }
                }
                n[kTermCannonMobility] += sign * mobility;
                break;
            }
            case Soldier:
                n[kTermSoldier] += sign;
                // Multiplied before dividing, so a table value of 42 stays 42 until the phase
                // drops below 12, then becomes 63.
                fixed += kSoldierTable[r][c] * (phase < 12 ? 3 : 2) / 2;
                if (!OnOwnHalf(s, sq) && SoldierAlive(s, sq)) {
                    n[kTermSoldierAcross] += sign;
                    n[kTermSoldierLate] += sign * late;
                }
                break;
            default:
                break;
        }
    }
    t.fixed += sign * fixed;
    Safety(pos, s, sign, t);
}

int Evaluator::EndgameScale(const Position& pos, Side strong) {
    // A side without pieces that can attack the general cannot win; lone
    // horse, cannon or soldiers against a full defence are hard to convert.
    auto attackPower = [&](Side s) {
        // Soldiers count here on either side of the river, unlike in Safety. The values let a sum
        // identify the material: 3 with one cannon means a cannon and nothing else that attacks.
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
    const Side weak = Opposite(strong);
    const int power = attackPower(strong);
    if (power == 0) {
        // One sixteenth rather than zero, so a larger lead can still score higher than a smaller
        // one.
        return 1;
    }
    if (pos.CountKind(strong, Chariot) == 0) {
        const bool onlyCannon = power == 3 && pos.CountKind(strong, Cannon) == 1;
        const bool onlyHorse = power == 3 && pos.CountKind(strong, Horse) == 1;
        const bool onlySoldier = power == 1;
        if (onlyCannon && defence(weak) >= 1) {
            return 3;
        }
        if (onlyHorse && pos.CountKind(weak, Advisor) == 2) {
            return 4;
        }
        if (onlySoldier && defence(weak) >= 2) {
            return 3;
        }
        // Without a chariot, power up to 4 means a horse or cannon with at most one soldier, or
        // soldiers alone.
        if (power <= 4 && attackPower(weak) >= 3 && defence(weak) >= 2) {
            return 8;
        }
    } else if (pos.CountKind(strong, Chariot) == 1 && power == 6 && attackPower(weak) >= 3 &&
               pos.CountKind(weak, Advisor) == 2) {
        return 6;  // lone chariot against a defended horse or cannon
    }
    return 16;
}

EvalTerms Evaluator::Terms(const Position& pos) {
    EvalTerms t;
    const int phase = PhaseOf(pos);
    SideTerms(pos, Red, phase, t);
    SideTerms(pos, Black, phase, t);
    // Both scales are stored because who is ahead is known only once weights are applied.
    t.redStrongScale = EndgameScale(pos, Red);
    t.blackStrongScale = EndgameScale(pos, Black);
    return t;
}

int Evaluator::FromTerms(const Position& pos, const EvalTerms& t,
                         const std::array<int, kTermCount>& weights) {
    int score = t.fixed;
    for (int i = 0; i < kTermCount; ++i) {
        score += t.counts[i] * weights[i];
    }
    // Scaled in red's view, before the flip, so the sign picks the right side. A lead of 200 for
    // red at scale 4 becomes 50; with black to move the result is -50 + 10 = -40, the tempo bonus
    // staying unscaled.
    score = score * (score > 0 ? t.redStrongScale : t.blackStrongScale) / 16;
    return (pos.SideToMove() == Red ? score : -score) + kTempo;
}

int Evaluator::Evaluate(const Position& pos) const {
    if (pos.InsufficientMaterial()) {
        // An exact draw score, without even the tempo bonus.
        return 0;
    }
    return FromTerms(pos, Terms(pos), kEvalWeights);
}

}  // namespace qipan::xiangqi
