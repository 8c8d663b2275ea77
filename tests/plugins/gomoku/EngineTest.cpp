// The engine as the game drives it: set-up, turns, undo, moves, forbidden
// lists, the solver, and robustness against any argument.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

#include "TestPositions.h"
#include "gomoku/core/Engine.h"

namespace qipan::gomoku {
namespace {

using testing::HasFive;

// Cheap, deterministic search settings for tests.
SearchLimits QuickLimits(int depth) {
    SearchLimits limits = Engine::LevelLimits(3);
    limits.maxDepth = depth;
    limits.maxNodes = 4000;
    limits.timeMs = 0;
    limits.vcfNodes = 2000;
    limits.vctDepth = 0;
    limits.noise = 0;
    limits.blunderPercent = 0;
    return limits;
}

std::unique_ptr<Engine> NewEngine(bool renju) {
    auto engine = std::make_unique<Engine>(4);
    engine->SetDeterministic(true);
    engine->SetForbidden(renju);
    engine->Init();
    engine->Start(15);
    return engine;
}

// Everything the search and the rules read, for exact state comparisons.
struct Snapshot {
    uint64_t key;
    Color side;
    int moves;
    int evalSums[2];
    int counts[2][kFlagKinds];
    std::vector<int> cells;
    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << "moves " << s.moves << " side " << int(s.side) << " evaluation " << s.evalSums[0] << "/"
        << s.evalSums[1];
}

Snapshot Take(const Board& board) {
    Snapshot s{board.Key(), board.SideToMove(), board.MoveCount(), {}, {}, {}};
    for (int c = 0; c < 2; ++c) {
        const Color color = c == 0 ? kBlack : kWhite;
        s.evalSums[c] = board.EvalSum(color);
        for (int bit = 0; bit < kFlagKinds; ++bit) {
            s.counts[c][bit] = board.FlagCount(static_cast<CellFlag>(1 << bit), color);
        }
    }
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const int cell = CellIndex(x, y);
            s.cells.push_back(board.At(cell));
            s.cells.push_back(board.Flags(cell, kBlack) | board.Flags(cell, kWhite) << 8);
            s.cells.push_back(board.Value(cell, kBlack) * 65536 + board.Value(cell, kWhite));
            s.cells.push_back(board.Near(cell));
            if (board.At(cell) != kEmpty) {
                continue;  // shapes are kept for empty cells only
            }
            for (int d = 0; d < 4; ++d) {
                s.cells.push_back(board.Pat(cell, d, kBlack) * 16 + board.Pat(cell, d, kWhite));
            }
        }
    }
    return s;
}

TEST(Engine, EmptyBoardAnswersTheCentre) {
    auto engine = NewEngine(false);
    EXPECT_EQ(engine->GetBest(true), Engine::Encode(7, 7));
    EXPECT_EQ(engine->GetBest(false), (7 + 4) * 32 + (7 + 4));
}

TEST(Engine, EncodingRoundTrips) {
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            int dx, dy;
            ASSERT_TRUE(Engine::Decode(Engine::Encode(x, y), dx, dy));
            EXPECT_EQ(dx, x);
            EXPECT_EQ(dy, y);
        }
    }
    int x, y;
    EXPECT_FALSE(Engine::Decode(-1, x, y));
    EXPECT_FALSE(Engine::Decode(Engine::Encode(15, 3), x, y));
}

TEST(Engine, SideToMoveFollowsTurnsAndRefusals) {
    auto engine = NewEngine(false);
    EXPECT_EQ(engine->SideToMove(), kBlack);
    EXPECT_TRUE(engine->Turn(7, 7));
    EXPECT_EQ(engine->SideToMove(), kWhite);
    const Snapshot before = Take(engine->Position());
    EXPECT_FALSE(engine->Turn(7, 7));   // occupied
    EXPECT_FALSE(engine->Turn(-1, 3));  // off the board
    EXPECT_FALSE(engine->Turn(3, 15));
    EXPECT_EQ(Take(engine->Position()), before);
    EXPECT_TRUE(engine->Turn(8, 8));
    EXPECT_EQ(engine->SideToMove(), kBlack);
    EXPECT_TRUE(engine->TurnUndo());
    EXPECT_EQ(engine->SideToMove(), kWhite);
    EXPECT_TRUE(engine->TurnUndo());
    EXPECT_FALSE(engine->TurnUndo());  // empty history: nothing happens
    EXPECT_EQ(engine->SideToMove(), kBlack);
    EXPECT_EQ(engine->Position().MoveCount(), 0);
}

