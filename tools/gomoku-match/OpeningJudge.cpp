/*
 * Decides whether an opening is fit for a match by a chain of tests, the first failure giving the
 * verdict. Judge replays the stones, looks for a forced win for either side, scores the position
 * with a search and finally lets the searcher play on against itself. Board and threat search are
 * built anew for each opening, while the table is a member that Judge clears before searching.
 */
#include "OpeningJudge.h"

#include <random>

#include "gomoku/core/Board.h"
#include "gomoku/core/Search.h"
#include "gomoku/core/ThreatSearch.h"

namespace qipan::gomoku::match {

const char* VerdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::kKept:
            return "kept";
        case Verdict::kIllegal:
            return "illegal";
        case Verdict::kMoverWins:
            return "forced win for the side to move";
        case Verdict::kOtherWins:
            return "forced win for the other side";
        case Verdict::kUnbalanced:
            return "unbalanced";
        case Verdict::kQuickWin:
            return "won quickly in the play-out";
        // Serves as the array size for the verdict counters, not as a verdict, so it falls through
        // to "?".
        case Verdict::kCount:
            break;
    }
    return "?";
}

OpeningJudge::OpeningJudge(bool renju, const JudgeSettings& settings)
    : renju_(renju), settings_(settings), table_(16) {}

OpeningJudge::~OpeningJudge() = default;

namespace {

// Stops at the first stone that is off the board, illegal or completes a five, since the game
// would be over before the brains start. The board keeps the stones played up to then.
bool PlayOut(Board& board, const Opening& opening) {
    for (const auto& [x, y] : opening) {
        if (!OnBoard(x, y)) {
            return false;
        }
        const int cell = CellIndex(x, y);
        const Color mover = board.SideToMove();
        if (!board.IsLegal(cell, mover) || (board.Flags(cell, mover) & kFlagFive)) {
            return false;
        }
        board.Play(cell);
    }
    return true;
}

}  // namespace

bool OpeningJudge::Playable(const Opening& opening, bool renju) {
    auto board = std::make_unique<Board>();
    board->SetRenju(renju);
    return PlayOut(*board, opening);
}

Judgement OpeningJudge::Judge(const Opening& opening) {
    Judgement judgement;
    // Fresh searchers and an empty table: the verdict is the opening's alone.
    auto board = std::make_unique<Board>();
    board->SetRenju(renju_);
    // The judgement goes back as constructed, so its initial verdict is what an unplayable opening
    // gets.
    if (!PlayOut(*board, opening)) {
        return judgement;
    }

    auto threats = std::make_unique<ThreatSearch>(*board);
    threats->SetNodeLimits(settings_.vcfNodes, settings_.vctNodes);
    const auto forcedWin = [&]() {
        // Vct runs only when Vcf has found nothing.
        return threats->Vcf(settings_.vcfDepth) ||
               threats->Vct(settings_.vctDepth, settings_.vcfDepth);
    };
    const Color mover = board->SideToMove();
    if (board->FindFive(mover) != kNoMove || forcedWin()) {
        judgement.verdict = Verdict::kMoverWins;
        return judgement;
    }
    // The turn is handed over so that the same tests can be asked for the other side. The result
    // is stored first, so the real mover is restored whichever way it turns out.
    board->SetSideToMove(Opponent(mover));
    const bool otherWins = board->FindFive(Opponent(mover)) != kNoMove || forcedWin();
    board->SetSideToMove(mover);
    if (otherWins) {
        judgement.verdict = Verdict::kOtherWins;
        return judgement;
    }

    SearchLimits limits;
    limits.maxDepth = settings_.searchDepth;
    limits.maxNodes = settings_.searchNodes;
    limits.timeMs = 0;
    limits.vcfDepth = settings_.vcfDepth;
    limits.vcfNodes = settings_.vcfNodes;
    limits.vctDepth = settings_.vctDepth;
    limits.vctNodes = settings_.vctNodes;
    limits.opponentVcfDepth = 0;
    limits.noise = 0;
    limits.blunderPercent = 0;
    // Entries left from an earlier opening could shift the score, and the verdict would then
    // depend on which openings this judge had seen before.
    table_.Clear();
    threats->ClearCaches();
    threats->ResetCounters();
    auto searcher = std::make_unique<Searcher>(*board, table_, *threats);
    std::mt19937_64 rng(1);  // unused without noise; Think wants one
    const SearchResult result = searcher->Think(limits, rng);
    judgement.score = result.score;
    // Both ends are included: with a balance of 100, scores of 100 and -100 pass and -101 does
    // not.
    const bool balanced = result.score <= settings_.balance && result.score >= -settings_.balance;
    judgement.verdict = balanced ? Verdict::kKept : Verdict::kUnbalanced;
    // The play-out adds stones to the board, so it must come last. A quick win replaces the
    // verdict but keeps the score.
    if (balanced && PlayoutWon(*board, *searcher, judgement.playoutMoves)) {
        judgement.verdict = Verdict::kQuickWin;
    }
    return judgement;
}

// The searcher moves for both colours, and a five by either counts. If the ninth stone makes it,
// played is 9; reaching the move cap or a full board gives false.
bool OpeningJudge::PlayoutWon(Board& board, Searcher& searcher, int& played) {
    SearchLimits limits;
    limits.maxDepth = settings_.playoutDepth;
    limits.maxNodes = settings_.playoutNodes;
    limits.timeMs = 0;
    limits.vcfDepth = 12;
    limits.vcfNodes = 20000;
    limits.vctDepth = 3;
    limits.vctNodes = 20000;
    limits.opponentVcfDepth = 8;
    limits.branching = 12;
    // A fixed seed, so random choices repeat from call to call.
    std::mt19937_64 rng(1);
    played = 0;
    while (played < settings_.playoutMoves && board.MoveCount() < kBoardCells) {
        const Color mover = board.SideToMove();
        const int move = searcher.Think(limits, rng).move;
        // Without a legal move the play-out ends undecided, not as a win.
        if (!board.IsLegal(move, mover)) {
            return false;
        }
        // Read before Play, while the cell is still empty, as in PlayOut.
        const bool five = (board.Flags(move, mover) & kFlagFive) != 0;
        board.Play(move);
        ++played;
        if (five) {
            return true;
        }
    }
    return false;
}

}  // namespace qipan::gomoku::match
