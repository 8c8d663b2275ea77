/*
 * Chooses a move by iterative deepening: Search runs Pvs to growing depths on its own copy of the
 * root, and Pvs hands its leaves to Quiesce. Both make and unmake moves on the shared pos_, so
 * they must leave it as they found it. Hash moves, killers, counter moves and history from earlier
 * work order the moves of later nodes. Scores are seen from the side to move and change sign at
 * each ply. Once TimeUp sets stopped_, the callers unwind and drop the scores they get back. With
 * noise set, a last pass replaces the best move by a randomly disturbed choice.
 */
#include "xiangqi/core/Search.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace qipan::xiangqi {
namespace {

constexpr int kHistoryMax = 16384;

// History update that saturates: big bonuses move a value less the closer it
// already is to the bound.
void UpdateHistory(int& h, int bonus) {
    // From 0 a bonus of 1600 adds the full 1600; from 16000 it adds only 1600 - 1562 = 38.
    h += bonus - h * std::abs(bonus) / kHistoryMax;
}

// Mate scores count plies from the root, but a hash entry can be met at another ply, so it stores
// the distance from its own node. A mate at ply 7 seen from ply 4 is stored as kMateScore - 3;
// read at ply 6 it becomes kMateScore - 9.
int ScoreToTT(int score, int ply) {
    if (score > kMateBound) {
        return score + ply;
    }
    if (score < -kMateBound) {
        return score - ply;
    }
    return score;
}

int ScoreFromTT(int score, int ply) {
    if (score > kMateBound) {
        return score - ply;
    }
    if (score < -kMateBound) {
        return score + ply;
    }
    return score;
}

int ElapsedMs(std::chrono::steady_clock::time_point start) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count());
}

// Processor time of the calling thread in seconds: level budgets are set in
// it, so a level plays the same on a busy machine as on an idle one.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

// Measures the budget on the clock it was set for: processor time since cpuStart_ or wall time
// since start_.
int Searcher::ElapsedForLimit() const {
    if (limits_.cpuTime) {
        return static_cast<int>((ThreadCpuSeconds() - cpuStart_) * 1000.0);
    }
    return ElapsedMs(start_);
}

Searcher::Searcher(int hashMegabytes) : tt_(hashMegabytes) {
    for (int d = 1; d < 64; ++d) {
        for (int m = 1; m < 64; ++m) {
            // Later moves at greater depth are reduced more: depth 8 and move 16 give 0.5 + 2.08 x
            // 2.77 / 2 = 3.4, cut to 3. Both loops start at 1 because the logarithm of 0 is not
            // finite.
            reductions_[d][m] = static_cast<std::int8_t>(0.5 + std::log(d) * std::log(m) / 2.0);
        }
    }
}

// Forgets what earlier searches learned. Search by itself keeps the hash table and an eighth of
// the history values.
void Searcher::Clear() {
    tt_.Clear();
    for (auto& k : killers_) {
        k.fill(kNoMove);
    }
    for (auto& h : history_) {
        h.fill(0);
    }
    for (auto& c : counters_) {
        c.fill(kNoMove);
    }
}

bool Searcher::TimeUp() {
    if (stopped_) {
        return true;
    }
    // The clocks and the stop flag are read only once in 1024 nodes to keep the test cheap. A
    // limit of 1500 nodes therefore takes effect at node 2048.
    if ((nodes_ & 1023) != 0) {
        return false;
    }
    if (limits_.stop && limits_.stop->load(std::memory_order_relaxed)) {
        stopped_ = true;
    }
    if (limits_.nodes && nodes_ >= limits_.nodes) {
        stopped_ = true;
    }
    if (limits_.timeMs && ElapsedForLimit() >= limits_.timeMs) {
        stopped_ = true;
        // Tells a stop by the clock from one by the node limit or the stop flag; Search passes it
        // on in the result.
        clockStopped_ = true;
    }
    // On a crowded machine a processor-time budget still ends within twice
    // its length on the wall clock.
    if (limits_.timeMs && limits_.cpuTime && ElapsedMs(start_) >= 2 * limits_.timeMs) {
        stopped_ = true;
        clockStopped_ = true;
    }
    return stopped_;
}

