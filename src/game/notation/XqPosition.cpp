/*
 * Reads FEN text into a board, writes it back and plays moves on it. FromFen splits the text at
 * spaces, walks the board field from rank 9 down, then checks the side and the counters; the first
 * fault ends the read with no position. Whether pieces can stand where they do is a separate
 * question that FromFen does not ask: a caller who cares must pass the result to UnreachablePiece.
 * Play changes squares, turn and move number without checking anything.
 */
#include "game/notation/XqPosition.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace qipan::notation {

namespace {

constexpr std::string_view kPieceLetters = "KABNRCPkabnrcp";

void SetError(GameFileError* error, GameFileFault fault, std::vector<std::string> words = {}) {
    if (error != nullptr) {
        *error = GameFileError(0, fault, std::move(words));
    }
}

// A run of spaces counts as one separator, so no part is empty. The parts are views into `text`,
// which must outlive them.
std::vector<std::string_view> SplitSpaces(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') {
            ++at;
        }
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ') {
            ++end;
        }
        if (end > at) {
            parts.push_back(text.substr(at, end - at));
        }
        at = end;
    }
    return parts;
}

bool IsNumber(std::string_view text, std::int32_t* value) {
    std::int32_t parsed = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be digits that fit 32 bits: "12x" stops early, "-1" parses but is
    // negative, and an empty text or an overflow sets `problem`. `value` is left alone on failure.
    if (problem != std::errc() || end != text.data() + text.size() || parsed < 0) {
        return false;
    }
    *value = parsed;
    return true;
}

// Whether a piece can ever stand on `square` by its moves from its side's
// start: the kings and advisors in their palace on their points, the
// elephants on their own half's seven points, the pawns ahead of their
// start rank (on its files there), anywhere once across the river.
bool CanStand(char piece, XqSquare square) {
    const bool red = IsRed(piece);
    // Ranks counted from the piece's own side.
    const std::int32_t rank = red ? square.rank : XqPosition::kRanks - 1 - square.rank;
    const std::int32_t file = square.file;
    switch (std::toupper(static_cast<unsigned char>(piece))) {
        case 'K':
            return file >= 3 && file <= 5 && rank <= 2;
        case 'A':
            // The odd sum picks the palace's five advisor points: d0 (3+0), f0 (5+0), e1 (4+1), d2
            // (3+2) and f2 (5+2).
            return file >= 3 && file <= 5 && rank <= 2 && (file + rank) % 2 == 1;
        case 'B':
            // Halving the even files and ranks gives a coarser grid on which the elephant points
            // have an odd sum: c0 gives 1+0 and e2 gives 2+1, while e0 gives 2+0 and is refused.
            return rank <= 4 && rank % 2 == 0 && file % 2 == 0 && (file / 2 + rank / 2) % 2 == 1;
        case 'P':
            // A pawn can't step sideways before the river, so own ranks 3 and 4 allow just the
            // start files a, c, e, g and i. A Black pawn on rank 6 has own rank 9-6=3.
            return rank >= 5 || (rank >= 3 && file % 2 == 0);
        default:
            return true;
    }
}

}  // namespace

bool IsRed(char piece) {
    return piece >= 'A' && piece <= 'Z';
}
bool IsBlack(char piece) {
    return piece >= 'a' && piece <= 'z';
}
bool BelongsTo(char piece, XqSide side) {
    return side == XqSide::Red ? IsRed(piece) : IsBlack(piece);
}
XqSide Opponent(XqSide side) {
    return side == XqSide::Red ? XqSide::Black : XqSide::Red;
}

XqPosition XqPosition::Start() {
    // The result is dereferenced unchecked, so kStartFen must remain a FEN that FromFen accepts.
    return *FromFen(kStartFen);
}

std::optional<XqPosition> XqPosition::FromFen(std::string_view fen, std::string* error) {
    GameFileError problem;
    std::optional<XqPosition> position = FromFen(fen, &problem);
    if (!position && error != nullptr) {
        *error = problem.what;
    }
    return position;
}

