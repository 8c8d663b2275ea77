// SoundService: where the game flow and the board ask for a sound effect by
// name ("GameTurnWhite", "GameTurn" ...). The sound manager plugs its player
// in at start-up; until one is plugged in a request plays nothing. Tests plug
// in a recorder. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace qipan {

class SoundService {
public:
    using Player = std::function<void(const std::string& name, float volume, float pitch)>;

    // Replaces the player (an empty one unplugs it).
    static void SetPlayer(Player player);
    static bool HasPlayer();
    static void PlayerSound(const std::string& name, float volume = 1.0F, float pitch = 1.0F);

private:
    static Player& Slot();
};

}  // namespace qipan
