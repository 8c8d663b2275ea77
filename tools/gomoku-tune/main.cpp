// gomoku-tune: fits the evaluation's shape values (gomoku/core/EvalWeights.h)
// to the results of recorded games (gomoku-match --record FILE).
//
//   gomoku-tune [--renju] [--skip N] [--iterations N] [--l2 X] FILE...
//
// Every fifth game is held out; the log-loss of the engine's weights and of
// the fitted ones is printed for both parts, then the fitted table.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "EvalTuner.h"
#include "gomoku/core/EvalWeights.h"

using namespace qipan::gomoku;
using namespace qipan::gomoku::tune;

// Runs the whole fit in one pass: the options are parsed, each game line is turned into samples, a
// scale is fitted to the engine's weights, and new weights are fitted with that scale held. An
// unreadable file or a malformed line ends the run with exit code 1 before fitting starts, while
// bad usage gives 2. FitScale and Fit see the training samples alone, so the held-out loss is
// measured on games the fit never used.
int main(int argc, char** argv) {
    bool renju = false;
    int skip = 6;
    int iterations = 2000;
    double l2 = 0.001;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--renju") {
            renju = true;
        } else if (arg == "--skip" && i + 1 < argc) {
            skip = std::atoi(argv[++i]);
        } else if (arg == "--l2" && i + 1 < argc) {
            l2 = std::atof(argv[++i]);
        } else if (arg == "--iterations" && i + 1 < argc) {
            iterations = std::atoi(argv[++i]);
        } else if (!arg.empty() && arg[0] != '-') {
            files.push_back(arg);
        } else {
            std::fprintf(
                stderr,
                "usage: gomoku-tune [--renju] [--skip N] [--iterations N] [--l2 X] FILE...\n");
            return 2;
        }
    }
    // atoi gives 0 for text that is not a number, so "--iterations abc" ends here as well.
    if (files.empty() || skip < 0 || iterations < 1 || l2 < 0) {
        std::fprintf(stderr,
                     "usage: gomoku-tune [--renju] [--skip N] [--iterations N] [--l2 X] FILE...\n");
        return 2;
    }
    std::vector<Sample> train, test;
    int games = 0;
    for (const std::string& file : files) {
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "gomoku-tune: cannot read '%s'\n", file.c_str());
            return 1;
        }
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (line.empty() || line[0] == '#') {
                continue;
            }
            // The count runs on across files and is tested before it grows, so games 4, 9, 14 and
            // so on, counted from 0, go to test. A game is never split: its positions resemble
            // each other, and sharing them would flatter the held-out loss.
            if (!SamplesOfGame(line, renju, skip, games % 5 == 4 ? test : train)) {
                std::fprintf(stderr, "gomoku-tune: %s:%d: not a recorded game\n", file.c_str(),
                             number);
                return 1;
            }
            ++games;
        }
    }
    const Weights engine = EngineWeights(renju);
    // Fitted once and used for all four losses below, so they differ by the weights alone.
    const double scale = FitScale(engine, train);
    std::printf("%d games, %zu training positions, %zu held out; scale %.1f\n", games, train.size(),
                test.size(), scale);
    std::printf("engine weights: log-loss %.4f training, %.4f held out\n",
                LogLoss(engine, scale, train), LogLoss(engine, scale, test));
    const Weights fitted = Fit(engine, scale, train, iterations, l2);
    std::printf("fitted weights: log-loss %.4f training, %.4f held out\n",
                LogLoss(fitted, scale, train), LogLoss(fitted, scale, test));
    // Must follow the slot order: the shapes from kB1 to kF4, then the two combination cells.
    const char* names[kSlots] = {"kB1", "kF1", "kB2", "kF2",        "kB3",
                                 "kF3", "kB4", "kF4", "four-three", "double-three"};
    for (int i = 0; i < kSlots; ++i) {
        std::printf("%-13s %7.0f -> %7.0f\n", names[i], engine.values[static_cast<std::size_t>(i)],
                    fitted.values[static_cast<std::size_t>(i)]);
    }
    std::printf("tempo         %7.3f -> %7.3f\n", engine.tempo, fitted.tempo);
    // The fitted table as an EvalTable of EvalWeights.h (kB1..kF4 fitted,
    // the others as they are).
    const EvalTable& table = EvalTableFor(renju);
    std::printf("EvalTable: {{");
    for (int p = 0; p < kPatternCount; ++p) {
        const bool fittedShape = p >= kFirstShape && p < kFirstShape + kShapeCount;
        // Pattern numbers start at kFirstShape in the fitted range but slots start at 0, hence the
        // shift.
        const double v = fittedShape ? fitted.values[static_cast<std::size_t>(p - kFirstShape)]
                                     : table.pattern[p];
        std::printf("%s%.0f", p > 0 ? ", " : "", v);
    }
    // The table holds the tempo in hundredths: 1.2 is printed as 120.
    std::printf("}, %.0f, %.0f, %.0f, 100}\n", fitted.values[kSlotFourThree],
                fitted.values[kSlotDoubleThree], fitted.tempo * 100);
    return 0;
}
