/*
 * Looks up three environment variables in turn and stops at the first that is set and not empty.
 */
#include "platform/sdl/DisplayCheck.h"

namespace qipan::platform {

bool EnvironmentOffersDisplay(const EnvironmentLookup& env) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const std::optional<std::string> value = env(name);
        if (value && !value->empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace qipan::platform
