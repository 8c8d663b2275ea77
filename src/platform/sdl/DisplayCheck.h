// Whether the process can open a window, decided before SDL is touched, and
// the one line the program prints when it cannot.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qipan::platform {

inline constexpr std::string_view NoDisplayMessage =
    "qipan: no display found; run it under a virtual display: xvfb-run -a make run";

// Reads an environment variable; none when unset.
using EnvReader = std::function<std::optional<std::string>(std::string_view name)>;

// The process environment.
std::optional<std::string> ReadProcessEnv(std::string_view name);

// True when DISPLAY or WAYLAND_DISPLAY is set and not empty, or when
// SDL_VIDEODRIVER names a driver explicitly (the caller chose one, e.g.
// "offscreen"; SDL then decides whether it works).
bool EnvironmentOffersDisplay(const EnvReader& env);

}  // namespace qipan::platform
