/*
 * Checks that a display counts as offered only when one of the environment variables for it holds
 * a non-empty value, with the environment faked by a map.
 */
#include "platform/sdl/DisplayCheck.h"

#include <gtest/gtest.h>

#include <map>

namespace qipan::platform {
namespace {

EnvironmentLookup Table(std::map<std::string, std::string> values) {
    // The map is copied into the lambda, so the lookup outlives the call to Table. A missing name
    // gives nullopt and a name set to "" gives an empty string.
    return [values](const std::string& name) -> std::optional<std::string> {
        const auto it = values.find(name);
        if (it == values.end()) {
            return std::nullopt;
        }
        return it->second;
    };
}

TEST(DisplayCheck, NeedsADisplayVariableThatIsNotEmpty) {
    const struct {
        std::map<std::string, std::string> env;
        bool offers;
    } cases[] = {
        {{}, false},
        {{{"DISPLAY", ""}}, false},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
        {{{"HOME", "/root"}}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"SDL_VIDEODRIVER", "offscreen"}}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnvironmentOffersDisplay(Table(c.env)), c.offers) << c.env.size() << " variables";
    }
}

}  // namespace
}  // namespace qipan::platform
