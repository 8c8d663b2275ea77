/*
 * Proves mates by checks with two functions that call each other: one looks for a single checking
 * move that works, the other needs every reply to lose, and each attacker move lowers the depth by
 * one. Both search on the one shared position, so each move made is taken back before returning,
 * and they share a result table and a node count. The distance and line methods query this pair.
 */
#include "XiangqiMate.h"

namespace qipan::puzzles {

namespace {

// The salt differs by depth and side: depth 2 gives 5 for the attacker and 4 for the defender, so
// one position gets separate entries.
std::uint64_t DepthKey(std::uint64_t key, int moves, bool attacker) {
    return key ^
           (0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(moves * 2 + (attacker ? 1 : 0)));
}

}  // namespace

bool XiangqiMate::GivesCheck(qipan::xiangqi::Move m) {
    pos_.MakeMove(m);
    const bool check = pos_.InCheck();
    pos_.UnmakeMove();
    return check;
}

bool XiangqiMate::MateIn(int moves) {
    ++nodes_;
    if (budget_ != 0 && nodes_ > budget_) {
        aborted_ = true;
    }
    // Running out of attacker moves counts as no mate, so a defender who still has a legal reply
    // at depth 0 escapes.
    if (moves <= 0 || aborted_) {
        return false;
    }
    const std::uint64_t key = DepthKey(pos_.Key(), moves, true);
    if (auto it = mates_.find(key); it != mates_.end()) {
        return it->second != 0;
    }
    qipan::xiangqi::MoveList list;
    pos_.GenerateLegal(list);
    bool mates = false;
    for (const qipan::xiangqi::Move m : list) {
        pos_.MakeMove(m);
        if (pos_.InCheck()) {
            mates = DefenderMated(moves - 1);
        }
        pos_.UnmakeMove();
        if (mates) {
            break;
        }
    }
    // A search cut short by the budget proves nothing, so its result stays out of the table.
    if (!aborted_) {
        mates_[key] = mates ? 1 : 0;
    }
    return mates && !aborted_;
}

bool XiangqiMate::DefenderMated(int moves) {
    ++nodes_;
    const std::uint64_t key = DepthKey(pos_.Key(), moves, false);
    if (auto it = mates_.find(key); it != mates_.end()) {
        return it->second != 0;
    }
    qipan::xiangqi::MoveList list;
    pos_.GenerateLegal(list);
    // With no legal reply this stands, even at depth 0, which is how the final mating move is
    // recognised.
    bool mated = true;
    if (list.size > 0) {
        for (const qipan::xiangqi::Move m : list) {
            pos_.MakeMove(m);
            mated = MateIn(moves);
            pos_.UnmakeMove();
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

// Depths rise from 1, so the first hit is the shortest mate.
int XiangqiMate::Distance(int most) {
    for (int n = 1; n <= most; ++n) {
        if (MateIn(n)) {
            return n;
        }
    }
    return 0;
}

std::vector<qipan::xiangqi::Move> XiangqiMate::MatingMoves(int moves) {
    std::vector<qipan::xiangqi::Move> found;
    qipan::xiangqi::MoveList list;
    pos_.GenerateLegal(list);
    for (const qipan::xiangqi::Move m : list) {
        pos_.MakeMove(m);
        if (pos_.InCheck() && DefenderMated(moves - 1)) {
            found.push_back(m);
        }
        pos_.UnmakeMove();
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

std::vector<qipan::xiangqi::Move> XiangqiMate::Line(int most) {
    std::vector<qipan::xiangqi::Move> line;
    int left = Distance(most);
    if (left == 0) {
        return line;
    }
    int played = 0;
    while (left > 0) {
        // The attacker: the first move that mates in `left`.
        const std::vector<qipan::xiangqi::Move> mating = MatingMoves(left);
        if (mating.empty()) {
            line.clear();
            break;
        }
        line.push_back(mating.front());
        pos_.MakeMove(mating.front());
        ++played;
        qipan::xiangqi::MoveList replies;
        pos_.GenerateLegal(replies);
        if (replies.size == 0) {
            break;  // mate
        }
        // The defender: the reply that holds out longest (captures first on ties).
        qipan::xiangqi::Move best = qipan::xiangqi::kNoMove;
        int bestDistance = -1;
        for (const qipan::xiangqi::Move r : replies) {
            const bool capture = pos_.At(qipan::xiangqi::MoveTo(r)) != qipan::xiangqi::kEmpty;
            pos_.MakeMove(r);
            // Doubling lets distance decide before the capture bonus: 2 moves without a capture
            // score 4, 1 move with one scores 3. Halving later gives the distance back.
            const int distance = DistanceAfterReply(left - 1) * 2 + (capture ? 1 : 0);
            pos_.UnmakeMove();
            if (distance > bestDistance) {
                bestDistance = distance;
                best = r;
            }
        }
        line.push_back(best);
        pos_.MakeMove(best);
        ++played;
        left = bestDistance / 2;
    }
    // Runs after a cleared line too, so the caller's position is restored either way.
    for (int i = 0; i < played; ++i) {
        pos_.UnmakeMove();
    }
    return line;
}

}  // namespace qipan::puzzles
