// saved-game-writer: the child of the kill test. It plays the endless,
// reproducible game of SavedGameSteps into the saved-game store of the
// folder it is given, one transaction per step, and after each commit
// prints "step N", so the test knows which steps were committed when it
// kills the process. A store left by a killed writer is taken up at the
// step it holds.
#include <cstdio>
#include <filesystem>

#include "SavedGameSteps.h"
#include "data/SavedGameStore.h"

int main(int argc, char** argv) {
    using qipan::test::SavedGameSteps;
    if (argc != 2) {
        std::fprintf(stderr, "usage: saved-game-writer FOLDER\n");
        return 2;
    }
    qipan::SavedGameStore store(std::filesystem::path(argv[1]) / qipan::SavedGameStore::kFileName);
    if (store.File().InMemory() ||
        store.File().SetAside() != qipan::platform::SqliteFile::Aside::None) {
        std::fprintf(stderr, "the store did not open cleanly\n");
        return 3;
    }
    const auto loaded = store.Load(qipan::GameType::Gomoku);
    std::size_t step = loaded ? static_cast<std::size_t>(loaded->clocks.total) : 0;
    std::int32_t moves = loaded ? static_cast<std::int32_t>(loaded->moves.size()) : 0;
    std::printf("ready %zu\n", step);
    std::fflush(stdout);
    for (++step;; ++step) {
        if (!SavedGameSteps::Apply(store, step, moves)) {
            std::fprintf(stderr, "step %zu failed\n", step);
            return 4;
        }
        std::printf("step %zu\n", step);
        std::fflush(stdout);
    }
}
