#include "gomoku/core/PatternTable.h"

#include <array>
#include <cstdlib>

namespace qipan::gomoku {
namespace {

// A line of eleven cells, index 5 the point itself (always the own stone).
// Cell values: 0 empty, 1 own stone, 2 blocked (opponent stone or wall).
using Line = std::array<uint8_t, 11>;
constexpr int kCenter = 5;
constexpr int kStates = 59049;  // 3^10 arrangements of the neighbours

int RunThroughCenter(const Line& line) {
    int len = 1;
    for (int i = kCenter - 1; i >= 0 && line[i] == 1; --i) {
        ++len;
    }
    for (int i = kCenter + 1; i < 11 && line[i] == 1; ++i) {
        ++len;
    }
    return len;
}

// Reads the neighbours as base-3 digits, cell 0 lowest and the centre skipped. A lone own stone on
// cell 6 gives 3^5 = 243.
int StateIndex(const Line& line) {
    int index = 0;
    for (int i = 10; i >= 0; --i) {
        if (i == kCenter) {
            continue;
        }
        index = index * 3 + line[i];
    }
    return index;
}

class Classifier {
public:
    explicit Classifier(bool exactFive) : exact_(exactFive) { memo_.fill(0xff); }

    // Compute sets every trial cell back to 0, so the caller's line comes back unchanged. 0xff
    // marks an entry not yet worked out, so no pattern may have that value.
    uint8_t Classify(Line& line) {
        const int key = StateIndex(line);
        if (memo_[key] != 0xff) {
            return memo_[key];
        }
        const uint8_t result = Compute(line);
        memo_[key] = result;
        return result;
    }

    // The shape of a neighbour code seen by `own`, whose state index
    // (StateIndex of its line) is `state`: the line is decoded only the
    // first time a state is met.
    uint8_t ClassifyCode(uint32_t code, int own, int state);

private:
    bool IsFive(int len) const { return exact_ ? len == 5 : len >= 5; }

    uint8_t Compute(Line& line) {
        const int len = RunThroughCenter(line);
        if (IsFive(len)) {
            return kF5;
        }
        // Reached only with exact_ set; otherwise six or more has already counted as a five.
        if (len > 5) {
            return kOverline;
        }

        int completions = 0;
        int first = -1;
        int second = -1;
        for (int j = 0; j < 11; ++j) {
            if (j == kCenter || line[j] != 0) {
                continue;
            }
            line[j] = 1;
            if (IsFive(RunThroughCenter(line))) {
                if (completions == 0) {
                    first = j;
                } else {
                    second = j;
                }
                ++completions;
            }
            line[j] = 0;
        }
        if (completions >= 2) {
            if (!exact_) {
                return kF4;
            }
            // Completions five apart are the ends of one run of four: stones on 4 to 7 complete at
            // 3 and 8. Stones on 2, 4, 5, 6 and 8 complete at 3 and 7, only four apart, which
            // makes two fours in one line.
            return (completions == 2 && std::abs(second - first) == 5) ? kF4 : kDoubleFourLine;
        }
        if (completions == 1) {
            return kB4;
        }

        uint8_t best = kDead;
        // Cells 0 and 10 are not tried because a five through the centre lies within cells 1 to 9.
        for (int j = 1; j < 10; ++j) {
            if (j == kCenter || line[j] != 0) {
                continue;
            }
            line[j] = 1;
            // The pattern ranks one step below the best that one more stone reaches: stones on 4
            // to 6 in an empty line become kF4 by adding 3, hence kF3. Each level fills an empty
            // cell, so the recursion ends.
            const uint8_t child = Classify(line);
            line[j] = 0;
            uint8_t mapped = kDead;
            switch (child) {
                case kF4:
                    mapped = kF3;
                    break;
                case kB4:
                case kDoubleFourLine:
                    mapped = kB3;
                    break;
                case kF3:
                    mapped = kF2;
                    break;
                case kB3:
                    mapped = kB2;
                    break;
                case kF2:
                    mapped = kF1;
                    break;
                case kB2:
                    mapped = kB1;
                    break;
                // Overlines land here too, so a stone that only joins up six builds nothing.
                default:
                    break;
            }
            if (mapped > best) {
                best = mapped;
            }
        }
        return best;
    }

