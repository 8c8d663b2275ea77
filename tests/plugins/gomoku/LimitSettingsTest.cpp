/*
 * Checks the way from a text such as "depth=5,noise=40" to the limits a search runs with. Parsing
 * turns the text into a list of names and values, and applying that list overwrites the matching
 * fields of limits that already hold values. A refused text is reported by the return value and an
 * error message, and the caller's list stays as it was. The last test gives a parsed list to an
 * engine, reads back the limits it combines with its level, and then searches under them.
 */
#include "gomoku/core/LimitSettings.h"

#include <gtest/gtest.h>

#include "gomoku/core/Engine.h"

namespace qipan::gomoku {
namespace {

TEST(LimitSettings, ParsedSettingsChangeOnlyTheirFields) {
    std::vector<LimitSetting> settings;
    std::string error;
    ASSERT_TRUE(
        ParseLimitSettings("depth=5,noise=40,branching=8,oppvctnodes=1000", settings, error))
        << error;
    SearchLimits limits = Engine::LevelLimits(3);
    // Applying works in place, so the copy has to be taken first; the time and VCF depth, which
    // the text does not name, are compared with it.
    const SearchLimits before = limits;
    ApplyLimitSettings(settings, limits);
    EXPECT_EQ(limits.maxDepth, 5);
    EXPECT_EQ(limits.noise, 40);
    EXPECT_EQ(limits.branching, 8);
    EXPECT_EQ(limits.opponentVctNodes, 1000);
    EXPECT_EQ(limits.timeMs, before.timeMs);
    EXPECT_EQ(limits.vcfDepth, before.vcfDepth);
}

// Each row ties a text to the field it must reach through a member pointer. A null pointer marks a
// text that must be refused for its value, such as "lmr=2" or "hash=99", and the number in that
// row is unused.
TEST(LimitSettings, SearchExtensionSettingsReachTheirFields) {
    const struct {
        const char* text;
        int SearchLimits::*field;
        int value;
    } cases[] = {{"leafvcf=7", &SearchLimits::leafVcfDepth, 7},
                 {"quiesce=3", &SearchLimits::quiescePlies, 3},
                 {"leafvct=4", &SearchLimits::leafVctDepth, 4},
                 {"killers=1", &SearchLimits::killers, 1},
                 {"lmr=1", &SearchLimits::lmr, 1},
                 {"lmr=2", nullptr, 0},
                 {"countermove=1", &SearchLimits::counterMove, 1},
                 {"countermove=2", nullptr, 0},
                 {"rfp=300", &SearchLimits::reverseFutility, 300},
                 {"futility=500", &SearchLimits::futility, 500},
                 {"futility=-1", nullptr, 0},
                 {"fourthree=1", &SearchLimits::fourThreeWin, 1},
                 {"histshift=3", &SearchLimits::historyShift, 3},
                 {"lmp=8", &SearchLimits::lateMovePrune, 8},
                 {"lmp=-1", nullptr, 0},
                 {"nodevct=3", &SearchLimits::nodeVctDepth, 3},
                 {"shortbranching=10", &SearchLimits::shortBranching, 10},
                 {"hash=32", &SearchLimits::hashMegabytes, 32},
                 {"hash=99", nullptr, 0}};
    for (const auto& c : cases) {
        std::vector<LimitSetting> settings;
        std::string error;
        const bool parsed = ParseLimitSettings(c.text, settings, error);
        ASSERT_EQ(parsed, c.field != nullptr) << c.text << ": " << error;
        // A refused row has no field to read, and going through a null member pointer would be
        // undefined.
        if (!parsed) {
            continue;
        }
        // Fresh limits for each row, so a value from an earlier one cannot carry over. Accepted
        // rows all use a nonzero value: "quiesce=3" must go from 0 to 3, which shows the setting
        // did it.
        SearchLimits limits;
        EXPECT_EQ(limits.*c.field, 0) << c.text << " is off by default";
        ApplyLimitSettings(settings, limits);
        EXPECT_EQ(limits.*c.field, c.value) << c.text;
    }
    // Checked apart from the table because only the applied value is tested here, not a default of
    // zero.
    std::vector<LimitSetting> settings;
    std::string error;
    ASSERT_TRUE(ParseLimitSettings("leafvcfnodes=150", settings, error)) << error;
    SearchLimits limits;
    ApplyLimitSettings(settings, limits);
    EXPECT_EQ(limits.leafVcfNodes, 150);
}

// The second column is a part of the message that must appear, not the whole of it. In "depth=4,"
// the first item is good, but the comma leaves an empty second one, and that refuses the whole
// text.
TEST(LimitSettings, BadTextIsRefusedWithItsReasonAndNothingChanges) {
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"", "is not name=value"},
        {"depth", "is not name=value"},
        {"speed=3", "unknown setting 'speed'"},
        {"depth=", "setting 'depth' takes"},
        {"depth=x", "setting 'depth' takes"},
        {"depth=0", "setting 'depth' takes"},
        {"blunder=101", "setting 'blunder'"},
        {"depth=4,", "is not name=value"},
        {"noise=5x", "setting 'noise' takes"},
    };
    for (const auto& c : cases) {
        // The list starts with an entry so that an untouched list can be told from a cleared or
        // partly filled one. After "depth=4," it must still hold one entry with value 2, not 4.
        std::vector<LimitSetting> settings{{"depth", 2}};
        std::string error;
        EXPECT_FALSE(ParseLimitSettings(c.text, settings, error)) << c.text;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.text << ": " << error;
        ASSERT_EQ(settings.size(), 1u) << c.text;
        EXPECT_EQ(settings[0].value, 2) << c.text;
    }
}

TEST(LimitSettings, EngineSearchesWithTheAdjustedSettings) {
    Engine engine;
    engine.SetLevel(6);
    std::vector<LimitSetting> settings;
    std::string error;
    ASSERT_TRUE(ParseLimitSettings("depth=2,time=0", settings, error)) << error;
    engine.SetLimitSettings(settings);
    EXPECT_EQ(engine.ComputerLimits().maxDepth, 2);
    EXPECT_EQ(engine.ComputerLimits().timeMs, 0);
    // Not named in the text, so it must still come from level 6.
    EXPECT_EQ(engine.ComputerLimits().vcfDepth, Engine::LevelLimits(6).vcfDepth);
    // Only the first pair needs its type written out; the list's element type is deduced from it
    // and the other braces convert to it.
    for (const auto& [x, y] : {std::pair{7, 7}, {8, 8}, {7, 8}}) {
        engine.Turn(x, y);
    }
    engine.SetDeterministic(true);
    ASSERT_GE(engine.GetBest(true), 0);
    // An upper bound, since the setting caps the depth and does not promise that it is reached.
    EXPECT_LE(engine.LastResult().depth, 2);
}

}  // namespace
}  // namespace qipan::gomoku