// Repetition inside the search: the first repeat of a position is scored as
// the cycle's verdict. A side that checked with every move of the cycle
// while the other did not loses; anything else is a draw. (Perpetual chase
// is judged by the game rules at the third occurrence, not here.)
int Searcher::RepetitionScore(int ply) const {
    const auto& h = pos_.History();
    const int n = static_cast<int>(h.size());
    // A capture cannot be undone, so no position before the last one can come back. The clock may
    // start above the history length after SetFen, hence the lower bound of 0.
    const int limit = std::max(0, n - pos_.QuietPlies());
    for (int i = n - 1; i >= limit; --i) {
        if (h[i].move == kNoMove) {
            // The value -1 stands for no repetition; 0 is taken by the draw.
            return -1;  // a null move breaks the chain
        }
        // h[i].key is the key before move i, and an even distance means the same side is to move.
        if ((n - i) % 2 == 0 && h[i].key == pos_.Key()) {
            bool theyCheck = true;  // the side that just moved
            bool weCheck = true;
            // Moves i to n - 1 form the cycle. With n = 8 and i = 4, moves 7 and 5 are theirs, 6
            // and 4 are ours.
            for (int j = i; j < n; ++j) {
                const bool byThem = (n - 1 - j) % 2 == 0;
                if (!h[j].givesCheck) {
                    (byThem ? theyCheck : weCheck) = false;
                }
            }
            if (theyCheck && !weCheck) {
                // The other side gave check all the time and loses, so this is good for the side
                // to move; taking off ply prefers the shorter way there.
                return kBanScore - ply;
            }
            if (weCheck && !theyCheck) {
                return -kBanScore + ply;
            }
            return 0;
        }
    }
    return -1;
}

int Searcher::Evaluate() {
    // One slot for each index, and a newer position overwrites an older one. The mask works only
    // if kEvalCacheSize is a power of two; the full key is compared because many positions share
    // an index.
    EvalEntry& e = evalCache_[pos_.Key() & (kEvalCacheSize - 1)];
    if (e.key != pos_.Key()) {
        e.key = pos_.Key();
        e.score = eval_.Evaluate(pos_);
    }
    return e.score;
}

bool Searcher::ExcludedAtRoot(Move m) const {
    for (Move x : limits_.excludedRootMoves) {
        if (x == m) {
            return true;
        }
    }
    return false;
}

bool Searcher::NullMoveAllowed() const {
    // Zugzwang is common once the heavy pieces are gone: only with a chariot
    // or two other attacking pieces left.
    const Side s = pos_.SideToMove();
    const int heavy = pos_.CountKind(s, Chariot);
    const int minor = pos_.CountKind(s, Horse) + pos_.CountKind(s, Cannon);
    // A chariot needs a second chariot, a horse or a cannon beside it. Without a chariot it takes
    // two horses or cannons and at least one soldier.
    return heavy >= 1 ? heavy + minor >= 2 : minor >= 2 && pos_.CountKind(s, Soldier) >= 1;
}

// Counter moves are stored by the piece that just moved and its target square. That piece is read
// from the board, so the call is valid only while the last move in the history still stands on it.
Move* Searcher::CounterSlot() {
    const auto& h = pos_.History();
    if (h.empty() || h.back().move == kNoMove) {
        return nullptr;
    }
    const Square to = MoveTo(h.back().move);
    return &counters_[pos_.At(to) - 8][to];
}

