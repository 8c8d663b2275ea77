#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qipan::platform {

// Reads one environment variable; none when it is not set. Code that reads the
// environment takes one of these so tests can hand in their own table.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The lookup over the real process environment.
EnvironmentLookup ProcessEnvironment();

}  // namespace qipan::platform
