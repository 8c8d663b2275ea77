/*
 * Checks the path of a key event from a queue to the components that handle it. Events pushed into
 * KeyInput wait until a dispatch, and the KeyRouter then passes them to the active, enabled
 * handlers of the scene. Probe components write what they hear to one shared journal, so its order
 * shows both which handlers were reached and when. In the router tests the driver's frames cause
 * the dispatch.
 */
#include "platform/input/KeyInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/events/KeyHandler.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/input/KeyRouter.h"
#include "platform/time/DrivenClock.h"

namespace qipan::platform {
namespace {

// Writes "<name>:down:<key>" / "<name>:up:<key>" to a shared journal.
class KeyProbe : public Cloneable<KeyProbe>, public KeyHandler {
public:
    // Declaring the constructor with arguments removes the implicit default one, so it is restored
    // here.
    KeyProbe() = default;
    KeyProbe(const KeyProbe&) = default;
    // The journal is borrowed, so it has to stay alive as long as events can reach the probe.
    KeyProbe(std::string name, std::vector<std::string>* journal)
        : name_(std::move(name)), journal_(journal) {}

    void OnKeyDown(const KeyEvent& event) override { Note("down", event); }
    void OnKeyUp(const KeyEvent& event) override { Note("up", event); }

    // Lets a test act in the middle of a dispatch, right after this probe has noted a release.
    std::function<void()> onUp;

private:
    void Note(const char* what, const KeyEvent& event) {
        if (journal_ != nullptr) {
            // Any key other than Escape is written as "back", which is enough for the two keys
            // used here.
            journal_->push_back(name_ + ":" + what + ":" +
                                (event.key == KeyCode::Escape ? "escape" : "back"));
        }
        // Comes after the journal entry, so the probe's own line stands whatever the callback does
        // to the scene.
        if (onUp && event.phase == KeyPhase::Release) {
            onUp();
        }
    }
    std::string name_;
    std::vector<std::string>* journal_ = nullptr;
};

TEST(KeyInput, DeliversQueuedEventsInOrderAtDispatch) {
    KeyInput input;
    std::vector<KeyEvent> seen;
    input.AddListener([&](const KeyEvent& e) {
        seen.push_back(e);
        // The size check limits this to one extra push, as every further event would otherwise
        // queue another.
        if (seen.size() == 1) {
            input.Push({KeyPhase::Press, KeyCode::Back});  // waits for the next dispatch
        }
    });
    input.Push({KeyPhase::Press, KeyCode::Escape});
    input.Push({KeyPhase::Release, KeyCode::Escape});
    EXPECT_EQ(input.Pending(), 2U);
    input.Dispatch();
    EXPECT_EQ(seen, (std::vector<KeyEvent>{{KeyPhase::Press, KeyCode::Escape},
                                           {KeyPhase::Release, KeyCode::Escape}}));
    // The Back press made during the dispatch is still queued, and the next dispatch delivers it
    // as the third event.
    EXPECT_EQ(input.Pending(), 1U);
    input.Dispatch();
    EXPECT_EQ(seen.size(), 3U);
}

TEST(KeyInput, IsBackReleaseHoldsForReleasesOfEscapeAndBackOnly) {
    // Both keys count as back, but on release alone, so holding a key down does not trigger it.
    EXPECT_TRUE(IsBackRelease({KeyPhase::Release, KeyCode::Escape}));
    EXPECT_TRUE(IsBackRelease({KeyPhase::Release, KeyCode::Back}));
    EXPECT_FALSE(IsBackRelease({KeyPhase::Press, KeyCode::Escape}));
    EXPECT_FALSE(IsBackRelease({KeyPhase::Press, KeyCode::Back}));
}

class KeyRouterTest : public ::testing::Test {
protected:
    // The driver is constructed with the pointer queue, but keys must be handed over separately
    // before PressKey works.
    KeyRouterTest() { driver.SetKeyInput(&keys); }

    DrivenClock clock;
    Scene scene{clock};
    PointerInput pointers;
    KeyInput keys;
    KeyRouter router{scene, keys};
    HeadlessDriver driver{scene, clock, pointers};
    std::vector<std::string> journal;
};

TEST_F(KeyRouterTest, EveryActiveEnabledHandlerHearsEachKeyInTreeOrder) {
    Object* a = scene.CreateObject("A");
    a->AddComponent<KeyProbe>("a", &journal);
    a->CreateChild("A1")->AddComponent<KeyProbe>("a1", &journal);
    scene.CreateObject("B")->AddComponent<KeyProbe>("b", &journal);
    scene.CreateObject("Off")->AddComponent<KeyProbe>("off", &journal);
    // The probe is in place, so its silence is due to the inactive object. The Disabled object
    // tests the component's own switch instead.
    scene.Find("/Off")->SetActive(false);
    scene.CreateObject("Disabled")->AddComponent<KeyProbe>("disabled", &journal)->SetEnabled(false);
    ASSERT_TRUE(driver.PressKey(KeyCode::Escape));
    // A parent comes before its child, and the child before the next root object. The press goes
    // round all handlers before the release starts.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:down:escape", "a1:down:escape", "b:down:escape",
                                                 "a:up:escape", "a1:up:escape", "b:up:escape"}));
}

TEST_F(KeyRouterTest, AHandlerDestroyedByAnEarlierOneIsSkipped) {
    auto* first = scene.CreateObject("First")->AddComponent<KeyProbe>("first", &journal);
    Object* second = scene.CreateObject("Second");
    second->AddComponent<KeyProbe>("second", &journal);
    // Second comes later in the order and is destroyed while the same event is still being handed
    // out, so it must not hear it.
    first->onUp = [second] { second->Destroy(); };
    // Just a release is pushed, because the probe's callback ignores presses.
    keys.Push({KeyPhase::Release, KeyCode::Back});
    driver.StepFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"first:up:back"}));
}

TEST(HeadlessDriverKeys, PressKeyNeedsAKeyInput) {
    DrivenClock clock;
    Scene scene(clock);
    PointerInput pointers;
    HeadlessDriver driver(scene, clock, pointers);
    // SetKeyInput was not called, so the press is refused and no frame is spent on it.
    EXPECT_FALSE(driver.PressKey(KeyCode::Escape));
    EXPECT_EQ(driver.FramesRun(), 0U);
}

}  // namespace
}  // namespace qipan::platform
