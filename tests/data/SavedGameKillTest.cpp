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
        const std::size_t held = game ? static_cast<std::size_t>(game->clocks.total) : 0;
        // Nothing committed is lost; at most the step being written is there too.
        if (reported > 0) {
            ASSERT_GE(held, reported) << "kill " << kill;
            ASSERT_LE(held, reported + 1) << "kill " << kill;
        }
        ASSERT_GE(held, highest) << "kill " << kill << ": an earlier step came back";
        highest = held;
        if (game) {
            ASSERT_EQ(static_cast<std::int32_t>(game->moves.size()),
                      SavedGameSteps::MovesAfter(held))
                << "kill " << kill << " at step " << held;
            for (std::size_t i = 0; i < game->moves.size(); ++i) {
                ASSERT_EQ(game->moves[i], SavedGameSteps::MoveAt(static_cast<std::int32_t>(i + 1)))
                    << "kill " << kill << ", move " << i + 1;
            }
        }
    }
    EXPECT_GT(highest, static_cast<std::size_t>(kills)) << "the writers hardly wrote";
    EXPECT_TRUE(log.Errors().empty());
    std::printf("%d kills, the store reached step %zu\n", kills, highest);
}

}  // namespace
}  // namespace qipan