void Searcher::ScoreMoves(const MoveList& list, std::array<int, kMaxMoves>& scores, Move ttMove,
                          int ply) const {
    const auto& h = pos_.History();
    Move counter = kNoMove;
    if (!h.empty() && h.back().move != kNoMove) {
        const Square to = MoveTo(h.back().move);
        counter = counters_[pos_.At(to) - 8][to];
    }
    // The score bands keep the order: hash move, captures, two killers, counter move, then
    // history, whose values stay within 16384 and so below 1 << 21. Among captures the victim's
    // value counts most and a cheaper attacker goes first.
    for (int i = 0; i < list.size; ++i) {
        const Move m = list[i];
        const int victim = pos_.At(MoveTo(m));
        const int attacker = pos_.At(MoveFrom(m));
        if (m == ttMove) {
            scores[i] = 1 << 30;
        } else if (victim != kEmpty) {
            scores[i] = (1 << 24) + Evaluator::PieceValue(victim) * 16 -
                        Evaluator::PieceValue(attacker) / 16;
        } else if (m == killers_[ply][0]) {
            scores[i] = (1 << 23);
        } else if (m == killers_[ply][1]) {
            scores[i] = (1 << 22);
        } else if (m == counter) {
            scores[i] = (1 << 21);
        } else {
            scores[i] = history_[attacker - 8][MoveTo(m)];
        }
    }
}

namespace {
// One step of a selection sort. A cutoff often ends the loop after a few moves, so sorting the
// whole list up front would be wasted work. Moves and scores are swapped together to stay matched.
Move PickNext(MoveList& list, std::array<int, kMaxMoves>& scores, int from) {
    int best = from;
    for (int i = from + 1; i < list.size; ++i) {
        if (scores[i] > scores[best]) {
            best = i;
        }
    }
    std::swap(list.moves[from], list.moves[best]);
    std::swap(scores[from], scores[best]);
    return list.moves[from];
}
}  // namespace

// Plays out captures, or all replies when in check, until the position is quiet enough for the
// static evaluation to mean something. It has no depth limit of its own; kMaxPly ends long lines.
int Searcher::Quiesce(int alpha, int beta, int ply) {
    ++nodes_;
    if (TimeUp()) {
        return 0;
    }
    pvLength_[ply] = ply;
    const bool inCheck = pos_.History().empty() ? pos_.InCheck() : pos_.History().back().givesCheck;
    if (ply >= kMaxPly) {
        return Evaluate();
    }

    int best = -kInfinity;
    MoveList list;
    // In check every move is tried and there is no stand pat, since the side cannot simply decline
    // to act.
    if (inCheck) {
        pos_.Generate(list);
    } else {
        const int standPat = Evaluate();
        // The side to move need not capture, so the static score is a floor for the result.
        if (standPat >= beta) {
            return standPat;
        }
        alpha = std::max(alpha, standPat);
        best = standPat;
        pos_.GenerateCaptures(list);
    }
    std::array<int, kMaxMoves> scores{};
    ScoreMoves(list, scores, kNoMove, std::min(ply, kMaxPly));
    const Side them = Opposite(pos_.SideToMove());
    int legal = 0;
    for (int i = 0; i < list.size; ++i) {
        const Move m = PickNext(list, scores, i);
        if (!pos_.IsLegal(m, inCheck)) {
            continue;
        }
        ++legal;
        if (!inCheck) {
            const int victim = Evaluator::PieceValue(pos_.At(MoveTo(m)));
            const int attacker = Evaluator::PieceValue(pos_.At(MoveFrom(m)));
            // With best 0, a victim worth 100 and alpha 350, even 0 + 100 + 200 stays below alpha
            // and the capture is skipped.
            if (best + victim + 200 < alpha && KindOf(pos_.At(MoveTo(m))) != King) {
                continue;  // delta pruning
            }
            // A piece worth over 60 more than its victim is not given for one that is protected.
            if (attacker > victim + 60 && pos_.IsAttacked(MoveTo(m), them)) {
                continue;  // losing capture
            }
        }
        pos_.MakeMove(m);
        const int score = -Quiesce(-beta, -alpha, ply + 1);
        pos_.UnmakeMove();
        // The position is restored before this test, so a stopped search still unwinds to the root
        // position.
        if (stopped_) {
            return 0;
        }
        if (score > best) {
            best = score;
            if (score > alpha) {
                alpha = score;
                if (score >= beta) {
                    break;
                }
            }
        }
    }
    // Only in check were all moves generated, so only then does a count of 0 prove mate.
    if (inCheck && legal == 0) {
        return -kMateScore + ply;
    }
    return best;
}

