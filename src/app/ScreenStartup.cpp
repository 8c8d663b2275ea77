#include "app/ScreenStartup.h"

#include <algorithm>

#include "app/Main.h"
#include "app/frame/Scheduler.h"
#include "platform/core/Callback.h"
#include "screens/UIManager.h"

namespace qipan {

void ConnectScreens(Main& main) {
    std::vector<Main::StartupStep>& steps = main.StartupSteps();
    auto after = std::find_if(steps.begin(), steps.end(), [](const Main::StartupStep& step) {
        return step.name == "MessageCenter.Initialize";
    });
    if (after != steps.end()) {
        ++after;
    }
    steps.insert(after, Main::StartupStep{"UIManager.Initialize", [](Main& root) {
                                              UIManager& manager = UIManager::Instance();
                                              manager.Initialize(root.GetObject().GetScene());
                                              // Destroyed screens are freed between frames.
                                              Scheduler::Instance().AddUpdator(platform::Callback(
                                                  &manager, &UIManager::FlushDestroyed));
                                          }});
    main.SetScreenPresenter(
        [](const std::string& screenName) { UIManager::Instance().ShowGameUI(screenName); });
    UIManager::Instance().SetStateChanger([](std::string_view stateName) {
        Main* root = Main::Instance();
        return root != nullptr && root->ChangeState(stateName);
    });
}

}  // namespace qipan