// Undoing moves restores exactly the state that a fresh board reaches by
// playing only the remaining moves.
TEST(Engine, UndoRestoresTheExactState) {
    for (const bool renju : {false, true}) {
        std::mt19937 rng(renju ? 7 : 11);
        Board board;
        board.SetRenju(renju);
        std::vector<int> played;
        while (played.size() < 60) {
            const int cell = CellIndex(static_cast<int>(rng() % 15), static_cast<int>(rng() % 15));
            if (board.Play(cell)) {
                played.push_back(cell);
            }
        }
        for (int keep : {45, 30, 1, 0}) {
            while (board.MoveCount() > keep) {
                board.Undo();
            }
            Board fresh;
            fresh.SetRenju(renju);
            for (int i = 0; i < keep; ++i) {
                fresh.Play(played[static_cast<std::size_t>(i)]);
            }
            EXPECT_EQ(Take(board), Take(fresh)) << "renju " << renju << " keep " << keep;
        }
    }
}

// Moves placed before a rule switch are undone by recomputing their lines,
// later ones from the undo log; both must give the state a fresh board with
// the new rule reaches.
TEST(Engine, UndoAcrossARuleSwitchRestoresTheExactState) {
    for (const bool renjuFirst : {false, true}) {
        std::mt19937 rng(renjuFirst ? 3 : 5);
        Board board;
        board.SetRenju(renjuFirst);
        std::vector<int> played;
        while (played.size() < 50) {
            if (played.size() == 30) {
                board.SetRenju(!renjuFirst);
            }
            const int cell = CellIndex(static_cast<int>(rng() % 15), static_cast<int>(rng() % 15));
            if (board.Play(cell)) {
                played.push_back(cell);
            }
        }
        for (int keep : {40, 30, 20, 35, 10, 0}) {
            while (board.MoveCount() > keep) {
                board.Undo();
            }
            // Replay up to `keep` when the previous step went below it.
            while (board.MoveCount() < keep) {
                board.Play(played[static_cast<std::size_t>(board.MoveCount())]);
            }
            Board fresh;
            fresh.SetRenju(!renjuFirst);
            for (int i = 0; i < keep; ++i) {
                fresh.Play(played[static_cast<std::size_t>(i)]);
            }
            EXPECT_EQ(Take(board), Take(fresh)) << "renju first " << renjuFirst << " keep " << keep;
        }
    }
}

// Random play with undos in a crowded centre (fours, fives and forbidden
// shapes come up often): after every step the incremental state must equal
// what a full recomputation of the same stones gives, the near-cell rows
// must match the stones, and FindFive must name the first five cell.
struct IncrementalCase {
    bool renju;
    int switchAt;  // step at which the rule flips; -1 never
    unsigned seed;
};

void PrintTo(const IncrementalCase& c, std::ostream* os) {
    *os << (c.renju ? "renju" : "freestyle") << ", rule switch at " << c.switchAt << ", seed "
        << c.seed;
}

class IncrementalState : public ::testing::TestWithParam<IncrementalCase> {};

TEST_P(IncrementalState, MatchesARecomputationThroughPlayAndUndo) {
    const IncrementalCase& param = GetParam();
    std::mt19937 rng(param.seed);
    Board board;
    board.SetRenju(param.renju);
    bool renju = param.renju;
    for (int step = 0; step < 400; ++step) {
        if (step == param.switchAt) {
            renju = !renju;
            board.SetRenju(renju);
        }
        if (board.MoveCount() > 0 && rng() % 10 < 3) {
            board.Undo();
        } else {
            const int cell =
                CellIndex(3 + static_cast<int>(rng() % 9), 3 + static_cast<int>(rng() % 9));
            if (!board.Play(cell)) {
                continue;
            }
        }
        for (int y = 0; y < kBoardSize; ++y) {
            unsigned expected = 0;
            for (int x = 0; x < kBoardSize; ++x) {
                if (board.At(CellIndex(x, y)) != kEmpty) {
                    continue;
                }
                bool near = false;
                for (int dy = -2; dy <= 2; ++dy) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        near |= OnBoard(x + dx, y + dy) &&
                                board.At(CellIndex(x + dx, y + dy)) != kEmpty;
                    }
                }
                if (near) {
                    expected |= 1u << x;
                }
            }
            ASSERT_EQ(board.NearRow(y), expected) << "step " << step << " row " << y;
        }
        for (const Color c : {kBlack, kWhite}) {
            int first = kNoMove;
            for (int cell = 0; cell < kCellCount && first == kNoMove; ++cell) {
                if (board.IsEmptyCell(cell) && (board.Flags(cell, c) & kFlagFive)) {
                    first = cell;
                }
            }
            ASSERT_EQ(board.FindFive(c), first) << "step " << step << " colour " << int(c);
        }
        Board rebuilt = board;
        rebuilt.SetRenju(!renju);
        rebuilt.SetRenju(renju);
        ASSERT_EQ(Take(board), Take(rebuilt)) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Board, IncrementalState,
                         ::testing::Values(IncrementalCase{false, -1, 1},
                                           IncrementalCase{true, -1, 2},
                                           IncrementalCase{false, 150, 3},
                                           IncrementalCase{true, 150, 4},
                                           IncrementalCase{true, -1, 5}));

