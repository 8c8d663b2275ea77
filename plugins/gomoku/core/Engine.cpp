#include "gomoku/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace qipan::gomoku {
namespace {

// Mixed into the hash table's keys while the forbidden-move rule is on.
constexpr uint64_t kRenjuKeySalt = 0x9E3779B97F4A7C15ULL;

// Strength ladder. Low levels search shallowly with random spread and the
// odd casual move; high levels add threat searches and longer thinking.
SearchLimits MakeLimits(int depth, int timeMs, int vcfDepth, int64_t vcfNodes, int vctDepth,
                        int64_t vctNodes, int opponentVcf, int noise, int blunder, int branching) {
    SearchLimits limits;
    limits.maxDepth = depth;
    limits.timeMs = timeMs;
    limits.vcfDepth = vcfDepth;
    limits.vcfNodes = vcfNodes;
    limits.vctDepth = vctDepth;
    limits.vctNodes = vctNodes;
    limits.opponentVcfDepth = opponentVcf;
    limits.noise = noise;
    limits.blunderPercent = blunder;
    limits.branching = branching;
    return limits;
}

// The level's chosen move must also leave the opponent no forced win by
// threes (checked with what is left of the move's time).
SearchLimits CheckingOpponentVct(SearchLimits limits, int depth, int64_t nodes) {
    limits.opponentVctDepth = depth;
    limits.opponentVctNodes = nodes;
    return limits;
}

// Leaves where the side to move has a four try a short VCF first.
SearchLimits WithLeafVcf(SearchLimits limits, int depth, int64_t nodes) {
    limits.leafVcfDepth = depth;
    limits.leafVcfNodes = nodes;
    return limits;
}

}  // namespace

Engine::Engine(std::size_t hashMegabytes)
    : table_(hashMegabytes),
      threats_(board_),
      searcher_(board_, table_, threats_),
      hashMegabytes_(hashMegabytes),
      tableMegabytes_(hashMegabytes) {
    log_ = "no search yet";
}

void Engine::SetHashMegabytes(std::size_t megabytes) {
    hashMegabytes_ = hashCap_ = megabytes;
    tableMegabytes_ = megabytes;
    table_.Resize(megabytes);
}

bool Engine::Decode(int value, int& x, int& y) {
    if (value < 0) {
        return false;
    }
    x = (value >> 5) - 4;
    y = (value & 31) - 4;
    return OnBoard(x, y);
}

SearchLimits Engine::LevelLimits(int level, bool renju) {
    // The rules weigh the same searches differently: under renju White's
    // attacks on Black's forbidden points make the sixth ply worth much more
    // and the plies after it little, so the middle levels are set apart by
    // their beams instead.
    switch (std::clamp(level, kMinLevel, kMaxLevel)) {
        case 1:
            return MakeLimits(1, 200, 0, 0, 0, 0, 0, 500, 40, 12);
        case 2:
            return MakeLimits(2, 200, 4, 2000, 0, 0, 0, 80, 10, 12);
        // Level 3 looks 3 plies deep on a narrow beam and plays the odd casual
        // move: with more it comes too close to level 4.
        case 3:
            return MakeLimits(3, 250, 6, 5000, 0, 0, 0, 50, 4, renju ? 8 : 10);
        // Level 4 in freestyle checks its move against the opponent's wins by
        // threes and looks for its own (at 4 plies it otherwise falls to level
        // 3's early attacks); under renju it keeps 8 candidates per node and
        // checks only the opponent's fours.
        case 4:
            return renju ? MakeLimits(4, 250, 10, 20000, 0, 0, 6, 0, 0, 8)
                         : CheckingOpponentVct(MakeLimits(4, 250, 10, 20000, 3, 20000, 6, 0, 0, 14),
                                               5, 20000);
        // Level 5: 5 plies, under renju on a beam of 6, half-way between 4 and 6.
        case 5:
            return MakeLimits(5, 300, 12, 30000, 0, 0, 8, 0, 0, renju ? 6 : 12);
        // Level 6: 6 plies, under renju on a beam of 8.
        case 6:
            return CheckingOpponentVct(
                MakeLimits(6, 700, 16, 60000, 3, 40000, 12, 0, 0, renju ? 8 : 16), 3, 10000);
        // Level 7 reaches 8 plies on a narrow beam (12 candidates per node);
        case 7:
            return MakeLimits(8, 1200, 20, 100000, 3, 60000, 16, 0, 0, 12);
        // level 8 searches 28 per node as deep as its time allows, with short
        // VCFs at the leaves; held to 300 ms or less a move it searches 12 per
        // node (at 0.2 s a move the beam of 12 is the stronger, at 1 s the
        // beam of 28).
        default: {
            SearchLimits limits = WithLeafVcf(
                CheckingOpponentVct(MakeLimits(24, 1900, 30, 300000, 5, 200000, 20, 0, 0, 28), 5,
                                    30000),
                10, 200);
            limits.shortTimeMs = 300;
            limits.shortBranching = 12;
            // The history of earlier moves' searches fades to a quarter.
            limits.historyShift = 2;
            // Near the leaves of quiet nodes at most 6 quiet moves a ply left,
            // and the two moves that last cut off at a ply tried early.
            limits.lateMovePrune = 6;
            limits.killers = 1;
            return limits;
        }
    }
}

