/*
 * Builds the whole application through CreateApp on a hand-driven clock and a fake asset source,
 * then runs a single frame. CreateApp makes the object tree at once, but the start-up steps wait
 * for the first scene update, so the test checks the tree before that update and the steps, states
 * and loaded sprites after it.
 */
#include "app/Bootstrap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Main.h"
#include "app/frame/Loom.h"
#include "app/frame/Scheduler.h"
#include "media/ResourceManager.h"
#include "platform/core/Canvas.h"
#include "platform/time/DrivenClock.h"
#include "screens/UIManager.h"
#include "support/FakeAssetSource.h"
#include "support/TempDataFolder.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;

TEST(BootstrapTest, MakesTheRootsAndStartsOnTheFirstFrame) {
    // The scheduler is shared by the whole process, so what an earlier test left in it is cleared
    // first.
    Scheduler::Instance().Clear();
    const test::TempDataFolder data;
    platform::DrivenClock clock;
    platform::Scene scene(clock);
    auto source = std::make_shared<test::FakeAssetSource>();
    source->AddAtlas("Atlas/Common", test::MakeAtlas("Common", {"bg"}));

    const AppRoots roots = CreateApp(scene, source);
    ASSERT_NE(roots.app, nullptr);
    EXPECT_EQ(scene.Find("/Main"), roots.main);
    EXPECT_EQ(scene.Find("/UIRoot"), roots.uiRoot);
    EXPECT_NE(roots.uiRoot->GetComponent<platform::Canvas>(), nullptr);
    EXPECT_EQ(Main::Instance(), roots.app);
    EXPECT_NE(scene.Find("/Main/Loom"), nullptr);
    EXPECT_EQ(&ResourceManager::Instance()->GetObject(), scene.Find("/Main/ResourceManager"));

    std::vector<std::string> entered;
    // Set between CreateApp and the first update; any later and the entry into InitState would be
    // missed.
    roots.app->GetStateMachine().SetEnterListener(
        [&](const State& state) { entered.emplace_back(state.GetName()); });
    EXPECT_TRUE(roots.app->CompletedStartupSteps().empty());
    clock.Step(1.0 / 60.0);
    scene.Update();
    EXPECT_THAT(
        roots.app->CompletedStartupSteps(),
        ElementsAre("SetTargetFrameRate", "ConfigManager.LoadConfig(Gomoku)",
                    "SoundManager.Initialize", "MessageCenter.Initialize", "UIManager.Initialize",
                    "GameDrawManager.Initialize", "GameADManager.Initialize",
                    "InlandSdkTools.ShowPrivacyPolicy", "InitGameState", "ChangeState(InitState)",
                    "SetGlobalStateState(GlobalState)"));
    // The screen manager has the layers; without templates the start screen
    // is not built and makes no choice.
    EXPECT_NE(UIManager::Instance().MiddleCanvas(), nullptr);
    EXPECT_EQ(UIManager::Instance().MiddleCanvas(), scene.Find("/UIRoot/MiddleCanvas"));
    // InitState moves on to GameState while it is being entered. GlobalState comes last because
    // start-up sets it after the change to InitState.
    EXPECT_THAT(entered, ElementsAre("InitState", "GameState", "GlobalState"));
    // InitState preloaded the common sprite set through the resource manager.
    ASSERT_EQ(ResourceManager::Instance()->Atlases().size(), 1U);
    // The sprite comes from the one atlas given to the fake source above.
    EXPECT_NE(ResourceManager::Instance()->LoadSpriteForAtlas("bg"), nullptr);
    EXPECT_EQ(Scheduler::Instance().CurrentFrame(), 1U);
}

}  // namespace
}  // namespace qipan
