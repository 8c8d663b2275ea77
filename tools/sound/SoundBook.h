// SoundBook: every clip of the game by name, each a recipe that makes its
// track from the voices: board clicks, button tick, turn and countdown
// sounds, the entry, win and fail phrases and the looping background tune.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Track.h"

namespace qipan::sound {

struct ClipRecipe {
    std::string name;
    std::function<Track()> make;
};

class SoundBook {
public:
    static const std::vector<ClipRecipe>& Clips();
    // The background tune alone (also used by the tests of its loop).
    static Track BackgroundTune();
};

}  // namespace qipan::sound
