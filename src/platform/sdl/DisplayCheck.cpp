#include "platform/sdl/DisplayCheck.h"

#include <cstdlib>

namespace qipan::platform {

std::optional<std::string> ReadProcessEnv(std::string_view name) {
    const std::string key(name);
    const char* value = std::getenv(key.c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

bool EnvironmentOffersDisplay(const EnvReader& env) {
    for (std::string_view name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const std::optional<std::string> value = env(name);
        if (value && !value->empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace qipan::platform