// The evaluation set changes the static score's sums only: the per-cell
// ordering values and flags the move lists and threat searches read stay,
// and with the ordering values as the evaluation the sums are those cells'
// values added up.
TEST(Board, EvaluationSetLeavesTheOrderingValuesAlone) {
    for (const bool renju : {false, true}) {
        std::mt19937 rng(renju ? 21 : 22);
        Board board;
        board.SetRenju(renju);
        while (board.MoveCount() < 40) {
            board.Play(CellIndex(3 + static_cast<int>(rng() % 9), 3 + static_cast<int>(rng() % 9)));
        }
        const Snapshot fitted = Take(board);
        board.SetEvalSet(EvalSet::kOrdering);
        const Snapshot ordering = Take(board);
        EXPECT_EQ(fitted.cells, ordering.cells) << "renju " << renju;
        EXPECT_EQ(std::memcmp(fitted.counts, ordering.counts, sizeof fitted.counts), 0);
        for (const Color c : {kBlack, kWhite}) {
            int sum = 0;
            for (int cell = 0; cell < kCellCount; ++cell) {
                sum += board.IsEmptyCell(cell) ? board.Value(cell, c) : 0;
            }
            EXPECT_EQ(board.EvalSum(c), sum) << "renju " << renju << " colour " << int(c);
        }
        // Kept through play and undo like the fitted sums.
        board.Play(CellIndex(7, 2));
        board.Undo();
        EXPECT_EQ(Take(board), ordering);
        board.SetEvalSet(EvalSet::kFitted);
        EXPECT_EQ(Take(board), fitted);
    }
}

// Black to move; White would win by threes after all but four of Black's
// moves, and the shallow search picks one of those. With the check on, the
// move chosen leaves White no such win.
TEST(Engine, RootMovesLosingToAThreatWinAreSetAside) {
    for (const bool renju : {false, true}) {
        for (const int vctDepth : {0, 4}) {
            auto engine = NewEngine(renju);
            // The position was found under the ordering values as the static
            // score; the fitted evaluation may not misjudge it.
            engine->Position().SetEvalSet(EvalSet::kOrdering);
            SearchLimits limits = QuickLimits(1);
            limits.opponentVcfDepth = 8;
            limits.opponentVctDepth = vctDepth;
            limits.opponentVctNodes = 20000;
            engine->SetLimitsOverride(limits);
            for (const auto& [x, y] :
                 {std::pair{7, 10}, {6, 9}, {10, 5}, {4, 8}, {4, 7}, {6, 10}, {7, 5}, {5, 8}}) {
                ASSERT_TRUE(engine->Turn(x, y));
            }
            int x, y;
            ASSERT_TRUE(Engine::Decode(engine->GetBest(true), x, y)) << engine->Log();
            Board& board = engine->Position();
            ASSERT_TRUE(board.Play(CellIndex(x, y)));
            ThreatSearch threats(board);
            threats.SetNodeLimits(20000, 20000);
            EXPECT_EQ(threats.Vct(4, 8), vctDepth == 0)
                << "renju " << renju << ": " << engine->Log();
        }
    }
}

