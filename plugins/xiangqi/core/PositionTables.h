// Direction and slot tables shared by the Position files (generation,
// attacks, FEN reading). Internal to the engine core.
#pragma once

namespace qipan::xiangqi {

inline constexpr int kOrthogonal[4] = {-16, 16, -1, 1};
inline constexpr int kDiagonal[4] = {-17, -15, 15, 17};
// Horse jumps with the leg square that must be empty for each.
inline constexpr int kHorseJump[8] = {-33, -31, 33, 31, -18, 14, 18, -14};
inline constexpr int kHorseLeg[8] = {-16, -16, 16, 16, -1, -1, 1, 1};

// First slot and slot count of every kind within a side.
inline constexpr int kSlotBase[7] = {0, 1, 3, 5, 7, 9, 11};
inline constexpr int kSlotCount[7] = {1, 2, 2, 2, 2, 2, 5};

}  // namespace qipan::xiangqi
