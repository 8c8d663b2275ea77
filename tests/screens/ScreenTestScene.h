// A scene for screen tests: the root "Main" (singleton home), the screen
// root "/UIRoot" with its three layers, a fresh message center, a fresh
// screen manager on an in-memory asset source, driven by a headless driver.
#pragma once

#include <memory>

#include "app/frame/MessageCenter.h"
#include "app/frame/Scheduler.h"
#include "app/frame/SingletonRoot.h"
#include "media/ResourceManager.h"
#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/input/KeyInput.h"
#include "platform/input/KeyRouter.h"
#include "platform/input/PointerInput.h"
#include "platform/input/PointerRouter.h"
#include "platform/time/DrivenClock.h"
#include "screens/HintManager.h"
#include "screens/UIManager.h"
#include "support/FakeAssetSource.h"

namespace qipan::test {

// Builds a whole headless screen world on construction and takes it apart on destruction, so a
// test can show screens at once. The scene runs on the driven clock, and both routers and the
// driver work on that one scene. The scheduler and the two screen managers outlive a test, so they
// are emptied before the set-up as well as after it, and only one such world can be in use at a
// time. Tests reach the manager through Screens(), add assets through source and let time pass
// with Frames().
struct ScreenTestScene {
    ScreenTestScene() {
        Scheduler::Instance().Clear();
        UIManager::ReleaseInstance();
        HintManager::ReleaseInstance();
        MessageCenter::Instance().Initialize();
        main = scene->CreateObject("Main");
        SingletonRoot::Set(main);
        uiRoot = scene->CreateObject("UIRoot");
        uiRoot->AddComponent<platform::RectTransform>();
        uiRoot->AddComponent<platform::CanvasScaler>();
        uiRoot->AddComponent<platform::Canvas>();
        UIManager::BuildLayers(*uiRoot);
        ResourceManager::Instance()->SetAssetSource(source);
        UIManager::Instance().Initialize(scene.get());
        driver.SetKeyInput(&keys);
    }
    ~ScreenTestScene() {
        // Screens first (they leave the message center), then the scene.
        UIManager::ReleaseInstance();
        HintManager::ReleaseInstance();
        // The routers were built on *scene, so they go before scene.reset() frees it.
        keyRouter.reset();
        pointerRouter.reset();
        scene.reset();
        Scheduler::Instance().Clear();
    }
    ScreenTestScene(const ScreenTestScene&) = delete;
    ScreenTestScene& operator=(const ScreenTestScene&) = delete;

    UIManager& Screens() { return UIManager::Instance(); }
    void Frames(int count) { driver.StepFrames(static_cast<std::uint64_t>(count)); }

    // Members are built in declaration order: the scene takes the clock, and the routers and the
    // driver take the scene, so the clock and the scene must stay declared ahead of them.
    platform::DrivenClock clock;
    std::unique_ptr<platform::Scene> scene = std::make_unique<platform::Scene>(clock);
    std::shared_ptr<FakeAssetSource> source = std::make_shared<FakeAssetSource>();
    platform::PointerInput pointers;
    platform::KeyInput keys;
    std::unique_ptr<platform::PointerRouter> pointerRouter =
        std::make_unique<platform::PointerRouter>(*scene, pointers);
    std::unique_ptr<platform::KeyRouter> keyRouter =
        std::make_unique<platform::KeyRouter>(*scene, keys);
    platform::HeadlessDriver driver{*scene, clock, pointers};
    platform::Object* main = nullptr;
    platform::Object* uiRoot = nullptr;
};

}  // namespace qipan::test
