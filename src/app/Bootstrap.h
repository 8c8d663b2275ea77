// Bootstrap: starts the application in a scene the same way for the program
// and for headless runs.
//
// CreateApp makes the root object "Main" with its Main component (the
// component singletons, the resource manager on `assets` and the main-thread
// dispatcher become its children) and the screen root "/UIRoot", a canvas
// with a 720 x 1280 reference resolution. Nothing else is needed: the
// caller then runs frames (advance the clock, Scene::Update); the start-up
// sequence runs during the first frame. In the program and in headless runs:
//
//   platform::RealClock clock;            // platform::DrivenClock in tests
//   platform::Scene scene(clock);
//   CreateApp(scene, std::make_shared<StoreAssetSource>(assetsFolder));
//   every frame: clock.BeginFrame() (or DrivenClock::Step), scene.Update(),
//   then draw the scene.
#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "media/AssetSource.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace qipan {

class Main;

struct AppRoots {
    platform::Object* main = nullptr;    // "/Main"
    platform::Object* uiRoot = nullptr;  // "/UIRoot"
    Main* app = nullptr;
};

// `assets` may be null: every asset then reads as missing. `options` are the
// command line's choices: the language replaces the system's, the seed goes
// to the engine libraries (environment variable QIPAN_ENGINE_SEED, read when
// they are bound), chooseGame keeps the start screen on its first show.
// Sound plays on `audio` (the SDL mixer in a window); null gives the sound
// manager a null output of its own.
AppRoots CreateApp(platform::Scene& scene, std::shared_ptr<AssetSource> assets,
                   const AppOptions& options = {},
                   std::shared_ptr<platform::AudioOutput> audio = nullptr);

}  // namespace qipan
