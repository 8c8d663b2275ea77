// Strength levels 1..8: search limits, root noise and book use.
#pragma once

#include <cstdint>

namespace qipan::xiangqi {

struct LevelSettings {
    int depth;            // deepest iteration
    std::uint64_t nodes;  // 0: none
    int timeMs;           // 0: none
    int noise;            // root noise in centipawn-like units
    bool book;            // use the opening book
};

constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 8;

constexpr LevelSettings LevelSettingsFor(int level) {
    constexpr LevelSettings kLevels[kMaxLevel] = {
        {1, 0, 1000, 220, false},     // 1: casual beginner, sometimes a loose move
        {2, 0, 1000, 90, false},      // 2
        {3, 0, 1000, 40, false},      // 3
        {4, 0, 1500, 12, true},       // 4
        {64, 20000, 1800, 0, true},   // 5
        {64, 60000, 1800, 0, true},   // 6
        {64, 250000, 1800, 0, true},  // 7
        {64, 0, 1800, 0, true},       // 8: as strong as 1.8 s allow
    };
    return kLevels[(level < kMinLevel ? kMinLevel : level > kMaxLevel ? kMaxLevel : level) - 1];
}

}  // namespace qipan::xiangqi
