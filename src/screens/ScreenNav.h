// ScreenNav: the moves between screens shared by several screens.
//   Go(target, from)  shows `target` and closes `from` once `target` shows,
//                     so a screen that cannot be built (its class or
//                     template is missing, logged by the manager) never
//                     leaves the player on an empty window: `from` stays
//                     and a hint says the screen is coming in a later
//                     version (no class in this build) or could not be
//                     opened;
//   GameMenu()        the menu of the current game ("MenuUI" for Gomoku,
//                     "CCMenuUI" for Chinese chess).
//   ShowBackToStart(b) a game menu's Back, which leads to the start screen:
//                     shown and working when this run offers the game
//                     choice, otherwise (nothing to go back to) hidden and
//                     disabled.
//   Text(id)          string `id` of the string table in the interface language.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "app/frame/MessageContent.h"

namespace qipan {

namespace platform {
class Button;
class Object;
class Scene;
}  // namespace platform

class ScreenNav {
public:
    static constexpr std::uint32_t kCannotOpen = 212;
    static constexpr std::uint32_t kComingSoon = 213;

    static bool Go(const std::string& target, const std::string& from,
                   const MessageContent& args = {});
    // The hint of a screen that did not open.
    static void CannotOpen(const std::string& target);
    // The Chinese text, or string `id` in other languages (the Chinese text
    // when the table has no such row).
    static std::string TextOr(std::uint32_t id, const char* chinese);
    static std::string GameMenu();
    static void ShowBackToStart(platform::Button* back);
    static std::string Text(std::uint32_t id);
    // The scene a screen root lives in, or none.
    static platform::Scene* SceneOf(const platform::Object* root);
};

}  // namespace qipan
