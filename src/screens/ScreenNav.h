// ScreenNav: the moves between screens shared by several screens.
//   Go(target, from)  shows `target` and closes `from` once `target` shows,
//                     so a screen that cannot be built (its class or
//                     template is missing, logged by the manager) never
//                     leaves the player on an empty window;
//   GameMenu()        the menu of the current game ("MenuUI" for Gomoku,
//                     "CCMenuUI" for Chinese chess).
//   Text(id)          string `id` of the string table in the interface language.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace qipan {

namespace platform {
class Object;
class Scene;
}  // namespace platform

class ScreenNav {
public:
    static bool Go(const std::string& target, const std::string& from);
    static std::string GameMenu();
    static std::string Text(std::uint32_t id);
    // The scene a screen root lives in, or none.
    static platform::Scene* SceneOf(const platform::Object* root);
};

}  // namespace qipan