std::optional<XqPosition> XqPosition::FromFen(std::string_view fen, GameFileError* error) {
    const std::vector<std::string_view> fields = SplitSpaces(fen);
    if (fields.empty()) {
        SetError(error, GameFileFault::FenEmpty);
        return std::nullopt;
    }
    XqPosition position;
    std::int32_t rank = kRanks - 1;
    std::int32_t file = 0;
    std::int32_t redKings = 0;
    std::int32_t blackKings = 0;
    for (const char letter : fields[0]) {
        if (letter == '/') {
            // Each rank must fill nine files before its slash. The fault counts ranks from the top
            // of the text: rank 9 is reported as 10-9=1.
            if (file != kFiles) {
                SetError(error, GameFileFault::FenRankWidth, {std::to_string(kRanks - rank)});
                return std::nullopt;
            }
            --rank;
            file = 0;
            if (rank < 0) {
                SetError(error, GameFileFault::FenTooManyRanks);
                return std::nullopt;
            }
            continue;
        }
        if (letter >= '1' && letter <= '9') {
            file += letter - '0';
        } else if (kPieceLetters.find(letter) != std::string_view::npos) {
            // Without this guard a tenth piece would land on the first square of the next rank, or
            // past the array on rank 9. The width check below then refuses the text.
            if (file < kFiles) {
                position.Set({file, rank}, letter);
            }
            ++file;
            redKings += letter == 'K' ? 1 : 0;
            blackKings += letter == 'k' ? 1 : 0;
        } else {
            SetError(error, GameFileFault::FenBadLetter, {std::string(1, letter)});
            return std::nullopt;
        }
        if (file > kFiles) {
            SetError(error, GameFileFault::FenRankWidth, {std::to_string(kRanks - rank)});
            return std::nullopt;
        }
    }
    if (rank != 0 || file != kFiles) {
        SetError(error, GameFileFault::FenRanks);
        return std::nullopt;
    }
    if (redKings != 1 || blackKings != 1) {
        SetError(error, GameFileFault::FenKings);
        return std::nullopt;
    }
    // A FEN of the board alone is accepted: Red is to move and the move number is 1.
    if (fields.size() > 1) {
        if (fields[1] == "w" || fields[1] == "r") {
            position.side_ = XqSide::Red;
        } else if (fields[1] == "b") {
            position.side_ = XqSide::Black;
        } else {
            SetError(error, GameFileFault::FenSide, {std::string(fields[1])});
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    // The half-move count is checked but not kept, so Fen writes 0 whatever was read. Fields 2 and
    // 3 are not looked at.
    if (fields.size() > 4 && !IsNumber(fields[4], &value)) {
        SetError(error, GameFileFault::FenHalfMoves);
        return std::nullopt;
    }
    if (fields.size() > 5) {
        if (!IsNumber(fields[5], &value) || value == 0) {
            SetError(error, GameFileFault::FenMoveNumber);
            return std::nullopt;
        }
        position.moveNumber_ = value;
    }
    if (fields.size() > 6) {
        SetError(error, GameFileFault::FenFields);
        return std::nullopt;
    }
    return position;
}

std::optional<GameFileError> UnreachablePiece(const XqPosition& position) {
    // The scan runs from a0 upwards by rank, so of several misplaced pieces the one nearest Red's
    // side is named.
    for (std::int32_t rank = 0; rank < XqPosition::kRanks; ++rank) {
        for (std::int32_t file = 0; file < XqPosition::kFiles; ++file) {
            const char piece = position.At({file, rank});
            if (piece != '.' && !CanStand(piece, {file, rank})) {
                return GameFileError(
                    0, GameFileFault::FenPiecePlace,
                    {std::string(1, piece),
                     std::string(1, static_cast<char>('a' + file)) + std::to_string(rank)});
            }
        }
    }
    return std::nullopt;
}

std::string XqPosition::Fen() const {
    std::string fen;
    for (std::int32_t rank = kRanks - 1; rank >= 0; --rank) {
        std::int32_t empty = 0;
        for (std::int32_t file = 0; file < kFiles; ++file) {
            const char piece = At({file, rank});
            if (piece == '.') {
                ++empty;
                continue;
            }
            if (empty > 0) {
                // One digit is enough, as a rank has at most nine empty squares.
                fen += static_cast<char>('0' + empty);
                empty = 0;
            }
            fen += piece;
        }
        if (empty > 0) {
            fen += static_cast<char>('0' + empty);
        }
        if (rank > 0) {
            fen += '/';
        }
    }
    fen += side_ == XqSide::Red ? " w - - 0 " : " b - - 0 ";
    fen += std::to_string(moveNumber_);
    return fen;
}

void XqPosition::Play(XqMove move) {
    // The target is written first, while the source still holds the piece.
    Set(move.to, At(move.from));
    Set(move.from, '.');
    // A move number covers a Red move and Black's answer, so it rises after Black has played.
    if (side_ == XqSide::Black) {
        ++moveNumber_;
    }
    side_ = Opponent(side_);
}

}  // namespace qipan::notation
