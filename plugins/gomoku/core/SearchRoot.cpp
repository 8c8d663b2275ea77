// Searcher::Think: the search of one move from the root, in its steps:
// the shortcuts that need no search, iterative deepening, the weakening of
// the weak levels and the guard against the opponent's forced wins.
#include <algorithm>

#include "gomoku/core/Search.h"

namespace qipan::gomoku {

// BeginThink must run first, since the shortcuts and the search read limits_, the deadlines and
// the counters it sets. Every path leaves through Finish, which checks the move's legality and
// fills in the node counts.
SearchResult Searcher::Think(const SearchLimits& limits, std::mt19937_64& rng) {
    BeginThink(limits);
    SearchResult result;
    if (RootShortcut(result)) {
        return Finish(result);
    }

    RootMoves root;
    const TTEntry* entry = table_.Probe(board_.Key());
    // The table's move gets the top ordering key and so leads the list; `all` lifts the branching
    // cap at the root.
    root.count = GenerateMoves(0, entry ? entry->move : kNoMove, moves_[0].data(), true, nullptr);
    result.rootCandidates = root.count;
    if (root.count == 0) {
        result.source = "no-move";
        return Finish(result);
    }
    // The root keeps its own copy because Deepen reorders the moves together with their scores.
    std::copy(moves_[0].begin(), moves_[0].begin() + root.count, root.moves.begin());
    std::fill(root.scores.begin(), root.scores.begin() + root.count, -kInfinity);
    // The first candidate stands in until an iteration delivers a move, so a stop before any score
    // still leaves a choice.
    result.move = root.moves[0];
    result.source = "search";

    const bool lastComplete = Deepen(root, result);
    Weaken(root, lastComplete, result, rng);
    if (limits.opponentVcfDepth > 0) {
        GuardAgainstForcedWins(root, result);
    }
    return Finish(result);
}

void Searcher::BeginThink(const SearchLimits& limits) {
    limits_ = limits;
    if (limits.shortBranching > 0 && limits.timeMs > 0 && limits.timeMs <= limits.shortTimeMs) {
        limits_.branching = limits.shortBranching;
    }
    nodes_ = 0;
    stop_ = false;
    timed_ = limits.timeMs > 0;
    const auto start = std::chrono::steady_clock::now();
    // The alpha-beta search stops at 94% of the move's time; the last checks
    // of the opponent's threats may use the rest (they mostly take a few
    // milliseconds, and a check out of time proves nothing).
    deadline_ = start + std::chrono::milliseconds(limits.timeMs * 94 / 100);
    hardDeadline_ = start + std::chrono::milliseconds(limits.timeMs);
    if (timed_) {
        threats_.SetDeadline(deadline_);
    } else {
        threats_.ClearDeadline();
    }
    threats_.ResetCounters();
    threats_.SetNodeLimits(std::max<int64_t>(limits.vcfNodes, 1),
                           std::max<int64_t>(limits.vctNodes, 1));
    table_.NewSearch();
    for (auto& pair : killers_) {
        pair = {static_cast<int16_t>(kNoMove), static_cast<int16_t>(kNoMove)};
    }
    counterMoves_.fill(static_cast<int16_t>(kNoMove));
    if (limits.historyShift > 0) {
        // Earlier moves' history fades, so that it orders this search's
        // moves without outweighing their shapes.
        for (int& h : history_) {
            h >>= limits.historyShift;
        }
    }
}

// The order matters: an own five wins at once and so precedes blocking, and the threat searches
// run only when neither side has a five to play.
bool Searcher::RootShortcut(SearchResult& result) {
    const Color s = board_.SideToMove();
    const Color o = Opponent(s);
    if (board_.MoveCount() == 0) {
        result.move = CellIndex(kBoardSize / 2, kBoardSize / 2);
        result.source = "opening";
        return true;
    }
    if (const int five = board_.FindFive(s); five != kNoMove) {
        result.move = five;
        result.score = kWinScore - 1;
        result.source = "five";
        return true;
    }
    if (const int pending = board_.FindFive(o); pending != kNoMove) {
        result.move = pending;
        // One stone cannot block two fives, so the score is a loss two plies away; a single five
        // leaves the outcome open and scores 0.
        result.score = board_.FlagCount(kFlagFive, o) >= 2 ? -(kWinScore - 2) : 0;
        result.source = "block";
        return true;
    }
    if (limits_.vcfDepth > 0 && threats_.Vcf(limits_.vcfDepth)) {
        result.move = threats_.LineMove(0);
        // A shorter forced line scores higher: five plies give kWinScore - 5, seven give kWinScore
        // - 7.
        result.score = kWinScore - threats_.LineLength();
        result.source = "vcf";
        return true;
    }
    if (limits_.vctDepth > 0 && threats_.Vct(limits_.vctDepth, std::min(limits_.vcfDepth, 12))) {
        result.move = threats_.LineMove(0);
        result.score = kWinScore - threats_.LineLength();
        result.source = "vct";
        return true;
    }
    return false;
}

SearchResult Searcher::Finish(SearchResult result) {
    // This also catches a block that is forbidden to the side to move, as RootShortcut does not
    // test legality. Only the move and source change; the score and depth stay as they were.
    if (!board_.IsLegal(result.move, board_.SideToMove())) {
        result.move = FallbackMove();
        result.source = "fallback";
    }
    result.nodes = nodes_;
    result.vcfNodes = threats_.VcfNodes();
    result.vctNodes = threats_.VctNodes();
    return result;
}

}  // namespace qipan::gomoku