void Engine::Init() {
    board_.Reset();
    table_.NewSearch();
    forbiddenMoves_ = solutionMoves_ = -1;
}

bool Engine::Start(int size) {
    if (size != kBoardSize) {
        return false;
    }
    board_.Reset();
    forbiddenMoves_ = solutionMoves_ = -1;
    return true;
}

void Engine::ReStart() {
    board_.Reset();
    forbiddenMoves_ = solutionMoves_ = -1;
}

bool Engine::SetLevel(int level) {
    if (level < kMinLevel || level > kMaxLevel) {
        return false;
    }
    level_ = level;
    return true;
}

void Engine::SetForbidden(bool on) {
    if (on != board_.Renju()) {
        // Stored results were found under the other rule: the table's keys
        // take the rule's salt (clearing its 16 MB would first touch every
        // page, on the thread that switches the rule).
        table_.SetKeySalt(on ? kRenjuKeySalt : 0);
        threats_.ClearCaches();
    }
    board_.SetRenju(on);
    forbiddenMoves_ = solutionMoves_ = -1;
}

bool Engine::SetPlayerColor(int color) {
    if (color != kBlack && color != kWhite) {
        return false;
    }
    playerColor_ = color;
    return true;
}

bool Engine::SetThinkMaxTime(int ms) {
    if (ms <= 0) {
        return false;
    }
    thinkMaxMs_ = ms;
    return true;
}

bool Engine::Turn(int x, int y) {
    if (!OnBoard(x, y)) {
        return false;
    }
    return board_.Play(CellIndex(x, y));
}

bool Engine::TurnUndo() {
    if (board_.MoveCount() == 0) {
        return false;
    }
    board_.Undo();
    return true;
}

SearchLimits Engine::LimitsFor(int level) const {
    SearchLimits limits = override_ ? *override_ : LevelLimits(level, board_.Renju());
    ApplyLimitSettings(settings_, limits);
    return limits;
}