// Principal variation search: the first move gets the full window, the others a window of one
// point that only asks whether they beat alpha. The result may lie outside alpha and beta. With
// allowNull false, the node may not pass, which prevents two null moves in a row.
int Searcher::Pvs(int alpha, int beta, int depth, int ply, bool allowNull) {
    if (depth <= 0) {
        return Quiesce(alpha, beta, ply);
    }
    ++nodes_;
    if (TimeUp()) {
        return 0;
    }
    pvLength_[ply] = ply;
    const bool pvNode = beta - alpha > 1;

    if (ply > 0) {
        if (pos_.QuietPlies() >= 120) {
            return 0;
        }
        const int rep = RepetitionScore(ply);
        if (rep != -1) {
            return rep;
        }
        // No result here can beat a mate already found nearer the root. If alpha is kMateScore -
        // 5, then at ply 4 beta falls to kMateScore - 5 and the node ends.
        alpha = std::max(alpha, -kMateScore + ply);
        beta = std::min(beta, kMateScore - ply - 1);
        if (alpha >= beta) {
            return alpha;
        }
        if (ply >= kMaxPly - 1) {
            return Evaluate();
        }
    }

    Move ttMove = kNoMove;
    if (const TTEntry* e = tt_.Probe(pos_.Key())) {
        ttMove = e->move;
        // A stored score ends the node only outside the principal variation and below the root, so
        // the main line is really searched. The hash move is used for ordering whatever its depth.
        if (!pvNode && ply > 0 && e->depth >= depth) {
            const int s = ScoreFromTT(e->score, ply);
            if (e->bound == Bound::Exact || (e->bound == Bound::Lower && s >= beta) ||
                (e->bound == Bound::Upper && s <= alpha)) {
                return s;
            }
        }
    }

    const bool inCheck =
        pos_.History().empty() || ply == 0 ? pos_.InCheck() : pos_.History().back().givesCheck;
    // The value -kInfinity marks a node in check; two plies deeper, improving treats it as nothing
    // to compare with.
    const int staticEval = inCheck ? -kInfinity : Evaluate();
    evalStack_[ply] = staticEval;
    // The side to move stands better than two plies ago: prune less.
    const bool improving = !inCheck && (ply < 2 || evalStack_[ply - 2] == -kInfinity ||
                                        staticEval > evalStack_[ply - 2]);

    // Static scores say nothing about a forced win or loss, so these shortcuts stay off when beta
    // is near the ban or mate scores.
    if (!pvNode && !inCheck && std::abs(beta) < kBanScore / 2) {
        // Reverse futility: far above beta at low depth.
        if (depth <= 5 && staticEval - 100 * depth + (improving ? 40 : 0) >= beta) {
            // At depth 3 the score has to be 300 above beta, or 260 when improving.
            return staticEval;
        }
        // Razoring: far below alpha near the leaves, ask the captures only.
        if (depth <= 1 && staticEval + 450 < alpha && alpha > -kMateBound) {
            const int v = Quiesce(alpha, alpha + 1, ply);
            if (stopped_) {
                return 0;
            }
            // The captures confirm that alpha is out of reach; otherwise the normal search goes
            // on.
            if (v <= alpha) {
                return v;
            }
        }
        // Null move.
        if (allowNull && depth >= 3 && staticEval >= beta && NullMoveAllowed()) {
            // At depth 6 the reduction is 4, leaving 6 - 1 - 4 = 1 ply; at depth 3 the reply goes
            // straight to Quiesce.
            const int r = 3 + depth / 6;
            pos_.MakeNullMove();
            const int score = -Pvs(-beta, -beta + 1, depth - 1 - r, ply + 1, false);
            pos_.UnmakeNullMove();
            if (stopped_) {
                return 0;
            }
            if (score >= beta) {
                // A win found after passing is not proof of a win in the real position, so only
                // beta is claimed.
                return score >= kBanScore / 2 ? beta : score;
            }
        }
    }

    // Internal iterative deepening for a PV node without a hash move.
    if (pvNode && ttMove == kNoMove && depth >= 5) {
        // The score is dropped; this shallower search is run for the best move it leaves in the
        // hash table. It works at the same ply, as no move is made.
        Pvs(alpha, beta, depth - 3, ply, false);
        if (stopped_) {
            return 0;
        }
        if (const TTEntry* e = tt_.Probe(pos_.Key())) {
            ttMove = e->move;
        }
    }

    MoveList list;
    pos_.Generate(list);
    std::array<int, kMaxMoves> scores{};
    ScoreMoves(list, scores, ttMove, ply);

    // Kept because alpha rises in the loop; the bound type at the end depends on the value the
    // node was given.
    const int alphaOrig = alpha;
    int best = -kInfinity;
    Move bestMove = kNoMove;
    int legal = 0;
    int quietsSeen = 0;  // quiet moves met so far, pruned or searched
    int quietCount = 0;  // quiet moves searched, kept for the history update
    std::array<Move, kMaxMoves> quiets{};
    for (int i = 0; i < list.size; ++i) {
        const Move m = PickNext(list, scores, i);
        if (!pos_.IsLegal(m, inCheck)) {
            continue;
        }
        if (ply == 0 && ExcludedAtRoot(m)) {
            continue;
        }
        // The board facts about m are read here because MakeMove changes them.
        const bool capture = pos_.At(MoveTo(m)) != kEmpty;
        const bool killer = m == killers_[ply][0] || m == killers_[ply][1];
        const int moveHistory = capture ? 0 : history_[pos_.At(MoveFrom(m)) - 8][MoveTo(m)];
        pos_.MakeMove(m);
        const bool givesCheck = pos_.History().back().givesCheck;
        // Counted before pruning, so a node whose moves are pruned is not mistaken for one without
        // legal moves.
        ++legal;
        const bool quiet = !capture && !givesCheck;

        // Futility, late move and history pruning of quiet moves near the
        // leaves.
        if (!pvNode && !inCheck && quiet && legal > 1 && best > -kMateBound) {
            // At depth 2 a quiet move is dropped if the static score plus 40 + 240 does not pass
            // alpha, or once more than 5 + 12 = 17 quiet moves were met (20 when improving). The
            // first legal move is exempt, and so is the rest until some move avoids being mated.
            if ((depth <= 3 && staticEval + 40 + 120 * depth <= alpha) ||
                (depth <= 5 && quietsSeen > (improving ? 8 : 5) + 3 * depth * depth)) {
                pos_.UnmakeMove();
                ++quietsSeen;
                continue;
            }
        }
        if (quiet) {
            ++quietsSeen;
        }

        // Checks are searched one ply deeper, but only in the first two thirds of kMaxPly, so that
        // long checking lines come to an end.
        const int extension = givesCheck && ply < 2 * kMaxPly / 3 ? 1 : 0;
        const int newDepth = depth - 1 + extension;
        int score;
        if (legal == 1) {
            score = -Pvs(-beta, -alpha, newDepth, ply + 1, true);
        } else {
            int r = 0;
            if (depth >= 3 && quiet && !inCheck && legal > 2) {
                r = reductions_[std::min(depth, 63)][std::min(legal, 63)];
                r += pvNode ? -1 : 0;
                r += improving ? 0 : 1;
                r -= killer ? 1 : 0;
                // Divides by 8192, so a strong history takes one ply off the reduction and a very
                // bad one adds one.
                r -= moveHistory / (kHistoryMax / 2);
                // Leaves at least one ply to search. Here depth is 3 or more and a quiet move has
                // no extension, so the upper bound is not below 0, as std::clamp requires.
                r = std::clamp(r, 0, newDepth - 1);
            }
            // A late move must first beat alpha at reduced depth, then at full depth with the
            // narrow window; only then is the full window spent on its exact score.
            score = -Pvs(-alpha - 1, -alpha, newDepth - r, ply + 1, true);
            if (score > alpha && r > 0) {
                score = -Pvs(-alpha - 1, -alpha, newDepth, ply + 1, true);
            }
            if (score > alpha && score < beta) {
                score = -Pvs(-beta, -alpha, newDepth, ply + 1, true);
            }
        }
        pos_.UnmakeMove();
        if (stopped_) {
            return 0;
        }
        if (!capture) {
            quiets[quietCount++] = m;
        }

        if (score > best) {
            best = score;
            bestMove = m;
            if (score > alpha) {
                alpha = score;
                pv_[ply][ply] = m;
                // The child's row holds its line from ply + 1 on, so the line from here is m
                // followed by that row.
                for (int j = ply + 1; j < pvLength_[ply + 1]; ++j) {
                    pv_[ply][j] = pv_[ply + 1][j];
                }
                pvLength_[ply] = std::max(pvLength_[ply + 1], ply + 1);
                // Noted at once, so that Search has a move to use if time runs out before the
                // iteration ends.
                if (ply == 0) {
                    rootBest_ = m;
                    rootScore_ = score;
                }
                if (score >= beta) {
                    if (!capture) {
                        // Shifting only a new move keeps the two killer slots different.
                        if (killers_[ply][0] != m) {
                            killers_[ply][1] = killers_[ply][0];
                            killers_[ply][0] = m;
                        }
                        // The move is already unmade, so the last history entry is the opponent's
                        // move that m answers.
                        if (Move* c = CounterSlot()) {
                            *c = m;
                        }
                        // Depth 3 gives 144 + 96 = 240; from depth 10 on the cap of 1600 holds.
                        const int bonus = std::min(16 * depth * depth + 32 * depth, 1600);
                        // The move that caused the cutoff gains, and the non-captures searched
                        // before it without success lose as much, so m moves ahead of them next
                        // time.
                        for (int q = 0; q < quietCount; ++q) {
                            const Move qm = quiets[q];
                            UpdateHistory(history_[pos_.At(MoveFrom(qm)) - 8][MoveTo(qm)],
                                          qm == m ? bonus : -bonus);
                        }
                    }
                    break;
                }
            }
        }
    }

    if (legal == 0) {
        return -kMateScore + ply;  // no legal move loses, in check or not
    }
    const Bound bound = best >= beta       ? Bound::Lower
                        : best > alphaOrig ? Bound::Exact
                                           : Bound::Upper;
    // A stopped search has returned before this point, so no half-searched score gets into the
    // table.
    tt_.Store(pos_.Key(), bestMove, ScoreToTT(best, ply), depth, bound);
    return best;
}

