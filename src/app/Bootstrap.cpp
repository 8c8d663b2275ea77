#include "app/Bootstrap.h"

#include <cstdlib>
#include <string>

#include "app/HostStartup.h"
#include "app/Main.h"
#include "app/ScreenStartup.h"
#include "app/StoreNotice.h"
#include "app/frame/Loom.h"
#include "board/BoardKinds.h"
#include "data/PlayerData.h"
#include "media/LocalizationKinds.h"
#include "media/ResourceManager.h"
#include "media/SoundManager.h"
#include "media/StoreAssetSource.h"
#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "screens/DesktopKeys.h"
#include "screens/ScreenKinds.h"
#include "screens/UIBackKey.h"
#include "screens/UIManager.h"
#include "widgets/WidgetKinds.h"

namespace qipan {

AppRoots CreateApp(platform::Scene& scene, std::shared_ptr<AssetSource> assets,
                   const AppOptions& options, std::shared_ptr<platform::AudioOutput> audio) {
    AppRoots roots;
    // Root order is frame order: the root ticks before the screens.
    roots.main = scene.CreateObject("Main");
    roots.uiRoot = scene.CreateObject("UIRoot");
    roots.uiRoot->AddComponent<platform::RectTransform>();
    roots.uiRoot->AddComponent<platform::CanvasScaler>();  // before the canvas lays itself out
    roots.uiRoot->AddComponent<platform::Canvas>();
    UIManager::BuildLayers(*roots.uiRoot);
    // Escape and Back act as the close control of the screen on top.
    roots.uiRoot->AddComponent<UIBackKey>();
    roots.uiRoot->AddComponent<DesktopKeys>();

    roots.app = roots.main->AddComponent<Main>();
    // The player hears of a store that cannot keep the progress.
    roots.main->AddComponent<StoreNotice>();
    ConnectScreens(*roots.app);
    ConnectHost(*roots.app);
    // The component types of the board, screen and localization templates.
    if (auto* store = dynamic_cast<StoreAssetSource*>(assets.get())) {
        BoardKinds::Register(store->Store().Factory());
        ScreenKinds::Register(store->Store().Factory());
        WidgetKinds::Register(store->Store().Factory());
        LocalizationKinds::Register(store->Store().Factory());
    }
    if (ResourceManager* resources = ResourceManager::Instance()) {
        // The packaged assets come with the game: a screen or board template
        // or a sprite set that cannot be loaded is a broken installation, and
        // the game ends on it as on a broken table.
        if (dynamic_cast<StoreAssetSource*>(assets.get()) != nullptr) {
            resources->SetRequiredAssetFailure([](const std::string& message) {
                if (Main* root = Main::Instance()) {
                    root->Fail(message);
                }
            });
        }
        resources->SetAssetSource(std::move(assets));
    }
    if (SoundManager* sound = SoundManager::Instance(); sound != nullptr && audio) {
        sound->SetOutput(std::move(audio));
    }
    if (options.language) {
        if (PlayerData* data = PlayerData::Instance()) {
            const platform::SystemLanguage language = *options.language;
            data->SetLanguageSource([language] { return language; });
        }
    }
    if (options.seed) {
        ::setenv("QIPAN_ENGINE_SEED", std::to_string(*options.seed).c_str(), 1);
    }
    UIManager::Instance().SetChooseGame(options.chooseGame);
    roots.app->isEditorLevel = options.editor;
    // The dispatcher is a child of the root, so its step follows the root's tick.
    Loom::Initialize();
    return roots;
}

}  // namespace qipan
