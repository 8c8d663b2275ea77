// Line-shape lookup: for every arrangement of the ten cells around a point
// on one line (five each side, two bits each), the shape a stone placed on
// the point makes for Black and for White.
#pragma once

#include <cstdint>
#include <vector>

#include "gomoku/core/Types.h"

namespace qipan::gomoku {

class PatternTable {
public:
    static constexpr int kCodeBits = 20;
    static constexpr uint32_t kCodeCount = 1u << kCodeBits;

    // The shared, immutable table (built once, on first use, thread-safe).
    static const PatternTable& Get();

    // Shape for Black; `renju` selects exact five (overline is no five).
    Pattern Black(uint32_t code, bool renju) const {
        return static_cast<Pattern>(renju ? renjuPair_[code] & 15u : blackFree_[Inner(code)]);
    }
    // Both shapes in one load, freestyle or renju: Black in the low four bits,
    // White in the high four (see PairOf).
    uint8_t FreePair(uint32_t code) const { return freePair_[Inner(code)]; }
    uint8_t RenjuPair(uint32_t code) const { return renjuPair_[code]; }
    static constexpr uint8_t PairOf(Pattern black, Pattern white) {
        return static_cast<uint8_t>(black | (white << 4));
    }
    // Shape for White: five or more always wins.
    Pattern White(uint32_t code) const { return static_cast<Pattern>(white_[Inner(code)]); }

    // The pair tables themselves, for loops that look many codes up: the
    // renju one by the full code, the freestyle one by Inner(code).
    const uint8_t* RenjuPairTable() const { return renjuPair_.data(); }
    const uint8_t* FreePairTable() const { return freePair_.data(); }

    // Where five or more wins, only the four cells each side matter: those
    // tables are indexed by the inner 16 bits (small enough to stay cached).
    static constexpr uint32_t Inner(uint32_t code) { return (code >> 2) & 0xFFFFu; }
    static constexpr uint32_t kInnerCount = 1u << 16;

    // Bit position of the neighbour at signed offset k (k in -5..-1, 1..5).
    static constexpr int Slot(int k) { return k < 0 ? k + 5 : k + 4; }

    // A cell's four patterns of one colour, counted in 3-bit fields (four
    // directions never overflow one): fives, fours (straight ones included),
    // straight fours, open threes, broken shapes (overline, two fours on one
    // line). The field sum of one pattern is PackedCounts(p).
    static constexpr int kFiveShift = 0;
    static constexpr int kFourShift = 3;
    static constexpr int kOpenFourShift = 6;
    static constexpr int kThreeShift = 9;
    static constexpr int kBrokenShift = 12;
    static constexpr int kCountBits = 15;
    static constexpr uint32_t PackedCounts(Pattern p) {
        switch (p) {
            case kOverline:
            case kDoubleFourLine:
                return 1u << kBrokenShift;
            case kF3:
                return 1u << kThreeShift;
            case kB4:
                return 1u << kFourShift;
            case kF4:
                return (1u << kFourShift) | (1u << kOpenFourShift);
            case kF5:
                return 1u << kFiveShift;
            default:
                return 0;
        }
    }
    // Summary of packed counts: the cell flags in the low six bits, and in the
    // top two bits how the value follows from the patterns' value sum
    // (kBonus: add 0, add the double-three or the four-three combination
    // bonus, or 0 for a forbidden point).
    enum Bonus : uint8_t {
        kBonusNone = 0,
        kBonusDoubleThree = 1,
        kBonusFourThree = 2,
        kBonusZero = 3
    };
    static constexpr int kBonusShift = 6;
    // The summary table for Black under renju (`renjuBlack`) or for any other
    // colour and rule, indexed by the packed counts.
    const uint8_t* Summaries(bool renjuBlack) const {
        return renjuBlack ? summaryRenju_.data() : summaryFree_.data();
    }

private:
    PatternTable();

    std::vector<uint8_t> blackFree_;
    std::vector<uint8_t> renjuPair_;  // exact-five Black with White
    std::vector<uint8_t> white_;
    std::vector<uint8_t> freePair_;
    std::vector<uint8_t> summaryFree_;
    std::vector<uint8_t> summaryRenju_;
};

}  // namespace qipan::gomoku
