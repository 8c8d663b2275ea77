// pbrain-qipan: the Gomoku engine as a Gomocup brain on standard input and
// output. Options: --level N (1..8, default 8), --seed N, --depth N (fixed
// depth, no clock; after --level), --set name=value[,name=value...] (adjusts
// the level's search settings, for experiments).
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "gomoku/brain/BrainProtocol.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    qipan::gomoku::BrainProtocol brain(std::cin, std::cout);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--level") == 0 && i + 1 < argc) {
            const int level = std::atoi(argv[++i]);
            if (level < 1 || level > 8) {
                std::cerr << "pbrain-qipan: --level takes 1..8, got '" << argv[i] << "'\n";
                return 2;
            }
            brain.SetLevel(level);
        } else if (std::strcmp(argv[i], "--depth") == 0 && i + 1 < argc) {
            // Fixed-depth play for experiments: the level's settings without a clock.
            const int depth = std::atoi(argv[++i]);
            qipan::gomoku::SearchLimits limits =
                qipan::gomoku::Engine::LevelLimits(brain.GetEngine().Level());
            limits.maxDepth = depth < 1 ? 1 : depth;
            limits.timeMs = 0;
            brain.GetEngine().SetLimitsOverride(limits);
        } else if (std::strcmp(argv[i], "--set") == 0 && i + 1 < argc) {
            std::vector<qipan::gomoku::LimitSetting> settings;
            std::string error;
            if (!qipan::gomoku::ParseLimitSettings(argv[++i], settings, error)) {
                std::cerr << "pbrain-qipan: --set: " << error << "\n";
                return 2;
            }
            brain.GetEngine().SetLimitSettings(std::move(settings));
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            brain.GetEngine().SetSeed(std::strtoull(argv[++i], nullptr, 10));
        } else {
            std::cerr << "pbrain-qipan: unknown option '" << argv[i] << "'\n";
            return 2;
        }
    }
    brain.Run();
    return 0;
}
