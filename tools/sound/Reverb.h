// Reverb: a small room (four parallel combs into two all-passes) that gives
// the phrases and the tune some air. Deterministic, no state between calls.
#pragma once

#include <vector>

namespace qipan::sound {

class Reverb {
public:
    // The reverberated signal alone (mix it under the dry one). With `loop`,
    // the input is treated as repeating, so that a looping track's tail
    // continues into its start.
    static std::vector<float> Wet(const std::vector<float>& dry, double roomSize, double damping,
                                  bool loop);
};

}  // namespace qipan::sound
