// AudioState: one pooled player lent out by the sound manager, with what the
// per-frame update needs to fade it and to return it to the pool.
#pragma once

#include "media/AudioItem.h"
#include "platform/core/WeakRef.h"

namespace qipan {

class AudioSource;

struct AudioState {
    platform::WeakRef<AudioSource> audio;
    float stateTime = 0.0F;  // real seconds of the last state change
    float length = 0.0F;     // clip length in seconds
    bool isFadingIn = false;
    bool isFadingOut = false;
    float fadeTime = 0.0F;  // seconds
    float fadeOutStartVolume = 0.0F;
    AudioItem item;
};

}  // namespace qipan
