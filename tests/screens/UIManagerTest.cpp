/*
 * Puts screens that record their calls into the screen manager and checks what the manager does to
 * them as they are shown, closed, shown again and destroyed. The fixture swaps three entries of
 * the factory table for recording screens, each writing to its own log, so a test can compare the
 * whole order of calls with one list. Listener counts in the shared message center and a counter
 * on the manager's change event show the effects outside the screen. Templates must be added to
 * the scene before a show, because a screen without one gets no view.
 */
#include "screens/UIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame/MessageID.h"
#include "screens/ScreenTestScene.h"
#include "screens/UICommonAnimation.h"
#include "support/LogCapture.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A screen that writes down every call the manager makes.
class RecordingUI : public UICommonAnimation {
public:
    // The log is held by reference, so it must outlive the screen. `animated` decides whether the
    // base class gets set up, `listens` whether the screen asks for a message.
    RecordingUI(std::vector<std::string>& log, bool animated, bool listens)
        : log_(log), animated_(animated), listens_(listens) {}

    // Without the base set-up there is nothing to fade, so a close is complete by the time
    // CloseGameUI returns; tests with plain screens rely on this and run no frames.
    void OnInitialize(platform::Object* uiRoot) override {
        log_.push_back("init");
        if (animated_) {
            UICommonAnimation::OnInitialize(uiRoot);
        }
    }
    void DoShowAnimation() override {
        log_.push_back("showAnim");
        UICommonAnimation::DoShowAnimation();
    }
    void DoCloseAnimation(CloseCallback callback) override {
        // Logged before the base call, since the close can run to its end inside that call.
        log_.push_back("closeAnim");
        UICommonAnimation::DoCloseAnimation(std::move(callback));
    }
    void OnShow(const MessageContent& paras) override {
        // A show without arguments gives a null pointer here and is logged as "show:-";
        // ShowGameUI("GameUI", {7}) is logged as "show:7".
        const int* value = ContentAt<int>(paras, 0);
        log_.push_back("show:" + (value != nullptr ? std::to_string(*value) : std::string("-")));
    }
    void OnClose() override { log_.push_back("close"); }
    void OnDestory() override { log_.push_back("destroy"); }
    void OnRegister() override { log_.push_back("register"); }
    void OnRemove() override { log_.push_back("remove"); }
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        // With no list the manager calls neither OnRegister nor OnRemove, so such a screen's log
        // holds no "register" or "remove".
        if (!listens_) {
            return std::nullopt;
        }
        return std::vector<std::uint32_t>{MessageID::UI_TEST_CHANGE_NAME};
    }
    void NotificationHandle(std::uint32_t, const MessageContent&) override {
        // A "message" entry would break the exact log comparisons, which is how a delivery to a
        // destroyed screen would be noticed.
        log_.push_back("message");
    }

private:
    std::vector<std::string>& log_;
    bool animated_;
    bool listens_;
};

class UIManagerTest : public ::testing::Test {
protected:
    // Registers "GameUI" (a template and a recording class) and "RuleUI" (a
    // template, a class with a close animation).
    void SetUp() override {
        // The path ends in the screen's name, while the template's own name differs on purpose of
        // the check: the view must take the screen's name.
        world.source->AddTemplate("Prefabs/UI/GameUI", "GameTemplate");
        world.source->AddTemplate("Prefabs/UI/RuleUI", "RuleTemplate");
        world.source->AddTemplate("Prefabs/UI/ModelAIUI", "AiTemplate");
        // The three screens cover different cases: GameUI listens but has no fade, RuleUI fades
        // but does not listen, and ModelAIUI does neither. A maker runs only when a show needs a
        // new instance, so it has to be set before the first show.
        Factory().SetMaker("GameUI",
                           [this] { return std::make_unique<RecordingUI>(log, false, true); });
        Factory().SetMaker("RuleUI",
                           [this] { return std::make_unique<RecordingUI>(ruleLog, true, false); });
        Factory().SetMaker("ModelAIUI",
                           [this] { return std::make_unique<RecordingUI>(aiLog, false, false); });
        // The handler is added through a static call and captures this fixture, so TearDown must
        // remove it; otherwise a later event would write to a destroyed counter.
        changes = UIManager::AddUpdateChangeUIHandler([this] { ++changed; });
    }
    void TearDown() override { UIManager::RemoveUpdateChangeUIHandler(changes); }

