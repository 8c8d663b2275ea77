// AudioItem: one request to play a sound: the loaded clip, its name, the
// volume and pitch it plays at, and the shortest time between two starts of
// the same clip as an effect.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace qipan {

struct AudioItem {
    std::shared_ptr<const platform::AudioClip> clip;
    float minInterval = 0.1F;  // seconds
    float volume = 0.3F;
    float pitch = 1.0F;
    std::string name;
};

}  // namespace qipan
