/*
 * Adds two steps to Main's start-up list and a press listener to the pointer input. ConnectHost
 * only edits the list, so it has to run before Main::Initialize walks it; the ad manager is set up
 * when its own step runs. From then on screen changes refresh the banner while ads are enabled.
 */
#include "app/HostStartup.h"

#include <algorithm>

#include "app/Main.h"
#include "host/GameADManager.h"
#include "host/InlandSdkTools.h"
#include "screens/UIManager.h"

namespace qipan {

namespace {

void InitializeAds(Main&) {
    GameADManager* ads = GameADManager::Instance();
    if (ads == nullptr) {
        return;
    }
    ads->SetScreenShowing(
        [](std::string_view name) { return UIManager::Instance().IsTheUIShowing(name); });
    ads->Initialize();
    // The banner follows the screens while the manager lives.
    const UIManager::HandlerId handler = UIManager::AddUpdateChangeUIHandler([] {
        if (GameADManager* live = GameADManager::Peek(); live != nullptr && live->Enabled()) {
            live->UpdateBannerState();
        }
    });
    ads->KeepSubscription([handler] { UIManager::RemoveUpdateChangeUIHandler(handler); });
}

void ShowPrivacyPolicy(Main&) {
    if (InlandSdkTools* sdk = InlandSdkTools::Instance()) {
        sdk->ShowPrivacyPolicy();
    }
}

}  // namespace

void ConnectHost(Main& main) {
    std::vector<Main::StartupStep>& steps = main.StartupSteps();
    auto after = std::find_if(steps.begin(), steps.end(), [](const Main::StartupStep& step) {
        return step.name == "GameDrawManager.Initialize";
    });
    if (after != steps.end()) {
        ++after;
    }
    // insert returns the new step's position and invalidates the iterator passed in, so after + 1
    // puts the privacy notice directly behind the ads. If the named step is not found, both go to
    // the end of the list.
    after = steps.insert(after, Main::StartupStep{"GameADManager.Initialize", InitializeAds});
    steps.insert(after + 1,
                 Main::StartupStep{"InlandSdkTools.ShowPrivacyPolicy", ShowPrivacyPolicy});
}

void ListenForTouches(platform::PointerInput& pointers) {
    pointers.AddListener([](const platform::PointerEvent& event) {
        if (event.phase != platform::PointerPhase::Press) {
            return;
        }
        if (GameADManager* ads = GameADManager::Instance()) {
            ads->NoteTouch();
        }
    });
}

}  // namespace qipan
