/*
 * Generates moves in two stages: PieceMoves lists what a piece can reach by its own movement, then
 * LegalMoves plays each candidate on a copy and keeps those that don't leave the mover in check.
 * InCheck runs the same PieceMoves for the opponent and looks for a move landing on the king, so a
 * change to one piece's movement alters both its moves and its attacks. Ranks grow from Red's
 * side, 0 to 9, and files run from 0 to 8.
 */
#include "game/notation/XqMoves.h"

#include <algorithm>
#include <cctype>

namespace qipan::notation {

namespace {

// Only the inner edge of the palace is tested for ranks, so rank -1 passes for Red and rank 10 for
// Black; the board test in add drops those.
bool InPalace(XqSquare square, XqSide side) {
    if (square.file < 3 || square.file > 5) {
        return false;
    }
    return side == XqSide::Red ? square.rank <= 2 : square.rank >= 7;
}

// The river lies between ranks 4 and 5.
bool OnOwnHalf(XqSquare square, XqSide side) {
    return side == XqSide::Red ? square.rank <= 4 : square.rank >= 5;
}

// The moves of the piece on `from` by its own movement, ignoring checks.
void PieceMoves(const XqPosition& position, XqSquare from, std::vector<XqMove>& moves) {
    const char piece = position.At(from);
    const XqSide side = IsRed(piece) ? XqSide::Red : XqSide::Black;
    // The board test must come first, so that At is asked only about real squares. A square held
    // by the mover's own side is dropped, one held by the other side is a capture.
    const auto add = [&](XqSquare to) {
        if (XqPosition::OnBoard(to) && !BelongsTo(position.At(to), side)) {
            moves.push_back({from, to});
        }
    };
    constexpr std::int32_t kOrth[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    constexpr std::int32_t kDiag[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    switch (std::toupper(static_cast<unsigned char>(piece))) {
        case 'K':
            for (const auto& step : kOrth) {
                const XqSquare to{from.file + step[0], from.rank + step[1]};
                if (InPalace(to, side)) {
                    add(to);
                }
            }
            break;
        case 'A':
            for (const auto& step : kDiag) {
                const XqSquare to{from.file + step[0], from.rank + step[1]};
                if (InPalace(to, side)) {
                    add(to);
                }
            }
            break;
        case 'B':
            for (const auto& step : kDiag) {
                // The eye is the midpoint of the two-step diagonal: from (2,0) to (4,2) it is
                // (3,1). Once the target is known to be on the board, the eye is too, which is why
                // At(eye) comes last in the test.
                const XqSquare eye{from.file + step[0], from.rank + step[1]};
                const XqSquare to{from.file + 2 * step[0], from.rank + 2 * step[1]};
                if (XqPosition::OnBoard(to) && OnOwnHalf(to, side) && position.At(eye) == '.') {
                    add(to);
                }
            }
            break;
        case 'N':
            for (const auto& step : kOrth) {
                // The horse goes one step straight, then one diagonally outward. From (1,0) with
                // step (1,0) the leg is (2,0) and the targets are (3,1) and (3,-1), the second
                // dropped by add. A piece on the leg blocks both targets of that direction.
                const XqSquare leg{from.file + step[0], from.rank + step[1]};
                if (!XqPosition::OnBoard(leg) || position.At(leg) != '.') {
                    continue;
                }
                const std::int32_t sideFile = step[0] == 0 ? 1 : 0;
                const std::int32_t sideRank = step[1] == 0 ? 1 : 0;
                add({leg.file + step[0] + sideFile, leg.rank + step[1] + sideRank});
                add({leg.file + step[0] - sideFile, leg.rank + step[1] - sideRank});
            }
            break;
        case 'R':
        case 'C': {
            const bool cannon = std::toupper(static_cast<unsigned char>(piece)) == 'C';
            for (const auto& step : kOrth) {
                // Before the first piece on the line, rook and cannon both slide over empty
                // squares. That piece ends the line for the rook, which may capture it, but
                // becomes the cannon's screen. After the screen, empty squares are no moves and
                // the next piece is the only possible target.
                bool screened = false;
                for (XqSquare to{from.file + step[0], from.rank + step[1]}; XqPosition::OnBoard(to);
                     to = {to.file + step[0], to.rank + step[1]}) {
                    const char target = position.At(to);
                    if (!screened) {
                        if (target == '.') {
                            moves.push_back({from, to});
                            continue;
                        }
                        if (!cannon) {
                            add(to);
                            break;
                        }
                        screened = true;
                        continue;
                    }
                    if (target != '.') {
                        add(to);
                        break;
                    }
                }
            }
            break;
        }
        case 'P': {
            // Red advances towards higher ranks and Black towards lower ones. The sideways steps
            // open only once the pawn has left its own half, and no step goes back.
            const std::int32_t forward = side == XqSide::Red ? 1 : -1;
            add({from.file, from.rank + forward});
            if (!OnOwnHalf(from, side)) {
                add({from.file + 1, from.rank});
                add({from.file - 1, from.rank});
            }
            break;
        }
        default:
            break;
    }
}

std::optional<XqSquare> KingOf(const XqPosition& position, XqSide side) {
    const char king = side == XqSide::Red ? 'K' : 'k';
    for (std::int32_t rank = 0; rank < XqPosition::kRanks; ++rank) {
        for (std::int32_t file = 0; file < XqPosition::kFiles; ++file) {
            if (position.At({file, rank}) == king) {
                return XqSquare{file, rank};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

bool InCheck(const XqPosition& position, XqSide side) {
    const std::optional<XqSquare> king = KingOf(position, side);
    const std::optional<XqSquare> other = KingOf(position, Opponent(side));
    // Without both kings there is no check to report, so LegalMoves then keeps the candidates
    // unfiltered.
    if (!king || !other) {
        return false;
    }
    // Facing kings need their own test, because PieceMoves gives a king single steps inside its
    // palace. With kings on ranks 0 and 9 of one file, ranks 1 to 8 must all be empty for this to
    // count as check.
    if (king->file == other->file) {
        const std::int32_t low = std::min(king->rank, other->rank);
        const std::int32_t high = std::max(king->rank, other->rank);
        bool open = true;
        for (std::int32_t rank = low + 1; rank < high && open; ++rank) {
            open = position.At({king->file, rank}) == '.';
        }
        if (open) {
            return true;
        }
    }
    // The opponent's moves are collected whoever's turn it is, as LegalMoves asks about the side
    // that has just moved.
    std::vector<XqMove> replies;
    for (std::int32_t rank = 0; rank < XqPosition::kRanks; ++rank) {
        for (std::int32_t file = 0; file < XqPosition::kFiles; ++file) {
            if (BelongsTo(position.At({file, rank}), Opponent(side))) {
                PieceMoves(position, {file, rank}, replies);
            }
        }
    }
    return std::any_of(replies.begin(), replies.end(),
                       [&](const XqMove& reply) { return reply.to == *king; });
}

std::vector<XqMove> LegalMoves(const XqPosition& position) {
    std::vector<XqMove> candidates;
    const XqSide side = position.SideToMove();
    for (std::int32_t rank = 0; rank < XqPosition::kRanks; ++rank) {
        for (std::int32_t file = 0; file < XqPosition::kFiles; ++file) {
            if (BelongsTo(position.At({file, rank}), side)) {
                PieceMoves(position, {file, rank}, candidates);
            }
        }
    }
    std::vector<XqMove> legal;
    for (const XqMove& move : candidates) {
        XqPosition after = position;
        after.Play(move);
        // The test is for the mover, not for the side now to play. It covers pinned pieces, a king
        // stepping into attack and a piece leaving the file between the kings.
        if (!InCheck(after, side)) {
            legal.push_back(move);
        }
    }
    return legal;
}

// Searching the full list also refuses moves from an empty square or of the side not on turn.
bool IsLegal(const XqPosition& position, XqMove move) {
    const std::vector<XqMove> moves = LegalMoves(position);
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

}  // namespace qipan::notation
