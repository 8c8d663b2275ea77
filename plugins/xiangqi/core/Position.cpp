#include "xiangqi/core/Position.h"

#include "xiangqi/core/Zobrist.h"

#include <algorithm>

namespace xq {
namespace {

constexpr int kOrthogonal[4] = {-16, 16, -1, 1};
constexpr int kDiagonal[4] = {-17, -15, 15, 17};
// Horse jumps with the leg square that must be empty for each.
constexpr int kHorseJump[8] = {-33, -31, 33, 31, -18, 14, 18, -14};
constexpr int kHorseLeg[8] = {-16, -16, 16, 16, -1, -1, 1, 1};

// First slot and slot count of every kind within a side.
constexpr int kSlotBase[7] = {0, 1, 3, 5, 7, 9, 11};
constexpr int kSlotCount[7] = {1, 2, 2, 2, 2, 2, 5};

int pieceFromLetter(char c) {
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
    return makePiece(red ? Red : Black, static_cast<Kind>(kind));
}

char letterOf(int piece) {
    constexpr char kLetters[7] = {'k', 'a', 'b', 'n', 'r', 'c', 'p'};
    const char l = kLetters[kindOf(piece)];
    return sideOf(piece) == Red ? static_cast<char>(l - 'a' + 'A') : l;
}

}  // namespace

bool canStandOn(int piece, Square sq) {
    if (!onBoard(sq) || !isPiece(piece)) {
        return false;
    }
    const Side s = sideOf(piece);
    const int c = columnOf(sq);
    const int r = rowOf(sq);
    switch (kindOf(piece)) {
        case King:
            return inPalace(s, sq);
        case Advisor: {
            const int centreRow = s == Red ? 8 : 1;
            return inPalace(s, sq) && ((c + r) & 1) == ((4 + centreRow) & 1);
        }
        case Elephant: {
            const int d = s == Red ? 9 - r : r;
            return onOwnHalf(s, sq) && c % 2 == 0 && d % 2 == 0 && (c / 2 + d / 2) % 2 == 1;
        }
        case Soldier: {
            const int advance = s == Red ? 9 - r : r;  // 3 on the starting row
            if (advance < 3) {
                return false;
            }
            if (advance < 5) {
                return c % 2 == 0;
            }
            return true;
        }
        default:
            return true;
    }
}

Position::Position() {
    history_.reserve(4096 + 2 * kMaxPly);
    setStart();
}

void Position::clear() {
    for (int sq = 0; sq < 256; ++sq) {
        board_[sq] = onBoard(sq) ? kEmpty : kOffBoard;
    }
    slotAt_.fill(-1);
    slotSquare_.fill(0);
    counts_.fill(0);
    side_ = Red;
    key_ = 0;
    quietPlies_ = 0;
    history_.clear();
}

void Position::put(Square sq, int piece, int slot) {
    board_[sq] = static_cast<std::uint8_t>(piece);
    slotAt_[sq] = static_cast<std::int8_t>(slot);
    slotSquare_[slot] = static_cast<std::uint8_t>(sq);
    ++counts_[piece];
    key_ ^= kZobrist.piece[piece - 8][sq];
}

void Position::setStart() {
    const bool ok = setFen(kStartFen);
    (void)ok;
}

bool Position::setFen(std::string_view fen, std::string* error) {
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
            if (col != 9) {
                return fail("row " + std::to_string(row + 1) + " does not hold 9 points");
            }
            ++row;
            col = 0;
            if (row > 9) {
                return fail("more than 10 rows");
            }
        } else if (c >= '1' && c <= '9') {
            col += c - '0';
            if (col > 9) {
                return fail("row " + std::to_string(row + 1) + " holds more than 9 points");
            }
        } else {
            const int piece = pieceFromLetter(c);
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
        if (fields.size() >= 3) {
            for (char c : fields[2]) {
                if (c < '0' || c > '9') {
                    return fail("bad move clock");
                }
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
        const Square sq = makeSquare(idx % 9, idx / 9);
        const Kind k = kindOf(piece);
        const Side s = sideOf(piece);
        if (used[piece - 8]++ >= kSlotCount[k]) {
            return fail(std::string("too many pieces '") + letterOf(piece) + "'");
        }
        if (!canStandOn(piece, sq)) {
            return fail(std::string("piece '") + letterOf(piece) +
                        "' stands on a point it can never reach");
        }
        (void)s;
    }
    if (used[makePiece(Red, King) - 8] != 1) {
        return fail("the red general is missing");
    }
    if (used[makePiece(Black, King) - 8] != 1) {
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

    clear();
    std::array<int, 32> nextSlot{};
    for (int idx = 0; idx < 90; ++idx) {
        const int piece = cells[idx];
        if (piece == 0) {
            continue;
        }
        const Kind k = kindOf(piece);
        const Side s = sideOf(piece);
        const int slot = (s == Red ? 0 : 16) + kSlotBase[k] + nextSlot[piece - 8]++;
        put(makeSquare(idx % 9, idx / 9), piece, slot);
    }
    side_ = side;
    if (side == Black) {
        key_ ^= kZobrist.side;
    }

    const Square rk = kingSquare(Red);
    const Square bk = kingSquare(Black);
    if (fileOf(rk) == fileOf(bk)) {
        bool blocked = false;
        for (Square sq = bk + 16; sq < rk; sq += 16) {
            blocked = blocked || board_[sq] != kEmpty;
        }
        if (!blocked) {
            restore();
            return fail("the generals face each other");
        }
    }
    if (inCheck(opposite(side))) {
        restore();
        return fail("the side not to move is in check");
    }
    savedHistory.clear();
    history_.swap(savedHistory);  // keep the reserved capacity
    history_.clear();
    quietPlies_ = clock;
    return true;
}

std::string Position::fen() const {
    std::string out;
    for (int r = 0; r < 10; ++r) {
        int empty = 0;
        for (int c = 0; c < 9; ++c) {
            const int piece = board_[makeSquare(c, r)];
            if (piece == kEmpty) {
                ++empty;
                continue;
            }
            if (empty) {
                out += static_cast<char>('0' + empty);
            }
            empty = 0;
            out += letterOf(piece);
        }
        if (empty) {
            out += static_cast<char>('0' + empty);
        }
        if (r < 9) {
            out += '/';
        }
    }
    out += side_ == Red ? " w" : " b";
    out += " - - " + std::to_string(quietPlies_) + " " + std::to_string(1 + ply() / 2);
    return out;
}

bool Position::insufficientMaterial() const {
    for (Side s : {Red, Black}) {
        for (Kind k : {Horse, Chariot, Cannon, Soldier}) {
            if (countKind(s, k)) {
                return false;
            }
        }
    }
    return true;
}

void Position::generateFrom(Square from, MoveList& list, bool capturesOnly) const {
    const int piece = board_[from];
    const Side us = sideOf(piece);
    const int ourTag = sideTag(us);
    const int theirTag = sideTag(opposite(us));
    auto target = [&](Square to) {
        const int t = board_[to];
        if (t == kEmpty) {
            if (!capturesOnly) {
                list.add(encodeMove(from, to));
            }
        } else if (t & theirTag) {
            if (t != kOffBoard) {
                list.add(encodeMove(from, to));
            }
        }
    };
    switch (kindOf(piece)) {
        case King:
            for (int d : kOrthogonal) {
                const Square to = from + d;
                if (inPalace(us, to)) {
                    target(to);
                }
            }
            break;
        case Advisor:
            for (int d : kDiagonal) {
                const Square to = from + d;
                if (inPalace(us, to)) {
                    target(to);
                }
            }
            break;
        case Elephant:
            for (int d : kDiagonal) {
                const Square eye = from + d;
                if (board_[eye] != kEmpty) {
                    continue;
                }
                const Square to = eye + d;
                if (board_[to] != kOffBoard && onOwnHalf(us, to)) {
                    target(to);
                }
            }
            break;
        case Horse:
            for (int j = 0; j < 8; ++j) {
                if (board_[from + kHorseLeg[j]] != kEmpty) {
                    continue;
                }
                target(from + kHorseJump[j]);
            }
            break;
        case Chariot:
            for (int d : kOrthogonal) {
                Square to = from + d;
                while (board_[to] == kEmpty) {
                    if (!capturesOnly) {
                        list.add(encodeMove(from, to));
                    }
                    to += d;
                }
                if (board_[to] & theirTag && board_[to] != kOffBoard) {
                    list.add(encodeMove(from, to));
                }
            }
            break;
        case Cannon:
            for (int d : kOrthogonal) {
                Square to = from + d;
                while (board_[to] == kEmpty) {
                    if (!capturesOnly) {
                        list.add(encodeMove(from, to));
                    }
                    to += d;
                }
                if (board_[to] == kOffBoard) {
                    continue;
                }
                to += d;
                while (board_[to] == kEmpty) {
                    to += d;
                }
                if (board_[to] & theirTag && board_[to] != kOffBoard) {
                    list.add(encodeMove(from, to));
                }
            }
            break;
        case Soldier:
            target(from + forward(us));
            if (!onOwnHalf(us, from)) {
                if (board_[from - 1] != kOffBoard) {
                    target(from - 1);
                }
                if (board_[from + 1] != kOffBoard) {
                    target(from + 1);
                }
            }
            break;
    }
    (void)ourTag;
}

void Position::generate(MoveList& list) const {
    const int base = side_ == Red ? 0 : 16;
    for (int slot = base; slot < base + 16; ++slot) {
        const Square sq = slotSquare_[slot];
        if (sq) {
            generateFrom(sq, list, false);
        }
    }
}

void Position::generateCaptures(MoveList& list) const {
    const int base = side_ == Red ? 0 : 16;
    for (int slot = base; slot < base + 16; ++slot) {
        const Square sq = slotSquare_[slot];
        if (sq) {
            generateFrom(sq, list, true);
        }
    }
}

void Position::generateLegal(MoveList& list) const {
    MoveList pseudo;
    generate(pseudo);
    const bool checked = inCheck();
    for (Move m : pseudo) {
        if (legalWith(m, checked)) {
            list.add(m);
        }
    }
}

bool Position::isPseudoLegal(Move m) const {
    const Square from = moveFrom(m);
    const Square to = moveTo(m);
    if (m < 0 || m > 0xFFFF || !onBoard(from) || !onBoard(to)) {
        return false;
    }
    const int piece = board_[from];
    if (piece == kEmpty || sideOf(piece) != side_) {
        return false;
    }
    MoveList list;
    generateFrom(from, list, false);
    for (Move x : list) {
        if (x == m) {
            return true;
        }
    }
    return false;
}

bool Position::isAttacked(Square sq, Side by) const {
    const int tag = sideTag(by);
    const int chariot = makePiece(by, Chariot);
    const int cannon = makePiece(by, Cannon);
    const int king = makePiece(by, King);
    const bool targetIsKing = kindOf(board_[sq]) == King && board_[sq] != kEmpty;
    // Lines: chariots, cannons over one screen, and the facing general.
    for (int d : kOrthogonal) {
        Square s = sq + d;
        while (board_[s] == kEmpty) {
            s += d;
        }
        const int first = board_[s];
        if (first == kOffBoard) {
            continue;
        }
        if (first == chariot) {
            return true;
        }
        if (first == king && targetIsKing && (d == 16 || d == -16)) {
            return true;
        }
        s += d;
        while (board_[s] == kEmpty) {
            s += d;
        }
        if (board_[s] == cannon) {
            return true;
        }
    }
    // Horses: the leg next to the horse is the diagonal neighbour of sq.
    const int horse = makePiece(by, Horse);
    for (int d : kDiagonal) {
        const Square leg = sq + d;
        if (board_[leg] != kEmpty) {
            continue;
        }
        const int dx = (d == -17 || d == 15) ? -1 : 1;
        const int dy = d - dx;
        if (board_[leg + dx] == horse || board_[leg + dy] == horse) {
            return true;
        }
    }
    // Soldiers.
    const int soldier = makePiece(by, Soldier);
    if (board_[sq - forward(by)] == soldier) {
        return true;
    }
    for (int side : {-1, 1}) {
        const Square p = sq + side;
        if (board_[p] == soldier && !onOwnHalf(by, p)) {
            return true;
        }
    }
    (void)tag;
    return false;
}

bool Position::kingSafeAfter(Move m) const {
    const Square from = moveFrom(m);
    const Square to = moveTo(m);
    auto& board = const_cast<std::array<std::uint8_t, 256>&>(board_);
    const std::uint8_t piece = board[from];
    const std::uint8_t captured = board[to];
    board[to] = piece;
    board[from] = kEmpty;
    const Side us = sideOf(piece);
    const Square king = kindOf(piece) == King ? to : kingSquare(us);
    const bool safe = !isAttacked(king, opposite(us));
    board[from] = piece;
    board[to] = captured;
    return safe;
}

bool Position::isLegal(Move m) const {
    return legalWith(m, inCheck());
}

bool Position::legalWith(Move m, bool checked) const {
    const Square from = moveFrom(m);
    const Square to = moveTo(m);
    const int piece = board_[from];
    if (kindOf(piece) != King) {
        const Square k = kingSquare(sideOf(piece));
        const int kf = fileOf(k);
        const int kr = rankOf(k);
        const int diff = from - k;
        const bool nearLines = fileOf(from) == kf || rankOf(from) == kr || fileOf(to) == kf ||
                               rankOf(to) == kr || diff == 15 || diff == 17 || diff == -15 ||
                               diff == -17;
        if (!nearLines && !checked) {
            return true;
        }
    }
    return kingSafeAfter(m);
}

bool Position::canCaptureLegally(Square sq, Side by) const {
    MoveList list;
    const int base = by == Red ? 0 : 16;
    for (int slot = base; slot < base + 16; ++slot) {
        const Square from = slotSquare_[slot];
        if (from) {
            generateFrom(from, list, true);
        }
    }
    for (Move m : list) {
        if (moveTo(m) == sq && kingSafeAfter(m)) {
            return true;
        }
    }
    return false;
}

void Position::makeMove(Move m) {
    const Square from = moveFrom(m);
    const Square to = moveTo(m);
    UndoRecord rec;
    rec.key = key_;
    rec.move = m;
    rec.captured = board_[to];
    rec.capturedSlot = slotAt_[to];
    rec.quietPlies = static_cast<std::int16_t>(quietPlies_);
    const int piece = board_[from];
    const int slot = slotAt_[from];
    if (rec.captured != kEmpty) {
        key_ ^= kZobrist.piece[rec.captured - 8][to];
        slotSquare_[rec.capturedSlot] = 0;
        --counts_[rec.captured];
        quietPlies_ = 0;
    } else {
        ++quietPlies_;
    }
    key_ ^= kZobrist.piece[piece - 8][from] ^ kZobrist.piece[piece - 8][to] ^ kZobrist.side;
    board_[to] = static_cast<std::uint8_t>(piece);
    board_[from] = kEmpty;
    slotAt_[to] = static_cast<std::int8_t>(slot);
    slotAt_[from] = -1;
    slotSquare_[slot] = static_cast<std::uint8_t>(to);
    side_ = opposite(side_);
    rec.givesCheck = inCheck(side_);
    history_.push_back(rec);
}

void Position::unmakeMove() {
    const UndoRecord rec = history_.back();
    history_.pop_back();
    const Square from = moveFrom(rec.move);
    const Square to = moveTo(rec.move);
    const int slot = slotAt_[to];
    board_[from] = board_[to];
    slotAt_[from] = static_cast<std::int8_t>(slot);
    slotSquare_[slot] = static_cast<std::uint8_t>(from);
    board_[to] = rec.captured;
    slotAt_[to] = rec.capturedSlot;
    if (rec.captured != kEmpty) {
        slotSquare_[rec.capturedSlot] = static_cast<std::uint8_t>(to);
        ++counts_[rec.captured];
    }
    side_ = opposite(side_);
    key_ = rec.key;
    quietPlies_ = rec.quietPlies;
}

void Position::makeNullMove() {
    UndoRecord rec;
    rec.key = key_;
    rec.move = kNoMove;
    rec.quietPlies = static_cast<std::int16_t>(quietPlies_);
    history_.push_back(rec);
    key_ ^= kZobrist.side;
    side_ = opposite(side_);
    ++quietPlies_;
}

void Position::unmakeNullMove() {
    const UndoRecord rec = history_.back();
    history_.pop_back();
    key_ = rec.key;
    quietPlies_ = rec.quietPlies;
    side_ = opposite(side_);
}

std::uint64_t Position::perft(int depth) {
    MoveList list;
    generate(list);
    const bool checked = inCheck();
    std::uint64_t total = 0;
    if (depth <= 1) {
        for (Move m : list) {
            if (legalWith(m, checked)) {
                ++total;
            }
        }
        return depth <= 0 ? 1 : total;
    }
    for (Move m : list) {
        if (!legalWith(m, checked)) {
            continue;
        }
        makeMove(m);
        total += perft(depth - 1);
        unmakeMove();
    }
    return total;
}

}  // namespace xq
