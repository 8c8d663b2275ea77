// One Gomoku engine: the position as told by the game (stones in the order
// played, Black first), the rule setting, the strength level and the
// searches. Plain object; the shared libraries and the brain hold one each.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "gomoku/core/Board.h"
#include "gomoku/core/LimitSettings.h"
#include "gomoku/core/Search.h"
#include "gomoku/core/ThreatSearch.h"
#include "gomoku/core/TranspositionTable.h"

namespace qipan::gomoku {

class Engine {
public:
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 8;
    static constexpr std::size_t kDefaultHashMegabytes = 16;

    explicit Engine(std::size_t hashMegabytes = kDefaultHashMegabytes);

    // Engine point encoding shared with the game: (x + 4) * 32 + (y + 4).
    static int Encode(int x, int y) { return (x + 4) * 32 + (y + 4); }
    // Decodes a value; false when it names no board point.
    static bool Decode(int value, int& x, int& y);
    // The search settings behind a level (1..8; others are clamped) under
    // the freestyle or the renju rule.
    static SearchLimits LevelLimits(int level, bool renju = false);

    // Game set-up.
    void Init();
    bool Start(int size);
    void ReStart();
    bool SetLevel(int level);
    int Level() const { return level_; }
    void SetForbidden(bool on);
    bool Forbidden() const { return board_.Renju(); }
    void SetLevelMode(bool on) { levelMode_ = on; }
    bool LevelMode() const { return levelMode_; }
    bool SetPlayerColor(int color);
    int PlayerColor() const { return playerColor_; }
    // Caps the time of one move in milliseconds (> 0); false otherwise.
    bool SetThinkMaxTime(int ms);
    // The cap SetThinkMaxTime set (0: none).
    int ThinkMaxTime() const { return thinkMaxMs_; }

    // Play.
    bool Turn(int x, int y);
    bool TurnUndo();
    Color SideToMove() const { return board_.SideToMove(); }
    // Best move for the side to move, encoded; -1 only on a full board.
    // `forComputer` uses the level's strength; a hint searches without the
    // weak levels' randomness.
    int GetBest(bool forComputer);

    // Black's forbidden points of the position (rule on), increasing cell
    // index y * 15 + x, encoded.
    int ForbiddenCount();
    int ForbiddenPos(int index);

    // Forced-win solver for the side to move: the line's length (0: none
    // found) and its moves, encoded; winner's moves at even steps.
    int RoadStep();
    int LevelBest(int step);
    // Same solver for C++ callers: board points (x, y) of the line.
    std::vector<std::pair<int, int>> SolveLine();

    // Counters and text of the last search.
    const char* Log() const { return log_.c_str(); }
    int64_t VcfNodes() const { return last_.vcfNodes; }
    int64_t VctNodes() const { return last_.vctNodes; }
    int RootCandidates() const { return last_.rootCandidates; }
    int64_t Searched() const { return last_.nodes; }
    const SearchResult& LastResult() const { return last_; }

    // Tools and tests.
    void SetLimitsOverride(std::optional<SearchLimits> limits) { override_ = limits; }
    // Adjustments applied on top of the level's (or the override's) settings.
    void SetLimitSettings(std::vector<LimitSetting> settings) { settings_ = std::move(settings); }
    // What the computer's next move searches with, before the time cap.
    SearchLimits ComputerLimits() const { return LimitsFor(level_); }
    // Without time caps: results depend only on depth and node limits.
    void SetDeterministic(bool on) { deterministic_ = on; }
    void SetSeed(uint64_t seed) { rng_.seed(seed); }
    // The table's size, also the most a level's own size may take (a level
    // asking for more gets this).
    void SetHashMegabytes(std::size_t megabytes);
    std::size_t TableBytes() const { return table_.SizeBytes(); }
    void ClearHash() { table_.Clear(); }
    void SetSolverBudget(int64_t nodes) { solverBudget_ = nodes; }
    Board& Position() { return board_; }

private:
    // A level's settings under the rule in force, or the override, with the
    // adjustments applied.
    SearchLimits LimitsFor(int level) const;
    void ComputeSolution();
    void ComputeForbidden();

    Board board_;
    TranspositionTable table_;
    ThreatSearch threats_;
    Searcher searcher_;
    std::mt19937_64 rng_{0x51A7E5EEDull};
    int level_ = 4;
    int playerColor_ = kBlack;
    int thinkMaxMs_ = 0;
    bool levelMode_ = false;
    bool deterministic_ = false;
    std::optional<SearchLimits> override_;
    std::vector<LimitSetting> settings_;
    std::size_t hashMegabytes_ = kDefaultHashMegabytes;
    std::size_t hashCap_ = TranspositionTable::kMaxMegabytes;
    std::size_t tableMegabytes_ = kDefaultHashMegabytes;
    int64_t solverBudget_ = 2000000;
    SearchResult last_;
    std::string log_;

    // Caches keyed by the position they were computed for.
    uint64_t forbiddenKey_ = 0;
    int forbiddenMoves_ = -1;
    std::vector<int> forbidden_;
    uint64_t solutionKey_ = 0;
    int solutionMoves_ = -1;
    std::vector<int> solution_;
};

}  // namespace qipan::gomoku
