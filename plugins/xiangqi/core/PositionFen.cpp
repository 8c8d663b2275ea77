// Position: reading and writing FEN.
#include "xiangqi/core/Position.h"

#include <algorithm>

#include "xiangqi/core/PositionTables.h"
#include "xiangqi/core/Zobrist.h"

namespace qipan::xiangqi {

namespace {

// Takes two letters each for elephant and horse, while LetterOf writes only b and n, so a FEN read
// with e or h is written back in the other spelling. The result 0 means unknown and is also the
// empty mark in cells.
int PieceFromLetter(char c) {
    const bool red = c >= 'A' && c <= 'Z';
    const char l = static_cast<char>(red ? c - 'A' + 'a' : c);
    int kind = -1;
    switch (l) {
        case 'k':
            kind = King;
            break;
        case 'a':
            kind = Advisor;
            break;
        case 'b':
        case 'e':
            kind = Elephant;
            break;
        case 'n':
        case 'h':
            kind = Horse;
            break;
        case 'r':
            kind = Chariot;
            break;
        case 'c':
            kind = Cannon;
            break;
        case 'p':
            kind = Soldier;
            break;
        default:
            return 0;
    }
    return MakePiece(red ? Red : Black, static_cast<Kind>(kind));
}

char LetterOf(int piece) {
    // Indexed by Kind, so the letters must keep the order of that enum.
    constexpr char kLetters[7] = {'k', 'a', 'b', 'n', 'r', 'c', 'p'};
    const char l = kLetters[KindOf(piece)];
    return SideOf(piece) == Red ? static_cast<char>(l - 'a' + 'A') : l;
}

}  // namespace

// Works in three steps: parse the text into cells, check piece counts and points, then build the
// position in place. The first two change no member and can simply fail; the last has to restore
// what it replaced.
bool Position::SetFen(std::string_view fen, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    std::array<int, 90> cells{};
    std::size_t i = 0;
    int row = 0;
    int col = 0;
    for (; i < fen.size() && fen[i] != ' '; ++i) {
        const char c = fen[i];
        if (c == '/') {
            // A row may close only when it is full: 1c5c1 counts 1 + 1 + 5 + 1 + 1 = 9.
            if (col != 9) {
                return fail("row " + std::to_string(row + 1) + " does not hold 9 points");
            }
            ++row;
            col = 0;
            // Stops before a piece could be written past the 90 cells.
            if (row > 9) {
                return fail("more than 10 rows");
            }
        } else if (c >= '1' && c <= '9') {
            col += c - '0';
            if (col > 9) {
                return fail("row " + std::to_string(row + 1) + " holds more than 9 points");
            }
        } else {
            const int piece = PieceFromLetter(c);
            if (piece == 0) {
                return fail(std::string("unknown piece letter '") + c + "'");
            }
            if (col >= 9) {
                return fail("row " + std::to_string(row + 1) + " holds more than 9 points");
            }
            cells[row * 9 + col] = piece;
            ++col;
        }
    }
    if (row != 9 || col != 9) {
        return fail("the placement does not hold 10 rows of 9 points");
    }
    while (i < fen.size() && fen[i] == ' ') {
        ++i;
    }
    // A FEN that holds only the placement leaves Red to move and the clock at 0.
    Side side = Red;
    if (i < fen.size()) {
        const char s = fen[i];
        if (s == 'w' || s == 'r') {
            side = Red;
        } else if (s == 'b') {
            side = Black;
        } else {
            return fail(std::string("unknown side to move '") + s + "'");
        }
        if (i + 1 < fen.size() && fen[i + 1] != ' ') {
            return fail("unknown side to move field");
        }
        ++i;
    }
    // Optional "- - clock fullmove": the clock counts plies without capture.
    int clock = 0;
    {
        std::vector<std::string_view> fields;
        while (i < fen.size()) {
            while (i < fen.size() && fen[i] == ' ') {
                ++i;
            }
            const std::size_t b = i;
            while (i < fen.size() && fen[i] != ' ') {
                ++i;
            }
            if (i > b) {
                fields.push_back(fen.substr(b, i - b));
            }
        }
        // The side letter is already consumed, so fields 0 and 1 are the two dashes and field 2 is
        // the clock. The full move number is not read.
        if (fields.size() >= 3) {
            for (char c : fields[2]) {
                if (c < '0' || c > '9') {
                    return fail("bad move clock");
                }
                // Capping at each digit keeps a long number from overflowing: 9999 goes 9, 99,
                // 120, 120. Pvs scores a position with 120 quiet plies as a draw, so more would
                // change nothing there.
                clock = std::min(clock * 10 + (c - '0'), 120);
            }
        }
    }

    std::array<int, 32> used{};
    for (int idx = 0; idx < 90; ++idx) {
        const int piece = cells[idx];
        if (piece == 0) {
            continue;
        }
        const Square sq = MakeSquare(idx % 9, idx / 9);
        const Kind k = KindOf(piece);
        const Side s = SideOf(piece);
        // The limit protects the slot layout: a third chariot would get slot 7 + 2 = 9, which
        // belongs to the first cannon.
        if (used[piece - 8]++ >= kSlotCount[k]) {
            return fail(std::string("too many pieces '") + LetterOf(piece) + "'");
        }
        if (!CanStandOn(piece, sq)) {
            return fail(std::string("piece '") + LetterOf(piece) +
                        "' stands on a point it can never reach");
        }
        (void)s;
    }
    // A second general was refused in the loop above, so this catches a side with none.
    if (used[MakePiece(Red, King) - 8] != 1) {
        return fail("the red general is missing");
    }
    if (used[MakePiece(Black, King) - 8] != 1) {
        return fail("the black general is missing");
    }

    // Build in place; a refused position restores the previous one.
    const auto savedBoard = board_;
    const auto savedSlotAt = slotAt_;
    const auto savedSlotSquare = slotSquare_;
    const auto savedCounts = counts_;
    const Side savedSide = side_;
    const std::uint64_t savedKey = key_;
    const int savedQuiet = quietPlies_;
    std::vector<UndoRecord> savedHistory;
    // Swapping hands over the old history without copying it, and restore swaps it back.
    savedHistory.swap(history_);
    auto restore = [&]() {
        board_ = savedBoard;
        slotAt_ = savedSlotAt;
        slotSquare_ = savedSlotSquare;
        counts_ = savedCounts;
        side_ = savedSide;
        key_ = savedKey;
        quietPlies_ = savedQuiet;
        history_.swap(savedHistory);
    };

    Clear();
    std::array<int, 32> nextSlot{};
    for (int idx = 0; idx < 90; ++idx) {
        const int piece = cells[idx];
        if (piece == 0) {
            continue;
        }
        const Kind k = KindOf(piece);
        const Side s = SideOf(piece);
        // Pieces of a kind take their slots in reading order from Black's back row: the first
        // black chariot gets 16 + 7 = 23, the next one 24.
        const int slot = (s == Red ? 0 : 16) + kSlotBase[k] + nextSlot[piece - 8]++;
        Put(MakeSquare(idx % 9, idx / 9), piece, slot);
    }
    side_ = side;
    if (side == Black) {
        // The same placement with the other side to move needs a different key; MakeMove toggles
        // this same number on every ply.
        key_ ^= kZobrist.side;
    }

    const Square rk = KingSquare(Red);
    const Square bk = KingSquare(Black);
    if (FileOf(rk) == FileOf(bk)) {
        bool blocked = false;
        // CanStandOn keeps each general in its own palace, so Black's has the lower square number
        // and the walk goes down the file to Red's.
        for (Square sq = bk + 16; sq < rk; sq += 16) {
            blocked = blocked || board_[sq] != kEmpty;
        }
        if (!blocked) {
            restore();
            return fail("the generals face each other");
        }
    }
    // The side to move could take that general at once, a position that legal play does not reach.
    if (InCheck(Opposite(side))) {
        restore();
        return fail("the side not to move is in check");
    }
    savedHistory.clear();
    history_.swap(savedHistory);  // keep the reserved capacity
    history_.clear();
    // The clock may now be larger than the number of plies in history_; RepetitionScore clamps its
    // range for this case.
    quietPlies_ = clock;
    return true;
}

std::string Position::Fen() const {
    std::string out;
    for (int r = 0; r < 10; ++r) {
        int empty = 0;
        for (int c = 0; c < 9; ++c) {
            const int piece = board_[MakeSquare(c, r)];
            if (piece == kEmpty) {
                ++empty;
                continue;
            }
            if (empty) {
                out += static_cast<char>('0' + empty);
            }
            empty = 0;
            out += LetterOf(piece);
        }
        if (empty) {
            out += static_cast<char>('0' + empty);
        }
        if (r < 9) {
            out += '/';
        }
    }
    out += side_ == Red ? " w" : " b";
    // The move number is counted from history_, which SetFen empties, so it starts from 1 again: 4
    // plies give 1 + 4 / 2 = 3.
    out += " - - " + std::to_string(quietPlies_) + " " + std::to_string(1 + Ply() / 2);
    return out;
}

}  // namespace qipan::xiangqi
