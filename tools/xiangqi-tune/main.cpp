// xiangqi-tune: fits the evaluation's weighted terms
// (xiangqi/core/EvalWeights.h) to recorded games (xiangqi-match --log FILE).
//
//   xiangqi-tune [--skip N] [--iterations N] [--l2 X] [--material]
//                [--search-depth D] [--search-nodes N] [--lambda X] [--threads N] FILE...
//
// The logistic curve's scale is fitted to the game results first and kept.
// With --search-depth each quiet position is also scored by a search of
// that depth, and the fit aims at lambda * result + (1 - lambda) *
// sigmoid(scale * search score) (lambda 0.5 by default; without a search,
// the result alone). Every fifth game is held out; the error of the
// engine's weights and of the fitted ones is printed for both parts, then
// the fitted table. The piece values and their change with the phase stay
// unless --material is given.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "EvalTuner.h"

using namespace qipan::xiangqi;
using namespace qipan::xiangqi::tune;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: xiangqi-tune [--skip N] [--iterations N] [--l2 X] [--material]\n"
                 "                    [--search-depth D] [--search-nodes N] [--lambda X] "
                 "[--threads N] FILE...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int skip = 10;
    int iterations = 300;
    double l2 = 1e-5;
    bool material = false;
    int searchDepth = 0;
    long searchNodes = 0;
    double lambda = 0.5;
    int threads = 1;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--skip" && i + 1 < argc) {
            skip = std::atoi(argv[++i]);
        } else if (arg == "--iterations" && i + 1 < argc) {
            iterations = std::atoi(argv[++i]);
        } else if (arg == "--l2" && i + 1 < argc) {
            l2 = std::atof(argv[++i]);
        } else if (arg == "--search-depth" && i + 1 < argc) {
            searchDepth = std::atoi(argv[++i]);
        } else if (arg == "--search-nodes" && i + 1 < argc) {
            searchNodes = std::atol(argv[++i]);
        } else if (arg == "--lambda" && i + 1 < argc) {
            lambda = std::atof(argv[++i]);
        } else if (arg == "--threads" && i + 1 < argc) {
            threads = std::atoi(argv[++i]);
        } else if (arg == "--material") {
            material = true;
        } else if (!arg.empty() && arg[0] != '-') {
            files.push_back(arg);
        } else {
            return Usage();
        }
    }
    if (files.empty() || skip < 0 || iterations < 1 || !(l2 >= 0) || searchDepth < 0 ||
        searchDepth > 64 || searchNodes < 0 || !(lambda >= 0 && lambda <= 1) || threads < 1 ||
        threads > 64) {
        return Usage();
    }
    std::vector<Sample> train, test;
    int games = 0;
    for (const std::string& file : files) {
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "xiangqi-tune: cannot read '%s'\n", file.c_str());
            return 1;
        }
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (line.empty() || line[0] == '#') {
                continue;
            }
            if (!SamplesOfGame(line, skip, games % 5 == 4 ? test : train)) {
                std::fprintf(stderr, "xiangqi-tune: %s:%d: not a recorded game\n", file.c_str(),
                             number);
                return 1;
            }
            ++games;
        }
    }
    const Weights engine = EngineWeights();
    const double scale = FitScale(engine, train);
    std::printf("%d games, %zu training positions, %zu held out; scale %.5f\n", games, train.size(),
                test.size(), scale);
    if (searchDepth > 0) {
        LabelBySearch(train, searchDepth, static_cast<std::uint64_t>(searchNodes), threads);
        LabelBySearch(test, searchDepth, static_cast<std::uint64_t>(searchNodes), threads);
        BlendTargets(train, scale, lambda);
        BlendTargets(test, scale, lambda);
        std::printf("targets: %.2f result + %.2f search of depth %d\n", lambda, 1 - lambda,
                    searchDepth);
    }
    std::printf("engine weights: error %.5f training, %.5f held out\n", Error(engine, scale, train),
                Error(engine, scale, test));
    const Weights fitted = Fit(engine, scale, train, iterations, l2, !material);
    std::printf("fitted weights: error %.5f training, %.5f held out\n", Error(fitted, scale, train),
                Error(fitted, scale, test));
    for (int i = 0; i < kTermCount; ++i) {
        std::printf("    %ld,  // %s (was %.0f)\n", std::lround(fitted[i]), kEvalTermNames[i],
                    engine[i]);
    }
    return 0;
}
