// AnimationClip: a frame animation as the packaged assets describe it: the
// sprite names in play order and the frame rate.
#pragma once

#include <string>
#include <vector>

namespace qipan {

struct AnimationClip {
    std::string name;
    std::vector<std::string> frames;
    float frameRate = 12.0F;
};

}  // namespace qipan