    bool exact_;
    std::array<uint8_t, kStates> memo_{};
};

// Converts a 20-bit neighbour code into a line seen by `own` (1 Black, 2 White).
Line Decode(uint32_t code, int own) {
    Line line{};
    line[kCenter] = 1;
    for (int slot = 0; slot < 10; ++slot) {
        const int v = static_cast<int>((code >> (2 * slot)) & 3u);
        const int index = slot < 5 ? slot : slot + 1;
        // Every non-empty value other than `own` reads as blocked, so one classifier can serve
        // both colours.
        line[index] = v == 0 ? 0 : (v == own ? 1 : 2);
    }
    return line;
}

uint8_t Classifier::ClassifyCode(uint32_t code, int own, int state) {
    if (memo_[state] != 0xff) {
        return memo_[state];
    }
    Line line = Decode(code, own);
    return Classify(line);
}

// The state index of a code's line, in two halves: the part of the five
// slots in the low ten code bits (slot s weighs 3^s, as in StateIndex) and,
// times 3^5, the same for the high ten bits. Cell digits as in Decode: 0
// empty, 1 own stone, 2 anything else.
class StateIndexer {
public:
    explicit StateIndexer(int own) {
        for (uint32_t half = 0; half < halves_.size(); ++half) {
            int index = 0;
            for (int slot = 4; slot >= 0; --slot) {
                const int v = static_cast<int>((half >> (2 * slot)) & 3u);
                index = index * 3 + (v == 0 ? 0 : (v == own ? 1 : 2));
            }
            halves_[half] = static_cast<uint16_t>(index);
        }
    }
    int operator()(uint32_t code) const {
        return halves_[code & 1023u] + kHighWeight * halves_[(code >> 10) & 1023u];
    }

private:
    static constexpr int kHighWeight = 243;  // 3^5
    std::array<uint16_t, 1024> halves_{};
};

// Flags and value rule of one cell and colour from its pattern counts.
uint8_t Summarize(uint32_t packed, bool renjuBlack) {
    const auto field = [packed](int shift) { return static_cast<int>((packed >> shift) & 7u); };
    const int fives = field(PatternTable::kFiveShift);
    const int fours = field(PatternTable::kFourShift);
    const int openFours = field(PatternTable::kOpenFourShift);
    const int threes = field(PatternTable::kThreeShift);
    const int broken = field(PatternTable::kBrokenShift);
    // A five outranks the ban. A forbidden point carries no other flag, whatever else it would
    // make.
    if (renjuBlack && !fives && (broken || fours >= 2)) {
        return static_cast<uint8_t>(kFlagForbidden |
                                    (PatternTable::kBonusZero << PatternTable::kBonusShift));
    }
    uint8_t flags = fives ? kFlagFive : 0;
    if (fours) {
        flags |= kFlagFour;
    }
    if (openFours || fours >= 2) {
        flags |= kFlagWin4;
    }
    if (threes) {
        flags |= kFlagThree;
    }
    // The counts do not say whether the threes are real, so the point is only marked, not
    // forbidden.
    if (renjuBlack && !fives && threes >= 2) {
        flags |= kFlagSuspect;
    }
    int bonus = PatternTable::kBonusNone;
    // Tested before the double three, so one four with two threes gets kBonusFourThree.
    if (fours >= 2 || (fours && threes)) {
        bonus = PatternTable::kBonusFourThree;
    } else if (threes >= 2) {
        bonus = PatternTable::kBonusDoubleThree;
    }
    return static_cast<uint8_t>(flags | (bonus << PatternTable::kBonusShift));
}

}  // namespace

const PatternTable& PatternTable::Get() {
    static const PatternTable table;
    return table;
}

PatternTable::PatternTable()
    : blackFree_(kInnerCount),
      renjuPair_(kCodeCount),
      white_(kInnerCount),
      freePair_(kInnerCount),
      summaryFree_(1u << kCountBits),
      summaryRenju_(1u << kCountBits) {
    for (uint32_t packed = 0; packed < (1u << kCountBits); ++packed) {
        summaryFree_[packed] = Summarize(packed, false);
        summaryRenju_[packed] = Summarize(packed, true);
    }
    Classifier freeStyle(false);
    Classifier exact(true);
    // A code's line is read through its state index, two lookups: most of
    // the million codes share their state with one met before, and decoding
    // each of them cost most of the build.
    const StateIndexer blackIndex(kBlack);
    const StateIndexer whiteIndex(kWhite);
    for (uint32_t inner = 0; inner < kInnerCount; ++inner) {
        // The outermost cells read as empty; they cannot change these shapes.
        const uint32_t code = inner << 2;
        blackFree_[inner] = freeStyle.ClassifyCode(code, kBlack, blackIndex(code));
        white_[inner] = freeStyle.ClassifyCode(code, kWhite, whiteIndex(code));
        freePair_[inner] =
            PairOf(static_cast<Pattern>(blackFree_[inner]), static_cast<Pattern>(white_[inner]));
    }
    for (uint32_t code = 0; code < kCodeCount; ++code) {
        const auto black = static_cast<Pattern>(exact.ClassifyCode(code, kBlack, blackIndex(code)));
        renjuPair_[code] = PairOf(black, White(code));
    }
}

}  // namespace qipan::gomoku