    UIManager_GetUIClass& Factory() { return *world.Screens().Factory(); }
    std::size_t Listeners() {
        // Only GameUI's recording screen asks for this message, so the count is 1 while it is
        // registered and 0 otherwise.
        return MessageCenter::Instance().ObserverCount(MessageID::UI_TEST_CHANGE_NAME);
    }

    // The logs outlive the screens that write to them.
    std::vector<std::string> log;
    std::vector<std::string> ruleLog;
    std::vector<std::string> aiLog;
    // Members are destroyed in reverse order, so the scene has to be declared after the logs for
    // its screens to go first.
    test::ScreenTestScene world;
    int changed = 0;
    UIManager::HandlerId changes = 0;
};

// The screens of the game in their order, then the desktop's key help and
// the move list.
TEST_F(UIManagerTest, FactoryTableListsEveryScreenInOrder) {
    std::vector<std::string> names;
    for (const auto& entry : Factory().Table()) {
        names.push_back(entry.name);
    }
    // SetUp has already called SetMaker for three of these names; the exact list shows that this
    // replaces an entry in place and adds no second one.
    EXPECT_THAT(names, ElementsAre("TestUI", "StartUI", "MenuUI", "ModelAIUI", "GameUI",
                                   "GameOverUI", "SettlementUI", "RecordUI", "EditorLevelUI",
                                   "HintUI", "HintMessageBoxUI", "BigLevelUI", "SmallLevelUI",
                                   "SettingUI", "RuleUI", "LevelUI", "BlackItemUI", "RateUI",
                                   "CCMenuUI", "KeyHelpUI", "MoveListUI"));
    // Positions count from 0, so the nineteenth name has index 18.
    EXPECT_EQ(Factory().IndexOf("CCMenuUI"), 18U);
    EXPECT_EQ(Factory().GetUIClass(""), nullptr);
    EXPECT_EQ(Factory().GetUIClass("NoSuchUI"), nullptr);
    EXPECT_NE(Factory().GetUIClass("BlackItemUI"), nullptr);
}

TEST_F(UIManagerTest, FirstShowMakesTheViewInitializesOnceAndRegistersAfterOnShow) {
    world.Screens().ShowGameUI("GameUI", {7});
    platform::Object* view = world.Screens().GetView("GameUI");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Name(), "GameUI");
    EXPECT_EQ(view->Parent(), world.Screens().MiddleCanvas());
    EXPECT_TRUE(view->ActiveSelf());
    auto* rect = view->GetRectTransform();
    ASSERT_NE(rect, nullptr);
    // Anchors from corner to corner stretch the view with its canvas.
    EXPECT_EQ(rect->AnchorMin(), (platform::Vector2{0.0F, 0.0F}));
    EXPECT_EQ(rect->AnchorMax(), (platform::Vector2{1.0F, 1.0F}));
    EXPECT_THAT(log, ElementsAre("init", "showAnim", "show:7", "register"));
    EXPECT_TRUE(world.Screens().IsTheUIShowing("GameUI"));
    EXPECT_EQ(Listeners(), 1U);
    EXPECT_EQ(changed, 1);

    // Showing it again only brings it to the front and raises the event.
    world.Screens().ShowGameUI("GameUI", {8});
    // The log has not grown: OnShow is not called for a screen already showing, so the argument 8
    // never reaches it.
    EXPECT_THAT(log, ElementsAre("init", "showAnim", "show:7", "register"));
    EXPECT_EQ(Listeners(), 1U);
    EXPECT_EQ(changed, 2);
}

