// BoardPreview: another position shown on the board for a while, read-only
// (the replay of a game's moves). The live pieces are hidden, not touched,
// and pooled pieces from the same templates stand on the cells instead; the
// cells' markers are hidden, the last-move marker moves to the preview's
// last move and, for a piece that moved (Chinese chess), the cell it came
// from shows its from-marker as on the live board. End() shows the live game again. The live game
// may go on underneath (a computer move): what it changed meanwhile is what End() puts back, and a
// Show() after such a change hides its new pieces too. Board input must be kept away meanwhile by
// the screen that shows it. Ownership: the pieces it spawned return to their pool at End() or when
// it is destroyed; everything else is held by WeakRef. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Vector2Int.h"
#include "platform/core/Vector3.h"
#include "platform/core/WeakRef.h"

namespace qipan {

class BoardPreview {
public:
    struct Piece {
        platform::Vector2Int point;
        // The entry of the piece templates in use (GameData::BlockTileItem).
        std::size_t entry = 0;
        // A number drawn on the piece (Gomoku move numbers); 0 for none.
        // The piece on the last move shows it as the newest stone.
        std::int32_t number = 0;
    };

    BoardPreview() = default;
    ~BoardPreview();
    BoardPreview(const BoardPreview&) = delete;
    BoardPreview& operator=(const BoardPreview&) = delete;

    // Shows `pieces` (replacing an earlier preview) with the last-move marker
    // on `lastMove`, or no marker, and the from-marker on the cell `lastFrom`
    // (none: no cell shows it).
    void Show(const std::vector<Piece>& pieces, std::optional<platform::Vector2Int> lastMove,
              std::optional<platform::Vector2Int> lastFrom = std::nullopt);
    void End();
    bool Showing() const { return showing_; }
    std::size_t PieceCount() const { return spawned_.size(); }

    // Sets the number of a piece view: with `number` above 0 it is written
    // on the child "Number" (a text), or on "NumberNewest" for the newest
    // stone (the last-move marker's red, which then stands in for the
    // marker); with 0 both are hidden. Pieces without them are left alone.
    static void SetNumber(platform::Object& piece, std::int32_t number, bool newest = false);
    // Whether the piece shows its number as the newest stone.
    static bool ShowsNewestNumber(const platform::Object& piece);

private:
    // A marker of the live game the preview hides: its own state (`live`)
    // and the one the preview gave it (`shown`); a difference found later
    // is a change the live game made meanwhile.
    struct Part {
        platform::WeakRef<platform::Object> object;
        bool live = false;
        bool shown = false;
    };
    void Capture();
    // Takes in what the live game changed since the preview set its state.
    void Recapture();
    void DespawnPreview();
    // Notes a hidden marker the preview showed, so it is not taken for a
    // change of the live game.
    void MarkShown(const platform::Object& object);
    static void ShowLivePieces(bool visible);

    bool showing_ = false;
    std::vector<platform::WeakRef<platform::Object>> spawned_;
    std::vector<Part> parts_;
    platform::WeakRef<platform::Object> marker_;
    bool markerLive_ = false;
    platform::Vector3 markerLivePosition_;
    bool markerShown_ = false;
    platform::Vector3 markerShownPosition_;
};

}  // namespace qipan
