/*
 * Answers questions about a record by rebuilding: a position or stone list at some ply is made
 * anew from the start state on each call, and the record itself is never changed. The Chinese
 * chess functions play the recorded moves on a copy of the start position, while the Gomoku ones
 * join layout and played stones. The functions at the end convert between notation squares and
 * board points, and each pair must stay an exact inverse.
 */
#include "game/GameRecord.h"

#include <algorithm>

#include "game/notation/XqNotation.h"

namespace qipan {

using notation::XqPosition;

std::size_t GameRecord::MoveCount() const {
    switch (type) {
        case GameType::CnChess:
            return xqMoves.size();
        case GameType::Gomoku:
            return stones.size();
        case GameType::Null:
            break;
    }
    return 0;
}

std::vector<std::string> MoveTexts(const GameRecord& record, bool iccs) {
    std::vector<std::string> texts;
    if (record.type == GameType::CnChess) {
        XqPosition position = record.xqStart;
        for (const notation::XqMove& move : record.xqMoves) {
            std::string text =
                iccs ? notation::IccsText(move) : notation::ChineseText(position, move);
            // A move whose piece is gone (a record out of step) still shows
            // its squares.
            texts.push_back(text.empty() ? notation::IccsText(move) : std::move(text));
            // Advance only after the text is made: ChineseText gets the position as it stands
            // before the move, with the piece still on its origin square.
            position.Play(move);
        }
    } else if (record.type == GameType::Gomoku) {
        for (const GomokuStone& stone : record.stones) {
            texts.push_back(notation::GomokuText(stone.point));
        }
    }
    return texts;
}

XqPosition XqPositionAt(const GameRecord& record, std::size_t ply) {
    XqPosition position = record.xqStart;
    const std::size_t count = std::min(ply, record.xqMoves.size());
    for (std::size_t i = 0; i < count; ++i) {
        position.Play(record.xqMoves[i]);
    }
    return position;
}

// Compares the two boards square by square; a single move alters exactly two squares, the one left
// and the one reached, so any other count means no move.
std::optional<notation::XqMove> XqMoveBetween(const XqPosition& before, const XqPosition& after) {
    std::vector<notation::XqSquare> changed;
    for (std::int32_t rank = 0; rank < XqPosition::kRanks; ++rank) {
        for (std::int32_t file = 0; file < XqPosition::kFiles; ++file) {
            const notation::XqSquare square{file, rank};
            if (before.At(square) != after.At(square)) {
                changed.push_back(square);
            }
        }
    }
    if (changed.size() != 2) {
        return std::nullopt;
    }
    // The scan order says nothing about direction: a piece going from rank 2 to rank 0 puts its
    // target first in the list, so both pairings are tried.
    for (std::size_t i = 0; i < 2; ++i) {
        const notation::XqSquare from = changed[i];
        const notation::XqSquare to = changed[1 - i];
        const char piece = before.At(from);
        // The mover must belong to the side to move in the earlier position and may not land on
        // its own side's piece. Whether the piece may move that way is not checked.
        if (piece != '.' && after.At(from) == '.' && after.At(to) == piece &&
            !notation::BelongsTo(before.At(to), before.SideToMove()) &&
            notation::BelongsTo(piece, before.SideToMove())) {
            return notation::XqMove{from, to};
        }
    }
    return std::nullopt;
}

ChessType SideToMoveAt(const GameRecord& record, std::size_t ply) {
    if (record.type == GameType::CnChess) {
        // The side comes from the replayed position, so a start with Black to move gives White at
        // ply 0.
        return XqPositionAt(record, ply).SideToMove() == notation::XqSide::Red ? ChessType::Black
                                                                               : ChessType::White;
    }
    // Gomoku: the colour of the next stone played, or after the last one
    // the other colour.
    if (ply < record.stones.size()) {
        return record.stones[ply].colour;
    }
    // With no stone played yet, the last layout stone decides; an entirely empty board gives
    // Black. After played stones Black, White, Black, ply 3 gives White.
    const std::vector<GomokuStone>& last = record.stones.empty() ? record.setup : record.stones;
    if (last.empty()) {
        return ChessType::Black;
    }
    return last.back().colour == ChessType::Black ? ChessType::White : ChessType::Black;
}

std::vector<GomokuStone> GomokuStonesAt(const GameRecord& record, std::size_t ply) {
    std::vector<GomokuStone> stones = record.setup;
    const std::size_t count = std::min(ply, record.stones.size());
    // The ply counts played stones only: five layout stones and ply 2 give seven stones, if two
    // were played.
    stones.insert(stones.end(), record.stones.begin(),
                  record.stones.begin() + static_cast<std::ptrdiff_t>(count));
    return stones;
}

notation::GomokuPoint GomokuPointOf(std::int32_t x, std::int32_t y) {
    // Rows run the opposite way: y 0 becomes row kGomokuSize - 1.
    return {x, notation::kGomokuSize - 1 - y};
}

void GomokuBoardPoint(notation::GomokuPoint point, std::int32_t& x, std::int32_t& y) {
    x = point.column;
    y = notation::kGomokuSize - 1 - point.row;
}

notation::XqSquare XqSquareOf(std::int32_t x, std::int32_t y, bool turned) {
    // Turning the board by half a turn mirrors the files and makes the ranks run downwards, so y
    // is already the rank. Point (0, 0) is file kFiles - 1, rank 0 when turned, and file 0, rank
    // kRanks - 1 otherwise.
    if (turned) {
        return {XqPosition::kFiles - 1 - x, y};
    }
    return {x, XqPosition::kRanks - 1 - y};
}

void XqBoardPoint(notation::XqSquare square, bool turned, std::int32_t& x, std::int32_t& y) {
    if (turned) {
        x = XqPosition::kFiles - 1 - square.file;
        y = square.rank;
    } else {
        x = square.file;
        y = XqPosition::kRanks - 1 - square.rank;
    }
}

}  // namespace qipan