TEST_F(UIManagerTest, CloseThenShowReusesTheInstanceWithNewArguments) {
    world.Screens().ShowGameUI("GameUI", {1});
    UIBase* first = world.Screens().GetGameUI("GameUI");
    int closed = 0;
    world.Screens().CloseGameUI("GameUI", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(world.Screens().GetView("GameUI")->ActiveSelf());
    EXPECT_FALSE(world.Screens().IsTheUIShowing("GameUI"));
    EXPECT_EQ(Listeners(), 0U);

    world.Screens().ShowGameUI("GameUI", {2});
    EXPECT_EQ(world.Screens().GetGameUI("GameUI"), first);
    // A close unregisters first, then calls OnClose, then starts the animation. The second show
    // has no "init" because the instance is reused, but it registers again.
    EXPECT_THAT(log, ElementsAre("init", "showAnim", "show:1", "register", "remove", "close",
                                 "closeAnim", "showAnim", "show:2", "register"));
}

TEST_F(UIManagerTest, ClosingAScreenNotShowingDropsTheCallback) {
    // Of the three closes, the first comes before any show and the last after the screen is
    // hidden, so only the middle one calls back.
    int closed = 0;
    world.Screens().CloseGameUI("GameUI", [&] { ++closed; });
    world.Screens().ShowGameUI("GameUI");
    world.Screens().CloseGameUI("GameUI", [&] { ++closed; });
    world.Screens().CloseGameUI("GameUI", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
}

TEST_F(UIManagerTest, AShowDuringTheCloseAnimationKeepsTheScreenAndDropsTheCallback) {
    world.Screens().ShowGameUI("RuleUI");
    world.Frames(40);
    int closed = 0;
    world.Screens().CloseGameUI("RuleUI", [&] { ++closed; });
    // Not showing from the moment the close starts.
    EXPECT_FALSE(world.Screens().IsTheUIShowing("RuleUI"));
    // Ten frames leave the fade unfinished; the undisturbed close below is still visible after
    // twenty.
    world.Frames(10);
    world.Screens().ShowGameUI("RuleUI");
    // Sixty frames are more than a full fade needs, so a close that had not been cancelled would
    // have hidden the view and called back by now.
    world.Frames(60);
    EXPECT_EQ(closed, 0);
    platform::Object* view = world.Screens().GetView("RuleUI");
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_TRUE(world.Screens().IsTheUIShowing("RuleUI"));
    EXPECT_FLOAT_EQ(view->GetComponent<platform::CanvasGroup>()->Alpha(), 1.0F);
    // A screen with no list of messages is never told it was registered.
    EXPECT_THAT(ruleLog, ElementsAre("init", "showAnim", "show:-", "close", "closeAnim", "showAnim",
                                     "show:-"));

    // An undisturbed close fades out over 0.5 s, then hides and calls back.
    world.Screens().CloseGameUI("RuleUI", [&] { ++closed; });
    world.Frames(20);
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_EQ(closed, 0);
    world.Frames(20);
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(UIManagerTest, UnknownNamesAndMissingTemplatesAreReported) {
    test::LogCapture errors;
    world.Screens().ShowGameUI("NoSuchUI");
    world.Screens().ShowGameUI("BlackItemUI");  // a class without a template
    // The unknown name stops at the class lookup with one error; BlackItemUI passes it and fails
    // twice, first at loading the template and then for want of a view.
    EXPECT_THAT(errors.Errors(),
                ElementsAre("The name of the UIClass [ NoSuchUI ] is not exist",
                            "Prefabs/UI/BlackItemUI asset == null pls check the path",
                            "The Game view/ui [ BlackItemUI ] is not exist"));
    // Only the show that found a class raised the event.
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(world.Screens().IsTheUIShowing("NoSuchUI"));
    EXPECT_FALSE(world.Screens().IsTheUIShowing("BlackItemUI"));
    EXPECT_EQ(world.Screens().GetView("NoSuchUI"), nullptr);
    // The instance stays recorded without a view; the next show reports the
    // conflict and makes a fresh one.
    UIBase* kept = world.Screens().GetGameUI("BlackItemUI");
    ASSERT_NE(kept, nullptr);
    world.source->AddTemplate("Prefabs/UI/BlackItemUI", "Black");
    world.Screens().ShowGameUI("BlackItemUI");
    EXPECT_TRUE(world.Screens().IsTheUIShowing("BlackItemUI"));
    EXPECT_NE(world.Screens().GetView("BlackItemUI"), nullptr);
}

TEST_F(UIManagerTest, DestroyingTheCommonScreensBuildsThemAfresh) {
    world.Screens().ShowGameUI("GameUI");
    // One screen is closed and the other still showing, so the destruction below meets both
    // states.
    world.Screens().CloseGameUI("GameUI");
    world.Screens().ShowGameUI("ModelAIUI");
    UIBase* before = world.Screens().GetGameUI("GameUI");
    (void)before;
    world.Screens().DestoryCommonUI();
    EXPECT_EQ(world.Screens().GetView("GameUI"), nullptr);
    EXPECT_EQ(world.Screens().GetView("ModelAIUI"), nullptr);
    // Destroying a showing screen goes straight to "destroy", with no OnClose and no close
    // animation.
    EXPECT_THAT(aiLog, ElementsAre("init", "showAnim", "show:-", "destroy"));
    world.Frames(1);

    world.Screens().ShowGameUI("GameUI", {3});
    EXPECT_NE(world.Screens().GetView("GameUI"), nullptr);
    // The second "init" proves a new instance. "remove" appears once, from the close, since a
    // closed screen is no longer registered when it is destroyed.
    EXPECT_THAT(log, ElementsAre("init", "showAnim", "show:-", "register", "remove", "close",
                                 "closeAnim", "destroy", "init", "showAnim", "show:3", "register"));
}

TEST_F(UIManagerTest, AScreenDestroyedWhileShowingLeavesTheMessageCenter) {
    world.Screens().ShowGameUI("GameUI");
    EXPECT_EQ(Listeners(), 1U);
    world.Screens().DestoryCommonUI("GameUI");
    EXPECT_EQ(Listeners(), 0U);
    world.Frames(1);
    MessageCenter::Instance().SendNotification(MessageID::UI_TEST_CHANGE_NAME, {});
    // Here "destroy" comes before "remove", the reverse of a close, where unregistering comes
    // first. The notification sent above adds no entry.
    EXPECT_THAT(log, ElementsAre("init", "showAnim", "show:-", "register", "destroy", "remove"));
}

TEST_F(UIManagerTest, ScreensOfTheTopLayerStayAboveAndTheLastShownIsOnTop) {
    world.source->AddTemplate("Prefabs/UI/HintUI", "Hint");
    world.Screens().ShowGameUI("HintUI");
    world.Screens().ShowGameUI("GameUI");
    world.Screens().ShowGameUI("ModelAIUI");
    EXPECT_EQ(world.Screens().TopScreen(), "HintUI");
    // Names in the list are skipped, which gives the topmost screen among the rest.
    EXPECT_EQ(world.Screens().TopScreen({"HintUI"}), "ModelAIUI");
    world.Screens().ShowGameUI("GameUI");
    EXPECT_EQ(world.Screens().TopScreen({"HintUI"}), "GameUI");
    // The middle canvas holds two screens, so index 1 is the last sibling, drawn on top; showing
    // GameUI again moved it there from index 0.
    EXPECT_EQ(world.Screens().MiddleCanvas()->Child(1)->Name(), "GameUI");
    // Layers draw in sibling order: Bottom, Middle, Top.
    EXPECT_EQ(world.uiRoot->Child(0)->Name(), "BottomCanvas");
    EXPECT_EQ(world.uiRoot->Child(2)->Name(), "TopCanvas");
    // This list keeps the order of the first shows: bringing GameUI to the front changes its
    // sibling position but not its place here.
    EXPECT_THAT(world.Screens().ShowingViews(), ElementsAre("HintUI", "GameUI", "ModelAIUI"));
}

TEST_F(UIManagerTest, ChangeTopPositionMovesThirtyDown) {
    platform::Object* bar = world.uiRoot->CreateChild("Bar");
    auto* rect = bar->AddComponent<platform::RectTransform>();
    rect->SetAnchoredPosition({5.0F, -10.0F});
    UIManager::ChangeTopPosition(bar);
    // Only y changes: -10 - 30 = -40, lower because y grows upwards.
    EXPECT_EQ(rect->AnchoredPosition(), (platform::Vector2{5.0F, -40.0F}));
}

}  // namespace
}  // namespace qipan
