/*
 * Checks a driver that advances a scene in fixed frames and acts on it from outside: taps, drags,
 * reading texts and taking screenshots. The fixture builds a small UI with one button and a label
 * under it, and a listener copies delivered pointer events into a vector. Driver, scene and tests
 * share one clock and one pointer queue, so input pushed by the driver arrives while it runs a
 * frame.
 */
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/RoutineRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/UiBox.h"

namespace qipan::platform {
namespace {

class CountingComponent : public Cloneable<CountingComponent> {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Returns four fixed bytes and notes the call, enough to show that the driver passes on its scene
// and hands back the result.
class FakeScreenshots : public ScreenshotRenderer {
public:
    std::vector<std::uint8_t> RenderPng(const Scene& scene) override {
        ++calls;
        lastScene = &scene;
        return {0x89, 'P', 'N', 'G'};
    }
    int calls = 0;
    // Kept for comparing addresses, not for use after the call.
    const Scene* lastScene = nullptr;
};

class HeadlessDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Object* root = scene_.CreateObject("UIRoot");
        root->AddComponent<Canvas>();
        // The box spans x 100 to 400 and y 200 to 280, which the tap test relies on.
        Object* button = test::AddUiBox(root, "Btn_Start", 100.0F, 200.0F, 300.0F, 80.0F);
        Object* label = button->CreateChild("Text");
        label->AddComponent<RectTransform>();
        label->AddComponent<Text>()->SetText("开始");
        listener_ = pointers_.AddListener([this](const PointerEvent& e) { events_.push_back(e); });
    }

    DrivenClock clock_;
    Scene scene_{clock_};
    PointerInput pointers_;
    // Built from the three members above, so it must be declared after them.
    HeadlessDriver driver_{scene_, clock_, pointers_};
    std::vector<PointerEvent> events_;
    PointerListenerHandle listener_ = 0;
};

TEST_F(HeadlessDriverTest, StepsTheSceneOnTheDrivenClock) {
    auto* counter = scene_.Find("/UIRoot")->AddComponent<CountingComponent>();
    // With the default step of 1/60 s, 30 frames make 0.5 s, and the further second below adds 60
    // frames.
    driver_.StepFrames(30);
    EXPECT_NEAR(clock_.Time(), 0.5, 1e-9);
    EXPECT_NEAR(clock_.DeltaTime(), 1.0 / 60.0, 1e-6);
    EXPECT_EQ(counter->updates, 30);
    EXPECT_EQ(driver_.FramesRun(), 30U);
    driver_.StepSeconds(1.0);
    EXPECT_EQ(driver_.FramesRun(), 90U);
}

TEST_F(HeadlessDriverTest, RoutinesFireOnTheFrameTheyFallDue) {
    // Frames of an eighth of a second add up exactly.
    HeadlessDriver driver(scene_, clock_, pointers_, 0.125);
    int fired = 0;
    scene_.Routines().Delay(0.5, [&] { ++fired; });
    driver.StepFrames(3);
    EXPECT_EQ(fired, 0);
    driver.StepFrame();
    EXPECT_EQ(fired, 1);
    // 0.125 is a power of two, so four steps give 0.5 without rounding. The delay is not due at
    // 0.375 after three frames and is due on the fourth.
    EXPECT_DOUBLE_EQ(clock_.Time(), 0.5);
}

TEST_F(HeadlessDriverTest, TapPressesAndReleasesAtTheCentreOfTheControl) {
    ASSERT_TRUE(driver_.Tap("/UIRoot/Btn_Start"));
    ASSERT_EQ(events_.size(), 2U);
    EXPECT_EQ(events_[0].phase, PointerPhase::Press);
    EXPECT_TRUE(events_[0].pressed);
    EXPECT_EQ(events_[1].phase, PointerPhase::Release);
    EXPECT_FALSE(events_[1].pressed);
    for (const PointerEvent& e : events_) {
        // The centre is 100 + 300 / 2 = 250 across and 200 + 80 / 2 = 240 down.
        EXPECT_FLOAT_EQ(e.x, 250.0F);
        EXPECT_FLOAT_EQ(e.y, 240.0F);
        EXPECT_EQ(e.pointerId, MousePointerId);
    }
    EXPECT_EQ(driver_.FramesRun(), 1U);  // delivered in a frame
}

TEST_F(HeadlessDriverTest, TapRefusesMissingInactiveAndRectlessObjects) {
    scene_.Find("/UIRoot/Btn_Start")->SetActive(false);
    scene_.CreateObject("Plain");
    // In turn: no such object, an inactive one, and one without a rect. A refused tap sends no
    // event and runs no frame.
    for (const char* path : {"/UIRoot/Nope", "/UIRoot/Btn_Start", "/Plain"}) {
        EXPECT_FALSE(driver_.Tap(path)) << path;
    }
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(driver_.FramesRun(), 0U);
}

TEST_F(HeadlessDriverTest, DragSendsPressMovesAndRelease) {
    // Two steps give moves at half and full distance, (50, 25) and (100, 50). With press and
    // release that makes four events.
    driver_.Drag(0.0F, 0.0F, 100.0F, 50.0F, 2);
    ASSERT_EQ(events_.size(), 4U);
    EXPECT_EQ(events_[0].phase, PointerPhase::Press);
    EXPECT_EQ(events_[1].phase, PointerPhase::Move);
    EXPECT_FLOAT_EQ(events_[1].x, 50.0F);
    EXPECT_FLOAT_EQ(events_[1].y, 25.0F);
    // Moves within a drag report the pointer as still held down.
    EXPECT_TRUE(events_[2].pressed);
    EXPECT_EQ(events_[3].phase, PointerPhase::Release);
    EXPECT_FLOAT_EQ(events_[3].x, 100.0F);
}

TEST_F(HeadlessDriverTest, ReadsTextsByPath) {
    EXPECT_EQ(driver_.ReadText("/UIRoot/Btn_Start/Text"), "开始");
    // A path without the leading slash need not start at the root object.
    EXPECT_EQ(driver_.ReadText("Btn_Start/Text"), "开始");
    EXPECT_FALSE(driver_.ReadText("/UIRoot/Btn_Start"));  // no Text on it
    EXPECT_FALSE(driver_.ReadText("/UIRoot/Missing"));
}

TEST_F(HeadlessDriverTest, ScreenshotsGoThroughTheRenderer) {
    // With no renderer set, the result is empty rather than an error.
    EXPECT_TRUE(driver_.Screenshot().empty());
    FakeScreenshots renderer;
    driver_.SetScreenshotRenderer(&renderer);
    EXPECT_EQ(driver_.Screenshot().size(), 4U);
    EXPECT_EQ(renderer.calls, 1);
    EXPECT_EQ(renderer.lastScene, &scene_);
    // The renderer does supply bytes here, so the false comes from a folder that cannot be written
    // to.
    EXPECT_FALSE(driver_.SaveScreenshot("/nonexistent-folder/qipan/x.png"));
}

}  // namespace
}  // namespace qipan::platform
