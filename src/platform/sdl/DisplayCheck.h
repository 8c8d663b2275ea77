// Whether the process can open a window, decided before SDL is touched, and
// the one line the program prints when it cannot.
#pragma once

#include <string_view>

#include "platform/system/Environment.h"

namespace qipan::platform {

inline constexpr std::string_view NoDisplayMessage =
    "qipan: no display found; run it under a virtual display: xvfb-run -a make run";

// True when DISPLAY or WAYLAND_DISPLAY is set and not empty, or when
// SDL_VIDEODRIVER names a driver explicitly (the caller chose one, e.g.
// "offscreen"; SDL then decides whether it works).
bool EnvironmentOffersDisplay(const EnvironmentLookup& env);

}  // namespace qipan::platform
