/*
 * Keeps one process-wide player in a function-local static, empty until SetPlayer fills it, and
 * forwards each sound request to whatever it holds then.
 */
#include "media/SoundService.h"

namespace qipan {

SoundService::Player& SoundService::Slot() {
    static Player player;
    return player;
}

void SoundService::SetPlayer(Player player) {
    Slot() = std::move(player);
}

bool SoundService::HasPlayer() {
    return static_cast<bool>(Slot());
}

void SoundService::PlayerSound(const std::string& name, float volume, float pitch) {
    if (const Player& player = Slot()) {
        player(name, volume, pitch);
    }
}

}  // namespace qipan
