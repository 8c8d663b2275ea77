// Line-shape lookup: for every arrangement of the ten cells around a point
// on one line (five each side, two bits each), the shape a stone placed on
// the point makes for Black and for White.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Types.h"

namespace qipan::gomoku {

class PatternTable {
 public:
  static constexpr int kCodeBits = 20;
  static constexpr uint32_t kCodeCount = 1u << kCodeBits;

  // The shared, immutable table (built once, on first use, thread-safe).
  static const PatternTable& Get();

  // Shape for Black; `renju` selects exact five (overline is no five).
  Pattern Black(uint32_t code, bool renju) const {
    return static_cast<Pattern>(renju ? blackRenju_[code] : blackFree_[Inner(code)]);
  }
  // Both freestyle shapes in one load: Black in the low byte, White high.
  uint16_t FreePair(uint32_t code) const { return freePair_[Inner(code)]; }
  // Shape for White: five or more always wins.
  Pattern White(uint32_t code) const { return static_cast<Pattern>(white_[Inner(code)]); }

  // Where five or more wins, only the four cells each side matter: those
  // tables are indexed by the inner 16 bits (small enough to stay cached).
  static constexpr uint32_t Inner(uint32_t code) { return (code >> 2) & 0xFFFFu; }
  static constexpr uint32_t kInnerCount = 1u << 16;

  // Bit position of the neighbour at signed offset k (k in -5..-1, 1..5).
  static constexpr int Slot(int k) { return k < 0 ? k + 5 : k + 4; }

 private:
  PatternTable();

  std::vector<uint8_t> blackFree_;
  std::vector<uint8_t> blackRenju_;
  std::vector<uint8_t> white_;
  std::vector<uint16_t> freePair_;
};

}  // namespace qipan::gomoku