int Engine::GetBest(bool forComputer) {
    SearchLimits limits = LimitsFor(forComputer ? level_ : std::max(level_, 5));
    if (!forComputer || levelMode_) {
        limits.noise = 0;
        limits.blunderPercent = 0;
    }
    if (levelMode_) {
        limits.opponentVcfDepth = std::max(limits.opponentVcfDepth, 12);
    }
    if (thinkMaxMs_ > 0) {
        limits.timeMs = limits.timeMs > 0 ? std::min(limits.timeMs, thinkMaxMs_) : thinkMaxMs_;
    }
    if (deterministic_) {
        limits.timeMs = 0;
    }
    // A level may search with a bigger table than the engine's own; the
    // table is resized (and cleared) only when the wanted size changes.
    const std::size_t wantedMegabytes = limits.hashMegabytes > 0
                                            ? std::min<std::size_t>(limits.hashMegabytes, hashCap_)
                                            : hashMegabytes_;
    if (wantedMegabytes != tableMegabytes_) {
        table_.Resize(wantedMegabytes);
        tableMegabytes_ = wantedMegabytes;
    }

    const auto start = std::chrono::steady_clock::now();
    last_ = searcher_.Think(limits, rng_);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();

    char text[256];
    if (last_.move == kNoMove) {
        std::snprintf(text, sizeof text, "no empty point left");
    } else {
        std::snprintf(
            text, sizeof text,
            "level=%d move=%d,%d source=%s score=%d depth=%d nodes=%lld vcf=%lld vct=%lld "
            "candidates=%d time=%lldms",
            forComputer ? level_ : std::max(level_, 5), CellX(last_.move), CellY(last_.move),
            last_.source, last_.score, last_.depth, static_cast<long long>(last_.nodes),
            static_cast<long long>(last_.vcfNodes), static_cast<long long>(last_.vctNodes),
            last_.rootCandidates, static_cast<long long>(elapsed));
    }
    log_ = text;
    if (last_.move == kNoMove) {
        return -1;
    }
    return Encode(CellX(last_.move), CellY(last_.move));
}

void Engine::ComputeForbidden() {
    if (forbiddenMoves_ == board_.MoveCount() && forbiddenKey_ == board_.Key()) {
        return;
    }
    forbidden_.clear();
    if (board_.Renju()) {
        for (int y = 0; y < kBoardSize; ++y) {
            for (int x = 0; x < kBoardSize; ++x) {
                if (board_.IsForbidden(CellIndex(x, y))) {
                    forbidden_.push_back(Encode(x, y));
                }
            }
        }
    }
    forbiddenKey_ = board_.Key();
    forbiddenMoves_ = board_.MoveCount();
}

int Engine::ForbiddenCount() {
    ComputeForbidden();
    return static_cast<int>(forbidden_.size());
}

int Engine::ForbiddenPos(int index) {
    ComputeForbidden();
    if (index < 0 || index >= static_cast<int>(forbidden_.size())) {
        return -1;
    }
    return forbidden_[static_cast<std::size_t>(index)];
}

void Engine::ComputeSolution() {
    if (solutionMoves_ == board_.MoveCount() && solutionKey_ == board_.Key()) {
        return;
    }
    solution_.clear();
    solutionKey_ = board_.Key();
    solutionMoves_ = board_.MoveCount();
    const Color s = board_.SideToMove();
    if (board_.MoveCount() >= kBoardCells || board_.FlagCount(kFlagFive, Opponent(s)) >= 2) {
        return;
    }

    threats_.ResetCounters();
    bool found = false;
    // Shortest line first: deepen one own four (or threat) at a time.
    threats_.SetNodeLimits(solverBudget_ / 4, solverBudget_);
    for (int depth = 1; depth <= 40 && !found; ++depth) {
        found = threats_.Vcf(depth);
        if (!found && threats_.Aborted()) {
            break;
        }
    }
    for (int depth = 1; depth <= 6 && !found; ++depth) {
        found = threats_.Vct(depth, 16);
        if (!found && threats_.Aborted()) {
            break;
        }
    }
    if (!found) {
        return;
    }
    for (int i = 0; i < threats_.LineLength(); ++i) {
        const int cell = threats_.LineMove(i);
        solution_.push_back(Encode(CellX(cell), CellY(cell)));
    }
}

int Engine::RoadStep() {
    ComputeSolution();
    return static_cast<int>(solution_.size());
}

int Engine::LevelBest(int step) {
    ComputeSolution();
    if (step < 0 || step >= static_cast<int>(solution_.size())) {
        return -1;
    }
    return solution_[static_cast<std::size_t>(step)];
}

std::vector<std::pair<int, int>> Engine::SolveLine() {
    ComputeSolution();
    std::vector<std::pair<int, int>> line;
    for (const int value : solution_) {
        int x, y;
        if (Decode(value, x, y)) {
            line.emplace_back(x, y);
        }
    }
    return line;
}

}  // namespace qipan::gomoku
