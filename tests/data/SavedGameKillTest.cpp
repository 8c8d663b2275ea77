// The saved-game store under SIGKILL: a child writes the game of
// SavedGameSteps as fast as it can and is killed at a random moment, again
// and again on the same folder. After every kill the store must open as it
// is (nothing set aside), hold the game of a step that was committed - the
// last one the child reported or the one it was writing - with every move
// in place, and the next child must take it up. QIPAN_KILL_COUNT sets the
// number of kills (the full check runs 200).
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "SavedGameSteps.h"
#include "data/SavedGameStore.h"
#include "support/ChildProgram.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace qipan {
namespace {

using test::SavedGameSteps;

// The last "step N" the child printed; 0 when none.
std::size_t LastStep(const std::string& out) {
    const std::size_t at = out.rfind("step ");
    if (at == std::string::npos) {
        return 0;
    }
    return std::stoul(out.substr(at + 5));
}

int KillCount() {
    const char* count = std::getenv("QIPAN_KILL_COUNT");
    return count != nullptr ? std::max(1, std::atoi(count)) : 40;
}

TEST(SavedGameKill, EveryKillLeavesAStoreThatOpensWithEveryCommittedMove) {
    test::TempDataFolder folder;
    test::LogCapture log;
    const std::filesystem::path writer = test::BuildFolder() / "bin/tests/saved-game-writer";
    ASSERT_TRUE(std::filesystem::exists(writer)) << writer;
    std::mt19937 random(20270101);
    std::uniform_int_distribution<int> delayMicros(0, 60000);
    const int kills = KillCount();
    std::size_t highest = 0;
    for (int kill = 0; kill < kills; ++kill) {
        std::size_t reported = 0;
        {
            test::ChildProgram child(writer, {folder.Path().string()});
            ASSERT_TRUE(child.Started());
            // Every fifth kill comes while the child may still be opening
            // the store; the others once it writes.
            if (kill % 5 != 0) {
                ASSERT_TRUE(child.WaitUntil(
                    [](const test::ChildResult& r) {
                        return r.out.find("step ") != std::string::npos;
                    },
                    10))
                    << "kill " << kill << ": the writer did not start: " << child.Wait(1).err;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
            child.Signal(SIGKILL);
            const test::ChildResult result = child.Wait(10);
            ASSERT_EQ(result.signal, SIGKILL)
                << "kill " << kill << ": the writer ended by itself: " << result.err;
            reported = LastStep(result.out);
        }
        SavedGameStore store(folder.Path() / SavedGameStore::kFileName);
        ASSERT_EQ(store.File().SetAside(), platform::SqliteFile::Aside::None) << "kill " << kill;
        ASSERT_FALSE(store.File().InMemory()) << "kill " << kill;
        const auto game = store.Load(GameType::Gomoku);
        // A game begun without a move is nothing to load: only the first
        // step leaves that.
        if (!game) {
            ASSERT_LE(std::max(reported, highest), 1U) << "kill " << kill << ": the game is gone";
            continue;
        }
        const auto held = static_cast<std::size_t>(game->clocks.total);
        // Nothing committed is lost; at most the step being written is there too.
        if (reported > 0) {
            ASSERT_GE(held, reported) << "kill " << kill;
            ASSERT_LE(held, reported + 1) << "kill " << kill;
        }
        ASSERT_GE(held, highest) << "kill " << kill << ": an earlier step came back";
        highest = held;
        ASSERT_EQ(static_cast<std::int32_t>(game->moves.size()), SavedGameSteps::MovesAfter(held))
            << "kill " << kill << " at step " << held;
        for (std::size_t i = 0; i < game->moves.size(); ++i) {
            ASSERT_EQ(game->moves[i], SavedGameSteps::MoveAt(static_cast<std::int32_t>(i + 1)))
                << "kill " << kill << ", move " << i + 1;
        }
    }
    EXPECT_GT(highest, static_cast<std::size_t>(kills)) << "the writers hardly wrote";
    EXPECT_TRUE(log.Errors().empty());
    std::printf("%d kills, the store reached step %zu\n", kills, highest);
}

int AppKillCount() {
    const char* count = std::getenv("QIPAN_APP_KILL_COUNT");
    return count != nullptr ? std::max(1, std::atoi(count)) : 8;
}

// The stones of the program's two-player game below: two rows filled from
// the left, so that the colours alternate in every line and nobody wins.
SavedMove StoneAt(int n) {
    return {n % 15, n / 15};
}

// The whole program, killed while two players place stones: each stone is
// confirmed and then reported on the standard output, and the game's saved
// copy after the kill holds every stone reported (and at most the one being
// placed), in order.
TEST(SavedGameKill, TheProgramKilledMidGameKeepsEveryStonePlaced) {
    test::ProgramHome home;
    std::string script = "tap StartUI/Grid/Gmoke\ntap MenuUI/Grid/Double\n";
    for (int n = 0; n < 30; ++n) {
        const SavedMove stone = StoneAt(n);
        script += "tap-cell " + std::to_string(stone.a) + " " + std::to_string(stone.b) +
                  "\nconfirm\nlog placed " + std::to_string(n + 1) + "\nwait 0.05\n";
    }
    script += "wait 3600\n";
    const auto path = home.WriteFile("kill.scn", script);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> stoneToWait(1, 29);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    const int kills = AppKillCount();
    std::string kept;
    for (int kill = 0; kill < kills; ++kill) {
        std::error_code ignored;
        std::filesystem::remove_all(home.Data(), ignored);
        test::ChildProgram child(home.Program(),
                                 {"--headless", "--script", path.string(), "--data-dir",
                                  home.Data().string(), "--choose-game", "--lang", "en"},
                                 {{"SDL_AUDIODRIVER", "dummy"}});
        ASSERT_TRUE(child.Started());
        // The kill comes at a random moment after a random stone.
        const std::string after = "placed " + std::to_string(stoneToWait(random)) + "\n";
        ASSERT_TRUE(child.WaitUntil(
            [&](const test::ChildResult& r) { return r.out.find(after) != std::string::npos; }, 60))
            << "kill " << kill << ": the game did not come to " << after << child.Wait(1).err;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        child.Signal(SIGKILL);
        const test::ChildResult result = child.Wait(10);
        ASSERT_EQ(result.signal, SIGKILL) << "kill " << kill << ": " << result.err;
        const std::size_t at = result.out.rfind("placed ");
        const int reported = std::stoi(result.out.substr(at + 7));
        SavedGameStore store(home.Data() / SavedGameStore::kFileName);
        ASSERT_EQ(store.File().SetAside(), platform::SqliteFile::Aside::None) << "kill " << kill;
        const auto game = store.Load(GameType::Gomoku);
        ASSERT_TRUE(game) << "kill " << kill << " after " << reported << " stones";
        const auto held = static_cast<int>(game->moves.size());
        EXPECT_GE(held, reported) << "kill " << kill;
        EXPECT_LE(held, reported + 1) << "kill " << kill;
        for (int n = 0; n < held; ++n) {
            ASSERT_EQ(game->moves[static_cast<std::size_t>(n)], StoneAt(n))
                << "kill " << kill << ", stone " << n + 1;
        }
        EXPECT_EQ(game->header.mode, GameModel::Double);
        kept += (kill == 0 ? "" : " ") + std::to_string(held);
    }
    std::printf("%d kills of the program; stones kept: %s\n", kills, kept.c_str());
}

}  // namespace
}  // namespace qipan
