#pragma once

#include "app/Main.h"
#include "app/frame/Loom.h"
#include "diagnostics/ScreenDebug.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/input/KeyInput.h"
#include "platform/input/KeyRouter.h"
#include "platform/input/PointerInput.h"
#include "platform/input/PointerRouter.h"
#include "platform/time/DrivenClock.h"

namespace qipan {

// A running application as far as the overlay needs one: the root "Main"
// (its start-up not run: the root is disabled), the main-thread dispatcher
// under it, and the pointer and key paths of a frame.
struct RunningApp {
    RunningApp() {
        main = scene.CreateObject("Main");
        main->AddComponent<Main>()->SetEnabled(false);
        Loom::Current();
        driver.SetKeyInput(&keys);
    }

    // The overlay singleton if one was made, without making it.
    ScreenDebug* Overlay() const {
        return main->Find("ScreenDebug") != nullptr
                   ? main->Find("ScreenDebug")->GetComponent<ScreenDebug>()
                   : nullptr;
    }
    std::size_t OverlayCount() const { return Overlay() != nullptr ? Overlay()->Count() : 0U; }

    platform::DrivenClock clock;
    platform::Scene scene{clock};
    platform::PointerInput pointers;
    platform::KeyInput keys;
    platform::PointerRouter pointerRouter{scene, pointers};
    platform::KeyRouter keyRouter{scene, keys};
    platform::HeadlessDriver driver{scene, clock, pointers};
    platform::Object* main = nullptr;
};

}  // namespace qipan
