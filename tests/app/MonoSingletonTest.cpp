/*
 * Checks how a MonoSingleton type comes by its one instance, with a small Probe type and two of
 * the program's own singletons. Instance returns what the slot holds, else finds a component
 * already in the scene, else makes one under the root object, and gives null if there is no root.
 * Peek only reports the slot, so the tests use it to see the slot without filling it. Each test
 * builds its own scene and adds the root only where it matters.
 */
#include "app/frame/MonoSingleton.h"

#include <gtest/gtest.h>

#include "app/Main.h"
#include "app/frame/GameData.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"

namespace qipan {
namespace {

// A singleton type of the tests that counts its Init calls.
class Probe : public MonoSingleton<Probe> {
public:
    Probe() = default;
    // A copy starts with inits at 0, since the count is not taken over from other.
    Probe(const Probe& other) : MonoSingleton<Probe>(other) {}
    void Init() override { ++inits; }
    int inits = 0;
};

class MonoSingletonTest : public ::testing::Test {
protected:
    platform::Object* AddRoot() {
        platform::Object* root = scene.CreateObject("Main");
        root->AddComponent<Main>()->SetEnabled(false);  // no start-up in these tests
        return root;
    }

    // Must stay ahead of scene, which is constructed from it: members are initialised in the order
    // they are declared.
    platform::DrivenClock clock;
    platform::Scene scene{clock};
};

TEST_F(MonoSingletonTest, NoneWithoutATAndWithoutTheRoot) {
    EXPECT_EQ(Probe::Instance(), nullptr);
}

TEST_F(MonoSingletonTest, MadeUnderTheRootNamedAfterItsTypeOnce) {
    platform::Object* root = AddRoot();
    Probe* probe = Probe::Instance();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(&probe->GetObject(), root->Find("Probe"));
    EXPECT_EQ(probe->inits, 1);
    EXPECT_EQ(Probe::Instance(), probe);
    // Still one child after two calls of Instance, so the second call made nothing.
    EXPECT_EQ(root->ChildCount(), 1U);
}

TEST_F(MonoSingletonTest, FirstActiveTTakesTheSlotASecondDoesNotReplaceIt) {
    platform::Object* holder = scene.CreateObject("Holder");
    Probe* first = holder->AddComponent<Probe>();
    Probe* second = scene.CreateObject("Other")->AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(second->inits, 0);
    EXPECT_EQ(scene.Find("Other")->GetComponent<Probe>(), second);  // not destroyed
}

TEST_F(MonoSingletonTest, InactiveTTakesTheSlotWhenItFirstBecomesActive) {
    AddRoot();
    platform::Object* holder = scene.CreateObject("Holder");
    holder->SetActive(false);
    Probe* waiting = holder->AddComponent<Probe>();
    // Peek rather than Instance, which could fill the slot itself now that there is a root.
    EXPECT_EQ(Probe::Peek(), nullptr);
    holder->SetActive(true);
    EXPECT_EQ(Probe::Peek(), waiting);
}

TEST_F(MonoSingletonTest, DestroyedInstanceCountsAsNone) {
    platform::Object* root = AddRoot();
    Probe* first = Probe::Instance();
    ASSERT_NE(first, nullptr);
    first->GetObject().DestroyImmediate();
    EXPECT_EQ(Probe::Peek(), nullptr);
    Probe* second = Probe::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&second->GetObject(), root->Find("Probe"));
}

TEST_F(MonoSingletonTest, ExistingTIsFoundAfterTheSlotWasCleared) {
    Probe* probe = scene.CreateObject("Holder")->AddComponent<Probe>();
    // Empties the slot while the component lives on. With no root in this scene, the Instance call
    // below can succeed only by finding that component.
    Probe::ClearInstance();
    EXPECT_EQ(Probe::Instance(), probe);
}

TEST_F(MonoSingletonTest, GameDataHasItsDefaults) {
    AddRoot();
    GameData* data = GameData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->RemainWidthScale, 0.1F);
    EXPECT_FLOAT_EQ(data->RemainHeightScale, 0.5F);
    EXPECT_EQ(data->GridSize, 100);
    EXPECT_EQ(data->MaxGridSize, 100);
    EXPECT_FLOAT_EQ(data->AIPutTime, 0.5F);
}

TEST_F(MonoSingletonTest, RootDoesNotTakeItsSlotButIsFound) {
    platform::Object* root = AddRoot();
    // Has to come before Instance, to show that adding the component left the slot empty.
    EXPECT_EQ(Main::Peek(), nullptr);
    EXPECT_EQ(Main::Instance(), root->GetComponent<Main>());
}

}  // namespace
}  // namespace qipan
