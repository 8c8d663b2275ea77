/*
 * Proves mates by continuous check with two methods that call each other: MateIn needs one
 * checking move that works, DefenderMated needs every legal reply to lose, and the move count
 * falls by one with each attacker move. Both step through the one shared position, so every
 * makeMove is paired with an unmakeMove, and both store their answers in one table. Distance,
 * MatingMoves and Line draw on those answers.
 */
#include "XiangqiMate.h"

namespace qipan::puzzles {

namespace {

// The salt separates results by depth and side: 3 moves give 7 for the attacker and 6 for the
// defender. The odd multiplier keeps these small numbers distinct modulo 2^64.
std::uint64_t DepthKey(std::uint64_t key, int moves, bool attacker) {
    return key ^
           (0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(moves * 2 + (attacker ? 1 : 0)));
}

}  // namespace

bool XiangqiMate::GivesCheck(xq::Move m) {
    pos_.makeMove(m);
    const bool check = pos_.inCheck();
    pos_.unmakeMove();
    return check;
}

bool XiangqiMate::MateIn(int moves) {
    ++nodes_;
    if (budget_ != 0 && nodes_ > budget_) {
        aborted_ = true;
    }
    if (moves <= 0 || aborted_) {
        return false;
    }
    const std::uint64_t key = DepthKey(pos_.key(), moves, true);
    if (auto it = mates_.find(key); it != mates_.end()) {
        return it->second != 0;
    }
    xq::MoveList list;
    pos_.generateLegal(list);
    bool mates = false;
    for (const xq::Move m : list) {
        pos_.makeMove(m);
        if (pos_.inCheck()) {
            mates = DefenderMated(moves - 1);
        }
        pos_.unmakeMove();
        if (mates) {
            break;
        }
    }
    // A false found after the budget ran out proves nothing, so it must not enter the table, where
    // it would pass for a real refutation.
    if (!aborted_) {
        mates_[key] = mates ? 1 : 0;
    }
    return mates && !aborted_;
}

bool XiangqiMate::DefenderMated(int moves) {
    ++nodes_;
    const std::uint64_t key = DepthKey(pos_.key(), moves, false);
    if (auto it = mates_.find(key); it != mates_.end()) {
        return it->second != 0;
    }
    xq::MoveList list;
    pos_.generateLegal(list);
    // Having no legal move counts as mated. With `moves` at 0 that is the only way to succeed,
    // since MateIn(0) fails after any reply.
    bool mated = true;
    if (list.size > 0) {
        for (const xq::Move m : list) {
            pos_.makeMove(m);
            mated = MateIn(moves);
            pos_.unmakeMove();
            if (!mated) {
                break;
            }
        }
    }
    if (aborted_) {
        return false;
    }
    mates_[key] = mated ? 1 : 0;
    return mated;
}

int XiangqiMate::Distance(int most) {
    for (int n = 1; n <= most; ++n) {
        if (MateIn(n)) {
            return n;
        }
    }
    return 0;
}

std::vector<xq::Move> XiangqiMate::MatingMoves(int moves) {
    std::vector<xq::Move> found;
    xq::MoveList list;
    pos_.generateLegal(list);
    for (const xq::Move m : list) {
        pos_.makeMove(m);
        if (pos_.inCheck() && DefenderMated(moves - 1)) {
            found.push_back(m);
        }
        pos_.unmakeMove();
    }
    return found;
}

int XiangqiMate::DistanceAfterReply(int most) {
    for (int n = 1; n <= most; ++n) {
        if (MateIn(n)) {
            return n;
        }
    }
    return most + 1;
}

std::vector<xq::Move> XiangqiMate::Line(int most) {
    std::vector<xq::Move> line;
    int left = Distance(most);
    if (left == 0) {
        return line;
    }
    int played = 0;
    while (left > 0) {
        // The attacker: the first move that mates in `left`.
        const std::vector<xq::Move> mating = MatingMoves(left);
        if (mating.empty()) {
            line.clear();
            break;
        }
        line.push_back(mating.front());
        pos_.makeMove(mating.front());
        ++played;
        xq::MoveList replies;
        pos_.generateLegal(replies);
        if (replies.size == 0) {
            break;  // mate
        }
        // The defender: the reply that holds out longest (captures first on ties).
        xq::Move best = xq::kNoMove;
        int bestDistance = -1;
        for (const xq::Move r : replies) {
            const bool capture = pos_.at(xq::moveTo(r)) != xq::kEmpty;
            pos_.makeMove(r);
            // Doubling makes distance outrank the capture bit: distance 2 scores 5 with a capture
            // and 4 without, while a quiet distance 3 scores 6. Halving the score later drops the
            // bit again.
            const int distance = DistanceAfterReply(left - 1) * 2 + (capture ? 1 : 0);
            pos_.unmakeMove();
            if (distance > bestDistance) {
                bestDistance = distance;
                best = r;
            }
        }
        line.push_back(best);
        pos_.makeMove(best);
        ++played;
        left = bestDistance / 2;
    }
    // Takes back the whole line, also after an early break, so the caller's position ends as it
    // began.
    for (int i = 0; i < played; ++i) {
        pos_.unmakeMove();
    }
    return line;
}

}  // namespace qipan::puzzles