// Searches each root move with the full window, so that the scores are exact and comparable, then
// adds a random amount from -noise to noise. Near-equal moves may change places this way, while
// big differences survive.
Move Searcher::PickNoisyMove(int depth, int noise) {
    MoveList legal;
    pos_.GenerateLegal(legal);
    std::uniform_int_distribution<int> dist(-noise, noise);
    Move best = kNoMove;
    int bestScore = -kInfinity;
    const bool savedStop = stopped_;
    // The budget may already be used up by the main search. Clearing the stop mark and lifting the
    // time and node limits lets each move get its search; depth is the limit here.
    stopped_ = false;
    const auto savedLimits = limits_;
    limits_.timeMs = 0;
    limits_.nodes = 0;
    for (Move m : legal) {
        if (ExcludedAtRoot(m)) {
            continue;
        }
        pos_.MakeMove(m);
        int score = -Pvs(-kInfinity, kInfinity, std::max(0, depth - 1), 1, true);
        pos_.UnmakeMove();
        // Ban and mate scores stay undisturbed, so a forced win or loss keeps its rank.
        if (std::abs(score) < kBanScore / 2) {
            score += dist(rng_);
        }
        if (score > bestScore) {
            bestScore = score;
            best = m;
        }
    }
    limits_ = savedLimits;
    stopped_ = savedStop;
    return best;
}

