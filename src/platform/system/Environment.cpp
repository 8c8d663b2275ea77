/*
 * Wraps std::getenv as a lookup that keeps an unset variable (none) apart from one set to empty
 * text.
 */
#include "platform/system/Environment.h"

#include <cstdlib>

namespace qipan::platform {

EnvironmentLookup ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());  // NOLINT(concurrency-mt-unsafe)
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
    };
}

}  // namespace qipan::platform
