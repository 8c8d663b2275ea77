// UIButton: what makes a Button a button of the game's screens. Made on a
// button's object by the screen binding (UIButton::Bind), before the screen
// attaches its own handler, it adds a click listener that plays the sound
// "ClickNormalBtn" at volume 1 and pitch 1, so the sound comes first.
// Ownership: a component of the button's object.
#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace qipan {

class UIButton : public platform::Cloneable<UIButton> {
public:
    UIButton() = default;
    // A copy (of a template) is attached again by the binding of its copy.
    UIButton(const UIButton& other) : platform::Cloneable<UIButton>(other) {}

    // The Button at `path` under `root`, with its UIButton attached; none
    // (logged) when there is no button there.
    static platform::Button* Bind(platform::Object* root, std::string_view path);
    // Attaches a UIButton to the button's object (once) and returns it.
    static UIButton* Attach(platform::Button& button);

    void PlayClickSound();
};

}  // namespace qipan