SearchResult Searcher::Search(const Position& root, const SearchLimits& limits,
                              const InfoCallback& onIteration) {
    // The copy brings the game history along, so repetitions of positions from before the root are
    // seen too.
    pos_ = root;
    limits_ = limits;
    start_ = std::chrono::steady_clock::now();
    cpuStart_ = ThreadCpuSeconds();
    nodes_ = 0;
    stopped_ = false;
    clockStopped_ = false;
    rootBest_ = kNoMove;
    rootScore_ = 0;
    tt_.NewSearch();
    // Killers are stored by ply and would belong to other positions now, while history is only
    // shrunk, so that it still guides the first iterations.
    for (auto& k : killers_) {
        k.fill(kNoMove);
    }
    for (auto& h : history_) {
        for (int& v : h) {
            v /= 8;
        }
    }

    SearchResult result;
    MoveList all;
    pos_.GenerateLegal(all);
    MoveList legal;
    for (Move m : all) {
        if (!ExcludedAtRoot(m)) {
            legal.Add(m);
        }
    }
    // If every move was excluded, the exclusions are dropped, since some move has to be played.
    if (legal.size == 0) {
        limits_.excludedRootMoves.clear();
        legal = all;
    }
    if (legal.size == 0) {
        return result;
    }
    // A legal answer is ready even if the search stops before its first root move is done.
    result.best = legal[0];
    if (legal.size == 1 && limits.noise == 0) {
        result.depth = 1;
        return result;
    }

    const int maxDepth = std::clamp(limits.depth, 1, kMaxPly - 8);
    int score = 0;
    for (int depth = 1; depth <= maxDepth; ++depth) {
        int delta = 40;
        int alpha = -kInfinity;
        int beta = kInfinity;
        // From depth 4 on the window is 40 either side of the last score. With score 30, alpha
        // starts at -10 and goes to -50, -170 and then, as delta reaches 1080, to the full window.
        // Ban and mate scores jump too far for a narrow window.
        if (depth >= 4 && std::abs(score) < kBanScore / 2) {
            alpha = score - delta;
            beta = score + delta;
        }
        int iterScore = 0;
        while (true) {
            iterScore = Pvs(alpha, beta, depth, 0, false);
            if (stopped_) {
                break;
            }
            if (iterScore <= alpha) {
                alpha = std::max(-kInfinity, alpha - delta);
                delta *= 3;
            } else if (iterScore >= beta) {
                beta = std::min(kInfinity, beta + delta);
                delta *= 3;
            } else {
                break;
            }
            if (delta > 1000) {
                alpha = -kInfinity;
                beta = kInfinity;
            }
        }
        if (stopped_) {
            // A partly searched iteration still improves on the last one when
            // its first root move has been searched fully.
            if (rootBest_ != kNoMove) {
                result.best = rootBest_;
            }
            break;
        }
        score = iterScore;
        result.best = pv_[0][0] != kNoMove ? pv_[0][0] : rootBest_;
        result.score = score;
        result.depth = depth;
        if (onIteration) {
            SearchInfo info;
            info.depth = depth;
            info.score = score;
            info.nodes = nodes_;
            info.timeMs = ElapsedMs(start_);
            info.pv.assign(pv_[0].begin(), pv_[0].begin() + pvLength_[0]);
            onIteration(info);
        }
        // Reset so that a move found here after a stop comes from the interrupted iteration.
        rootBest_ = kNoMove;
        if (std::abs(score) > kMateBound && depth > 8) {
            break;  // mate found
        }
        // Do not start an iteration that will not finish in time, unless the
        // whole time is to be used: a partly searched iteration still answers
        // with a root move that beat the last iteration's best.
        if (limits.timeMs && !limits.wholeTime && depth < maxDepth &&
            ElapsedForLimit() * 2 > limits.timeMs) {
            // With a budget of 1000 ms this happens from 501 ms on. The clock is named as the
            // reason although stopped_ is not set.
            clockStopped_ = true;
            break;
        }
    }
    if (limits.noise > 0) {
        // Uses the last finished depth, or 1 if no iteration was completed.
        result.best = PickNoisyMove(std::max(1, result.depth), limits.noise);
    }
    result.nodes = nodes_;
    result.timeMs = ElapsedMs(start_);
    result.clockStopped = clockStopped_;
    // The search never returns an illegal move.
    bool ok = false;
    // The check runs against the list without the excluded moves, so an excluded move is replaced
    // as well.
    for (Move m : legal) {
        ok = ok || m == result.best;
    }
    if (!ok) {
        result.best = legal[0];
    }
    return result;
}

}  // namespace qipan::xiangqi
