// PreloadedResManager: a list of sprite sets to preload in one call. The
// application states preload their own sets; nothing calls this at start.
#pragma once

#include <string>
#include <vector>

#include "app/frame/MonoSingleton.h"

namespace qipan {

class PreloadedResManager : public MonoSingleton<PreloadedResManager> {
public:
    PreloadedResManager() = default;
    PreloadedResManager(const PreloadedResManager&) = default;

    // Preloads every set of _AtlasName through the resource manager.
    void PreloadAtlas();

    std::vector<std::string> _AtlasName{"Common", "Gomoku", "Level"};
};

}  // namespace qipan
