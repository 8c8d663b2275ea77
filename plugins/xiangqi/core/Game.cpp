#include "xiangqi/core/Game.h"

#include <algorithm>

namespace qipan::xiangqi {

Game::Game() {
    Reset();
}

void Game::Reset() {
    pos_.SetStart();
    chases_.clear();
}

bool Game::SetFen(std::string_view fen, std::string* error) {
    if (!pos_.SetFen(fen, error)) {
        return false;
    }
    chases_.clear();
    return true;
}

bool Game::IsLegal(Move m) {
    return pos_.IsPseudoLegal(m) && pos_.IsLegal(m);
}

bool Game::Play(Move m) {
    if (!IsLegal(m)) {
        return false;
    }
    pos_.MakeMove(m);
    chases_.push_back(ComputeChased());
    return true;
}

bool Game::Undo() {
    if (chases_.empty()) {
        return false;
    }
    pos_.UnmakeMove();
    chases_.pop_back();
    return true;
}

// The chase rule. After a move of side S, a piece P of the opponent is
// chased when all of these hold:
//   - P is not the general;
//   - S has a legal move that captures P (any piece of S may attack,
//     the general included);
//   - P is unprotected: after at least one of those captures the opponent
//     has no legal move that recaptures on P's square.
// Pieces are told apart by their slot, which follows a piece as it moves, so
// "the same piece" holds across the cycle even when P itself moves.
std::uint16_t Game::ComputeChased() {
    const Side victimSide = pos_.SideToMove();
    const int victimBase = victimSide == Red ? 0 : 16;
    std::uint16_t mask = 0;
    pos_.MakeNullMove();  // let the mover move again
    MoveList captures;
    pos_.GenerateCaptures(captures);
    const bool moverInCheck = pos_.InCheck();
    for (Move c : captures) {
        const Square target = MoveTo(c);
        const int slot = pos_.SlotAt(target);
        if (slot <= victimBase || slot >= victimBase + 16) {
            continue;  // the general has slot victimBase
        }
        const int bit = 1 << (slot - victimBase);
        if (mask & bit) {
            continue;
        }
        if (!pos_.IsLegal(c, moverInCheck)) {
            continue;
        }
        pos_.MakeMove(c);
        const bool protectedPiece = pos_.CanCaptureLegally(target, victimSide);
        pos_.UnmakeMove();
        if (!protectedPiece) {
            mask = static_cast<std::uint16_t>(mask | bit);
        }
    }
    pos_.UnmakeNullMove();
    return mask;
}

// At the third occurrence of a position (same side to move) the moves from
// its first occurrence up to now are judged: a side loses when it gave check
// with every one of its moves there (perpetual check), or when one and the
// same unprotected non-general piece of the opponent was chased after every
// one of its moves (perpetual chase). When both sides or neither side
// offend, the game is drawn.
GameStatus Game::RepetitionStatus() const {
    const auto& h = pos_.History();
    const int n = static_cast<int>(h.size());
    const int limit = std::max(0, n - pos_.QuietPlies());
    int occurrences = 1;
    int first = -1;
    for (int i = n - 2; i >= limit; i -= 2) {
        if (h[i].key == pos_.Key()) {
            ++occurrences;
            first = i;
        }
    }
    if (occurrences < 3) {
        return GameStatus::Ongoing;
    }
    bool offends[2] = {false, false};
    for (Side s : {Red, Black}) {
        bool allCheck = true;
        std::uint16_t chased = 0xFFFF;
        bool any = false;
        for (int j = first; j < n; ++j) {
            // The move at index j was made by the side to move before it.
            const Side mover = ((n - j) % 2 == 1) ? Opposite(pos_.SideToMove()) : pos_.SideToMove();
            if (mover != s) {
                continue;
            }
            any = true;
            allCheck = allCheck && h[j].givesCheck;
            chased &= chases_[j];
        }
        offends[s] = any && (allCheck || chased != 0);
    }
    if (offends[Red] && !offends[Black]) {
        return GameStatus::RedLosesPerpetual;
    }
    if (offends[Black] && !offends[Red]) {
        return GameStatus::BlackLosesPerpetual;
    }
    return GameStatus::RepetitionDraw;
}

std::vector<Move> Game::ForbiddenRepetitions() {
    // A move is forbidden when it, or some reply to it, completes a third
    // occurrence that the rules score as the mover's perpetual-check or
    // perpetual-chase loss.
    std::vector<Move> out;
    const Side mover = pos_.SideToMove();
    const GameStatus loss =
        mover == Red ? GameStatus::RedLosesPerpetual : GameStatus::BlackLosesPerpetual;
    MoveList legal;
    pos_.GenerateLegal(legal);
    if (pos_.QuietPlies() < 3) {
        return out;  // no cycle can close yet
    }
    for (Move m : legal) {
        Play(m);
        bool lost = RepetitionStatus() == loss;
        if (!lost) {
            MoveList replies;
            pos_.GenerateLegal(replies);
            for (Move r : replies) {
                if (pos_.At(MoveTo(r)) != kEmpty) {
                    continue;  // a capture ends every cycle
                }
                Play(r);
                lost = RepetitionStatus() == loss;
                Undo();
                if (lost) {
                    break;
                }
            }
        }
        Undo();
        if (lost) {
            out.push_back(m);
        }
    }
    if (static_cast<int>(out.size()) == legal.size) {
        out.clear();  // nothing better is left
    }
    return out;
}

GameStatus Game::Status() {
    MoveList legal;
    pos_.GenerateLegal(legal);
    if (legal.size == 0) {
        return pos_.InCheck() ? GameStatus::Checkmated : GameStatus::NoLegalMove;
    }
    const GameStatus rep = RepetitionStatus();
    if (rep != GameStatus::Ongoing) {
        return rep;
    }
    if (pos_.QuietPlies() >= kQuietPlyLimit) {
        return GameStatus::MoveLimitDraw;
    }
    if (pos_.InsufficientMaterial()) {
        return GameStatus::MaterialDraw;
    }
    return GameStatus::Ongoing;
}

}  // namespace qipan::xiangqi
