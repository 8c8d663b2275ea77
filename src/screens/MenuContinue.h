// MenuContinue: the "Continue" button of the two game menus. It shows when
// the game of the menu has a saved game in progress (GameLogic keeps it in
// the data folder) and then stands first in the column of mode buttons,
// which close up to make room for it between the band above and the card
// below; without a saved game the column is as the template lays it out.
// Under its name the button says which game it continues: against the
// computer at which strength (named as the level screen names it), or two
// players, and how many moves were made.
// A tap starts the saved game as it was left and opens the game screen.
// Ownership: a member of the menu screen; controls are held by WeakRef.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/SavedGameStore.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/core/WeakRef.h"

namespace qipan {

class MenuContinue {
public:
    // `grid` holds "Continue" and the mode buttons named in `modes`, top to
    // bottom; `top` and `bottom` are the canvas heights (from the centre)
    // the column may use while Continue shows.
    void Bind(platform::Object* grid, const std::vector<const char*>& modes, float top,
              float bottom);
    // Shows Continue when there is a game to continue, and lays out the column.
    void Refresh();
    // Continues the saved game from the menu `screen`: false (logged, the
    // menu stays) when there is none to continue.
    static bool Continue(const char* screen);

    platform::Object* Button() const { return continue_.Get(); }

    // String rows of the second line.
    static constexpr std::uint32_t kComputerMoves = 470;
    static constexpr std::uint32_t kComputerOneMove = 471;
    static constexpr std::uint32_t kTwoPlayersMoves = 472;
    static constexpr std::uint32_t kTwoPlayersOneMove = 473;
    // The second line for `game`, in the language in use.
    static std::string Detail(const SavedGame& game);

private:
    struct Slot {
        platform::WeakRef<platform::Object> object;
        platform::Vector2 position;
        platform::Vector2 size;
    };
    platform::WeakRef<platform::Object> continue_;
    platform::WeakRef<platform::Object> detail_;
    std::vector<Slot> modes_;
    float top_ = 0.0F;
    float bottom_ = 0.0F;
};

}  // namespace qipan
