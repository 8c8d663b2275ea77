// BoardMarks: the board's optional marks that the move list's settings
// switch on: the move number on every stone played (Gomoku; the layout
// stones of a puzzle get none) and the column letters (A from the left) and
// row numbers (1 at the bottom) along the board's lower and left edges.
// The edge labels live in an object "Coordinates" of the cell layer, made
// once and placed from the points' geometry at every board drawing.
// Main thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/WeakRef.h"

namespace qipan {

class GameDrawManager;
class LevelTile;

class BoardMarks {
public:
    // Numbers the stones of `placed` from the one after the `layout` first,
    // the newest in the last-move marker's red (it stands in for the
    // marker); with `on` false every number is taken off.
    static void NumberStones(const std::vector<platform::WeakRef<LevelTile>>& placed,
                             std::size_t layout, bool on);
    // Shows (placed on the current geometry) or hides the edge labels.
    static void ShowCoordinates(GameDrawManager& board, bool on);
    // The stored switches.
    static bool StoneNumbersOn();
    static bool CoordinatesOn();
};

}  // namespace qipan