// White to move. Below the root the search keeps only its best candidates;
// among Black's answers to 8,7 the one that holds (7,10) ranks too low to be
// kept, and a narrowed search called the position a forced win for White.
// A loss counts only when the moves left out lose as well.
TEST(Engine, NarrowedSearchClaimsNoFalseWin) {
    auto engine = NewEngine(false);
    SearchLimits limits = Engine::LevelLimits(8);
    limits.maxDepth = 10;
    limits.timeMs = 0;
    limits.opponentVctDepth = 0;
    engine->SetLimitsOverride(limits);
    const std::pair<int, int> moves[] = {{7, 7},  {7, 6}, {6, 8}, {9, 5},  {10, 5}, {9, 9}, {10, 8},
                                         {10, 6}, {6, 6}, {8, 4}, {7, 3},  {6, 7},  {8, 5}, {8, 9},
                                         {10, 9}, {9, 7}, {9, 6}, {9, 10}, {7, 8}};
    for (const auto& [x, y] : moves) {
        ASSERT_TRUE(engine->Turn(x, y));
    }
    ASSERT_GE(engine->GetBest(true), 0);
    EXPECT_EQ(engine->LastResult().depth, 10) << engine->Log();
    EXPECT_LT(engine->LastResult().score, kWinThreshold) << engine->Log();
}

TEST(Engine, RuleSwitchKeepsPositionAndRecomputesShapes) {
    Board board;
    for (const auto& [x, y] : {std::pair{7, 7}, {8, 8}, {6, 7}, {9, 9}, {5, 7}, {10, 10}}) {
        board.Play(CellIndex(x, y));
    }
    const Snapshot freestyle = Take(board);
    board.SetRenju(true);
    board.SetRenju(false);
    EXPECT_EQ(Take(board), freestyle);
}

TEST(Engine, TakesFiveAndBlocksFive) {
    auto engine = NewEngine(false);
    engine->SetLimitsOverride(QuickLimits(2));
    // Black has an open four on row 7 and is to move: it makes five.
    for (const auto& [x, y] :
         {std::pair{3, 7}, {3, 9}, {4, 7}, {4, 9}, {5, 7}, {5, 9}, {6, 7}, {12, 12}}) {
        ASSERT_TRUE(engine->Turn(x, y));
    }
    const int five = engine->GetBest(true);
    EXPECT_TRUE(five == Engine::Encode(7, 7) || five == Engine::Encode(2, 7)) << engine->Log();

    // White to move with its own open three must still block Black's four.
    engine->Init();
    engine->Start(15);
    for (const auto& [x, y] :
         {std::pair{3, 7}, {2, 7}, {4, 7}, {3, 9}, {5, 7}, {4, 9}, {12, 12}, {5, 9}, {6, 7}}) {
        ASSERT_TRUE(engine->Turn(x, y));
    }
    EXPECT_EQ(engine->GetBest(true), Engine::Encode(7, 7)) << engine->Log();
}

TEST(Engine, ForbiddenListInIncreasingCellOrder) {
    auto engine = NewEngine(true);
    // Two double-three points for Black: (7, 7) and (12, 10).
    for (const auto& [x, y] : {std::pair{5, 7},
                               {0, 0},
                               {6, 7},
                               {0, 2},
                               {7, 5},
                               {0, 4},
                               {7, 6},
                               {0, 6},
                               {10, 10},
                               {0, 8},
                               {11, 10},
                               {0, 10},
                               {12, 8},
                               {0, 12},
                               {12, 9},
                               {14, 0}}) {
        ASSERT_TRUE(engine->Turn(x, y));
    }
    const int count = engine->ForbiddenCount();
    ASSERT_GE(count, 2);
    std::vector<int> cells;
    for (int i = 0; i < count; ++i) {
        int x, y;
        ASSERT_TRUE(Engine::Decode(engine->ForbiddenPos(i), x, y));
        EXPECT_TRUE(engine->Position().IsForbidden(CellIndex(x, y)));
        cells.push_back(y * 15 + x);
    }
    EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end()));
    EXPECT_NE(std::find(cells.begin(), cells.end(), 7 * 15 + 7), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), 10 * 15 + 12), cells.end());
    EXPECT_EQ(engine->ForbiddenPos(-1), -1);
    EXPECT_EQ(engine->ForbiddenPos(count), -1);
    // Listed whoever is to move.
    ASSERT_TRUE(engine->Turn(14, 14));
    EXPECT_GE(engine->ForbiddenCount(), 2);
    engine->SetForbidden(false);
    EXPECT_EQ(engine->ForbiddenCount(), 0);
    EXPECT_EQ(engine->ForbiddenPos(0), -1);
}

