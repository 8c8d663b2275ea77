// What the search does at its leaves: a short VCF for the side to move, and
// the answers to an open three searched before the position is judged. Each
// case is a position from a game where a shallow search without the setting
// picks a move that lets the opponent win by force, and with it does not.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "gomoku/core/Engine.h"

namespace qipan::gomoku {
namespace {

enum class Leaf { kVcf, kQuiesce };

struct LeafCase {
    const char* name;
    Leaf setting;
    int depth;
    std::vector<std::pair<int, int>> moves;  // played in order, Black first
};

void PrintTo(const LeafCase& c, std::ostream* os) {
    *os << c.name;
}

// A shallow, deterministic search with no threat searches of its own at the
// root, so that only the leaves can see the opponent's forced wins.
SearchLimits ShallowLimits(int depth) {
    SearchLimits limits;
    limits.maxDepth = depth;
    limits.maxNodes = 20000;
    limits.branching = 12;
    return limits;
}

// The move the search picks, and whether the opponent then wins by force
// (by fours for the VCF cases, by threes for the others).
bool ChosenMoveLoses(const LeafCase& c, bool on, std::string& log) {
    Engine engine(4);
    engine.SetDeterministic(true);
    engine.Start(15);
    // The positions were found under the ordering values as the static
    // score; the fitted evaluation misjudges others.
    engine.Position().SetEvalSet(EvalSet::kOrdering);
    for (const auto& [x, y] : c.moves) {
        EXPECT_TRUE(engine.Turn(x, y)) << x << "," << y;
    }
    SearchLimits limits = ShallowLimits(c.depth);
    if (on && c.setting == Leaf::kVcf) {
        limits.leafVcfDepth = 10;
        limits.leafVcfNodes = 200;
    }
    if (on && c.setting == Leaf::kQuiesce) {
        limits.quiescePlies = 4;
    }
    engine.SetLimitsOverride(limits);
    int x, y;
    EXPECT_TRUE(Engine::Decode(engine.GetBest(true), x, y));
    log = engine.Log();
    Board& board = engine.Position();
    EXPECT_TRUE(board.Play(CellIndex(x, y)));
    ThreatSearch threats(board);
    threats.SetNodeLimits(50000, 50000);
    return c.setting == Leaf::kVcf ? threats.Vcf(12) : threats.Vct(4, 10);
}

class LeafCases : public ::testing::TestWithParam<LeafCase> {};

TEST_P(LeafCases, OnlyTheLeafSettingAvoidsTheForcedLoss) {
    const LeafCase& c = GetParam();
    std::string log;
    EXPECT_TRUE(ChosenMoveLoses(c, false, log)) << "without the setting: " << log;
    EXPECT_FALSE(ChosenMoveLoses(c, true, log)) << "with the setting: " << log;
}

INSTANTIATE_TEST_SUITE_P(
    Search, LeafCases,
    ::testing::Values(
        LeafCase{"VcfAfterAQuietMove",
                 Leaf::kVcf,
                 1,
                 {{7, 7},
                  {8, 8},
                  {10, 7},
                  {6, 6},
                  {6, 4},
                  {9, 7},
                  {8, 9},
                  {9, 8},
                  {9, 6},
                  {11, 8},
                  {10, 8},
                  {10, 9},
                  {10, 6},
                  {9, 10},
                  {12, 7},
                  {11, 11}}},
        LeafCase{"VcfLaterInTheGame",
                 Leaf::kVcf,
                 1,
                 {{7, 7},
                  {8, 6},
                  {8, 5},
                  {10, 5},
                  {9, 5},
                  {7, 5},
                  {6, 4},
                  {10, 6},
                  {9, 6},
                  {10, 7},
                  {10, 8},
                  {9, 4},
                  {11, 6},
                  {5, 6},
                  {9, 9},
                  {6, 6},
                  {11, 8}}},
        LeafCase{"OpenThreeAtTheLeaf",
                 Leaf::kQuiesce,
                 2,
                 {{7, 7}, {7, 8}, {5, 8}, {7, 6}, {8, 4}, {8, 7}, {9, 8}, {8, 9}}},
        LeafCase{
            "OpenThreeInTheMiddleGame",
            Leaf::kQuiesce,
            2,
            {{7, 7}, {7, 6}, {7, 8}, {9, 10}, {6, 5}, {5, 9}, {5, 4}, {6, 10}, {6, 9}, {5, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qipan::gomoku
