// A scene for control tests: a root canvas "/UIRoot" over the design canvas,
// pointer and key routing, and a headless driver on a driven clock.
#pragma once

#include <string>

#include "platform/core/Canvas.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/input/KeyInput.h"
#include "platform/input/KeyRouter.h"
#include "platform/input/PointerInput.h"
#include "platform/input/PointerRouter.h"
#include "platform/time/DrivenClock.h"
#include "support/UiBox.h"

namespace qipan::test {

struct UiScene {
    UiScene() {
        root = scene.CreateObject("UIRoot");
        root->AddComponent<platform::Canvas>();
        driver.SetKeyInput(&keys);
    }

    // A child of `parent` (the root when null) with an Image, its lower-left
    // corner at (x, y) of the parent, w x h in size.
    platform::Object* Box(const std::string& name, float x, float y, float w, float h,
                          platform::Object* parent = nullptr) {
        return AddUiBox(parent != nullptr ? parent : root, name, x, y, w, h);
    }

    // Press at one point, move to the others, release at the last, one
    // frame per event.
    void Press(float x, float y) { Push(platform::PointerPhase::Press, x, y, true); }
    void Move(float x, float y) { Push(platform::PointerPhase::Move, x, y, true); }
    void Release(float x, float y) { Push(platform::PointerPhase::Release, x, y, false); }
    void Wheel(float x, float y, float steps) {
        platform::PointerEvent event;
        event.phase = platform::PointerPhase::Scroll;
        event.x = x;
        event.y = y;
        event.scrollY = steps;
        pointers.Push(event);
        driver.StepFrame();
    }

    platform::DrivenClock clock;
    platform::Scene scene{clock};
    platform::PointerInput pointers;
    platform::PointerRouter router{scene, pointers};
    platform::KeyInput keys;
    platform::KeyRouter keyRouter{scene, keys};
    platform::HeadlessDriver driver{scene, clock, pointers};
    platform::Object* root = nullptr;

private:
    void Push(platform::PointerPhase phase, float x, float y, bool pressed) {
        platform::PointerEvent event;
        event.phase = phase;
        event.x = x;
        event.y = y;
        event.pressed = pressed;
        pointers.Push(event);
        driver.StepFrame();
    }
};

}  // namespace qipan::test