TEST(Engine, BlackNeverPlaysAForbiddenPoint) {
    auto engine = NewEngine(true);
    engine->SetLimitsOverride(QuickLimits(2));
    // (7, 7) is Black's double three, also the natural attacking point.
    for (const auto& [x, y] :
         {std::pair{5, 7}, {0, 0}, {6, 7}, {0, 2}, {7, 5}, {0, 4}, {7, 6}, {0, 6}}) {
        ASSERT_TRUE(engine->Turn(x, y));
    }
    ASSERT_TRUE(engine->Position().IsForbidden(CellIndex(7, 7)));
    int x, y;
    ASSERT_TRUE(Engine::Decode(engine->GetBest(true), x, y));
    EXPECT_FALSE(x == 7 && y == 7);
    EXPECT_FALSE(engine->Position().IsForbidden(CellIndex(x, y)));
}

// Random games: at every position, both rule settings, GetBest names an
// empty board point, never a forbidden one for Black while another exists.
TEST(Engine, GetBestIsAlwaysLegalInRandomPlay) {
    int checked = 0;
    for (const bool renju : {false, true}) {
        auto engine = NewEngine(renju);
        std::mt19937 rng(renju ? 1234 : 4321);
        for (int game = 0; game < 6; ++game) {
            engine->Init();
            engine->Start(15);
            while (engine->Position().MoveCount() < kBoardCells) {
                engine->SetLimitsOverride(QuickLimits(1 + static_cast<int>(rng() % 2)));
                const int value = engine->GetBest(rng() % 2 == 0);
                int x, y;
                ASSERT_TRUE(Engine::Decode(value, x, y)) << engine->Log();
                Board& board = engine->Position();
                const int cell = CellIndex(x, y);
                ASSERT_EQ(board.At(cell), kEmpty);
                if (renju && board.SideToMove() == kBlack && board.IsForbidden(cell)) {
                    bool otherExists = false;
                    for (int i = 0; i < kBoardSize * kBoardSize && !otherExists; ++i) {
                        const int c = CellIndex(i % kBoardSize, i / kBoardSize);
                        otherExists = board.At(c) == kEmpty && !board.IsForbidden(c);
                    }
                    ASSERT_FALSE(otherExists) << "forbidden move at " << x << "," << y;
                }
                ++checked;
                // Mostly random moves so that odd shapes appear; sometimes the engine's.
                if (rng() % 4 == 0) {
                    ASSERT_TRUE(engine->Turn(x, y));
                } else {
                    while (
                        !engine->Turn(static_cast<int>(rng() % 15), static_cast<int>(rng() % 15))) {
                    }
                }
            }
            EXPECT_EQ(engine->GetBest(true), -1);
        }
    }
    EXPECT_GT(checked, 2000);
}

TEST(Engine, SolverGivesTheWinningLine) {
    auto engine = NewEngine(false);
    // Black: vertical three blocked above and a horizontal two: (10, 8) is a
    // four-three.
    for (const auto& [x, y] : {std::pair{10, 5},
                               {10, 4},
                               {10, 6},
                               {0, 0},
                               {10, 7},
                               {14, 14},
                               {8, 8},
                               {0, 14},
                               {9, 8},
                               {14, 0}}) {
        ASSERT_TRUE(engine->Turn(x, y));
    }
    const int steps = engine->RoadStep();
    ASSERT_GT(steps, 0);
    ASSERT_EQ(steps % 2, 1);
    EXPECT_EQ(engine->LevelBest(0), Engine::Encode(10, 8));
    EXPECT_EQ(engine->LevelBest(-1), -1);
    EXPECT_EQ(engine->LevelBest(steps), -1);
    const auto line = engine->SolveLine();
    ASSERT_EQ(static_cast<int>(line.size()), steps);
    for (const auto& [x, y] : line) {
        ASSERT_TRUE(engine->Turn(x, y));
    }
    EXPECT_TRUE(HasFive(engine->Position(), kBlack));
}

TEST(Engine, SolverFindsNothingOnAQuietBoard) {
    auto engine = NewEngine(true);
    ASSERT_TRUE(engine->Turn(7, 7));
    ASSERT_TRUE(engine->Turn(8, 8));
    EXPECT_EQ(engine->RoadStep(), 0);
    EXPECT_EQ(engine->LevelBest(0), -1);
}

