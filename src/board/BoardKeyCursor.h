// BoardKeyCursor: plays the board from the keyboard. The arrow keys move a
// cursor (the "KeyCursor" marker of the board's Operate layer) over the
// board's points; Enter acts on the point under it as a tap there does: the
// cell's own press and release handlers run with a pointer event at the
// cell's centre, so the game flow cannot tell keys from the mouse. On the
// Gomoku board a second Enter on the chosen point taps its confirm control.
// The cursor shows from the first arrow key on and starts in the middle of
// the board.
// Ownership: a component of the board's Operate object (BoardScene adds it);
// the marker is a weak reference. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector2Int.h"
#include "platform/core/WeakRef.h"

namespace qipan {

class LevelTile;

class BoardKeyCursor : public platform::Cloneable<BoardKeyCursor> {
public:
    BoardKeyCursor() = default;
    BoardKeyCursor(const BoardKeyCursor& other) = default;

    void SetMarker(platform::Object* marker) { marker_ = marker; }

    // Moves the cursor by (dx, dy) points (y grows downwards), kept on the
    // board; the first call only shows it where it stands.
    void Move(int dx, int dy);
    // A tap on the point under the cursor (or the confirm control when it
    // stands on the chosen Gomoku point). False when there is no board.
    bool Press();

    bool Shown() const { return shown_; }
    platform::Vector2Int Point() const { return point_; }

private:
    LevelTile* TileUnder() const;
    void PlaceMarker();

    platform::WeakRef<platform::Object> marker_;
    platform::Vector2Int point_{-1, -1};
    bool shown_ = false;
};

}  // namespace qipan