TEST(Engine, ArgumentsOutOfRangeChangeNothing) {
    auto engine = NewEngine(false);
    ASSERT_TRUE(engine->SetLevel(3));
    EXPECT_FALSE(engine->SetLevel(0));
    EXPECT_FALSE(engine->SetLevel(9));
    EXPECT_FALSE(engine->SetLevel(-2147483647 - 1));
    EXPECT_EQ(engine->Level(), 3);
    EXPECT_FALSE(engine->SetPlayerColor(3));
    EXPECT_FALSE(engine->SetThinkMaxTime(0));
    ASSERT_TRUE(engine->Turn(1, 1));
    EXPECT_FALSE(engine->Start(14));
    EXPECT_EQ(engine->Position().MoveCount(), 1);
    EXPECT_TRUE(engine->Start(15));
    EXPECT_EQ(engine->Position().MoveCount(), 0);
}

// A search may ask for its own table size; the engine's set size is both
// the default and the most it may take.
TEST(Engine, SearchTableSizeFollowsTheLimitsWithinTheEngineCap) {
    constexpr std::size_t kMegabyte = 1024 * 1024;
    const struct {
        int wanted;          // SearchLimits::hashMegabytes
        int engineSet;       // SetHashMegabytes before the search; 0: not called
        std::size_t expect;  // table size after the search, MB
    } cases[] = {{0, 0, 4}, {8, 0, 8}, {8, 2, 2}, {0, 2, 2}, {2, 8, 2}};
    for (const auto& c : cases) {
        auto engine = NewEngine(false);
        if (c.engineSet > 0) {
            engine->SetHashMegabytes(static_cast<std::size_t>(c.engineSet));
        }
        SearchLimits limits = QuickLimits(1);
        limits.hashMegabytes = c.wanted;
        engine->SetLimitsOverride(limits);
        ASSERT_TRUE(engine->Turn(7, 7));
        ASSERT_GE(engine->GetBest(true), 0);
        EXPECT_EQ(engine->TableBytes(), c.expect * kMegabyte)
            << c.wanted << " within " << c.engineSet;
        // Back to the engine's own size when the limits stop asking.
        engine->SetLimitsOverride(QuickLimits(1));
        ASSERT_GE(engine->GetBest(true), 0);
        EXPECT_EQ(engine->TableBytes(), (c.engineSet > 0 ? c.engineSet : 4) * kMegabyte)
            << c.wanted;
    }
}

TEST(Engine, LevelsAreOrderedInEffort) {
    for (const bool renju : {false, true}) {
        for (int level = Engine::kMinLevel; level < Engine::kMaxLevel; ++level) {
            const SearchLimits low = Engine::LevelLimits(level, renju);
            const SearchLimits high = Engine::LevelLimits(level + 1, renju);
            EXPECT_GE(high.maxDepth, low.maxDepth) << level << " renju " << renju;
            EXPECT_GE(high.vcfDepth, low.vcfDepth) << level << " renju " << renju;
            EXPECT_LE(high.noise, low.noise) << level << " renju " << renju;
            EXPECT_LE(high.blunderPercent, low.blunderPercent) << level << " renju " << renju;
            EXPECT_LE(high.timeMs, 2000);
        }
        for (int level = 1; level <= 4; ++level) {
            EXPECT_LE(Engine::LevelLimits(level, renju).timeMs, 300);
        }
    }
}

TEST(Engine, ComputerPlaysTheLevelOfTheRuleInForce) {
    Engine engine;
    engine.SetLevel(4);
    ASSERT_NE(Engine::LevelLimits(4, false).branching, Engine::LevelLimits(4, true).branching);
    for (const bool renju : {false, true, false}) {
        engine.SetForbidden(renju);
        EXPECT_EQ(engine.ComputerLimits().branching, Engine::LevelLimits(4, renju).branching)
            << renju;
        EXPECT_EQ(engine.ComputerLimits().vctDepth, Engine::LevelLimits(4, renju).vctDepth)
            << renju;
    }
}

// The search extensions are level 8's alone: the levels below play as they
// did without them.
TEST(Engine, OnlyTheTopLevelSearchesWithLeafExtensions) {
    for (const bool renju : {false, true}) {
        for (int level = Engine::kMinLevel; level <= Engine::kMaxLevel; ++level) {
            const SearchLimits limits = Engine::LevelLimits(level, renju);
            const bool top = level == Engine::kMaxLevel;
            EXPECT_EQ(limits.leafVcfDepth > 0 && limits.leafVcfNodes > 0, top)
                << level << " renju " << renju;
            if (top) {
                continue;
            }
            EXPECT_EQ(limits.quiescePlies, 0) << level;
            EXPECT_EQ(limits.hashMegabytes, 0) << level;
        }
    }
}

}  // namespace
}  // namespace qipan::gomoku
