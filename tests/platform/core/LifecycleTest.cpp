/*
 * Pins down which lifecycle hooks run, in what order and in which frame. A probe component writes
 * each of its hooks to a log; a test changes the scene, then takes the log and compares it with
 * the expected sequence. Awake, OnEnable and OnDisable follow a change at once, Start waits for
 * the next scene update, and destruction in a scene waits for a flush, which an update performs at
 * its end. Taking the log also empties it, so every comparison covers just the steps since the
 * last take.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"

namespace qipan::platform {
namespace {

// Records every hook as "<name>.<Hook>" into a shared log.
class Probe : public Cloneable<Probe> {
public:
    Probe(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    Probe(const Probe&) = default;

    // Runs after the Update entry has been logged, and receives the probe so that a test can
    // change the scene in the middle of a frame.
    std::function<void(Probe&)> onUpdate;

protected:
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override {
        Add("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* hook) { log_->push_back(name_ + "." + hook); }
    // Not owned, and written to as late as OnDestroy, so the log has to outlive every probe.
    std::vector<std::string>* log_;
    std::string name_;
};

using Log = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    Log Take() {
        Log out;
        out.swap(log);
        return out;
    }
    // Declared before the scene and so destroyed after it, because probes still alive at teardown
    // write their last hooks here.
    Log log;
    DrivenClock clock;
    Scene scene{clock};
};

TEST_F(LifecycleTest, AwakeEnableStartUpdateInOrder) {
    Object* a = scene.CreateObject("a");
    a->AddComponent<Probe>(&log, "a");
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));
    scene.Update();
    EXPECT_EQ(Take(), (Log{"a.Start", "a.Update"}));
    scene.Update();
    EXPECT_EQ(Take(), (Log{"a.Update"}));
}

// The probes are added in the order r2, g1, c1, r1, c2, unlike the expected order, so a pass
// proves that updates follow the tree and not the order of creation.
TEST_F(LifecycleTest, UpdatesRunDepthFirstRootsInOrder) {
    Object* r1 = scene.CreateObject("r1");
    Object* c1 = r1->CreateChild("c1");
    Object* r2 = scene.CreateObject("r2");
    r2->AddComponent<Probe>(&log, "r2");
    c1->CreateChild("g1")->AddComponent<Probe>(&log, "g1");
    c1->AddComponent<Probe>(&log, "c1");
    r1->AddComponent<Probe>(&log, "r1");
    r1->CreateChild("c2")->AddComponent<Probe>(&log, "c2");
    scene.Update();
    // Drops the first frame, which also holds the Start entries.
    Take();
    scene.Update();
    EXPECT_EQ(Take(), (Log{"r1.Update", "c1.Update", "g1.Update", "c2.Update", "r2.Update"}));
}

TEST_F(LifecycleTest, ActiveInHierarchyDrivesEnableAndDisable) {
    Object* parent = scene.CreateObject("p");
    Object* child = parent->CreateChild("c");
    child->AddComponent<Probe>(&log, "c");
    scene.Update();
    Take();
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Log{"c.OnDisable"}));
    scene.Update();
    EXPECT_TRUE(Take().empty());  // no Update while inactive
    // With both flags off, switching the parent back on must not enable the child. OnEnable comes
    // when the last flag in the chain turns on.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty());  // still inactive through its own flag
    child->SetActive(true);
    EXPECT_EQ(Take(), (Log{"c.OnEnable"}));
    scene.Update();
    EXPECT_EQ(Take(), (Log{"c.Update"}));  // Start ran already
}

// Adding a component to an inactive object runs nothing. Awake is held back until the object first
// becomes active.
TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    Object* o = scene.CreateObject("o");
    o->SetActive(false);
    o->AddComponent<Probe>(&log, "o");
    EXPECT_TRUE(Take().empty());
    o->SetActive(true);
    EXPECT_EQ(Take(), (Log{"o.Awake", "o.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotEnable) {
    auto tmpl = Object::Create("t");
    tmpl->AddComponent<Probe>(&log, "t")->SetEnabled(false);
    EXPECT_TRUE(Take().empty());  // templates run no hooks
    Object* o = scene.AddRoot(std::move(tmpl));
    // Awake depends on the object being active, not on the component being enabled. OnEnable and
    // Start wait for SetEnabled.
    EXPECT_EQ(Take(), (Log{"t.Awake"}));
    scene.Update();
    EXPECT_TRUE(Take().empty());
    o->GetComponent<Probe>()->SetEnabled(true);
    EXPECT_EQ(Take(), (Log{"t.OnEnable"}));
    scene.Update();
    EXPECT_EQ(Take(), (Log{"t.Start", "t.Update"}));
}

TEST_F(LifecycleTest, DestroyRunsHooksAtTheFlush) {
    Object* o = scene.CreateObject("o");
    o->AddComponent<Probe>(&log, "o");
    o->CreateChild("k")->AddComponent<Probe>(&log, "k");
    scene.Update();
    Take();
    o->Destroy();
    EXPECT_TRUE(Take().empty());
    scene.Update();  // no Update for destroyed objects; hooks at the end of the frame
    // Both hooks run for an object before its children are visited, parent first.
    EXPECT_EQ(Take(), (Log{"o.OnDisable", "o.OnDestroy", "k.OnDisable", "k.OnDestroy"}));
    EXPECT_EQ(scene.RootCount(), 0U);
}

TEST_F(LifecycleTest, ComponentMayDestroyItsOwnObjectDuringUpdate) {
    Object* o = scene.CreateObject("o");
    Probe* p = o->AddComponent<Probe>(&log, "o");
    // The object stays in memory until the end of the frame, so the probe can safely return from
    // the Update that destroyed its owner.
    p->onUpdate = [](Probe& self) { self.GetObject().Destroy(); };
    Object* later = scene.CreateObject("later");
    later->AddComponent<Probe>(&log, "later");
    Take();
    scene.Update();
    // Every pending Start comes before the first Update of the frame. The doomed object finishes
    // its own Update, later still gets its turn, and the destroy hooks come last.
    EXPECT_EQ(Take(), (Log{"o.Start", "later.Start", "o.Update", "later.Update", "o.OnDisable",
                           "o.OnDestroy"}));
    EXPECT_EQ(scene.RootCount(), 1U);
}

TEST_F(LifecycleTest, RemoveComponentIsDeferredInAScene) {
    Object* o = scene.CreateObject("o");
    Probe* p = o->AddComponent<Probe>(&log, "o");
    WeakRef<Probe> ref(p);
    scene.Update();
    Take();
    // Removing the component from inside its own Update only queues it. The object itself
    // survives.
    p->onUpdate = [](Probe& self) { self.GetObject().RemoveComponent(&self); };
    scene.Update();
    EXPECT_EQ(Take(), (Log{"o.Update", "o.OnDisable", "o.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(o->ComponentCount(), 1U);  // just the transform
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Object* o = scene.CreateObject("o");
    Probe* p = o->AddComponent<Probe>(&log, "o");
    scene.Update();
    Take();
    bool added = false;
    p->onUpdate = [&](Probe& self) {
        // The callback runs again in the second frame, so without this flag another probe would be
        // added there.
        if (!added) {
            added = true;
            self.GetObject().AddComponent<Probe>(&log, "n");
        }
    };
    scene.Update();
    EXPECT_EQ(Take(), (Log{"o.Update", "n.Awake", "n.OnEnable"}));
    scene.Update();
    // The new probe gets its Start at the head of the next frame, and its Update after that of o,
    // which was added first.
    EXPECT_EQ(Take(), (Log{"n.Start", "o.Update", "n.Update"}));
}

TEST_F(LifecycleTest, DetachDisablesAndReattachEnables) {
    Object* o = scene.CreateObject("o");
    o->AddComponent<Probe>(&log, "o");
    Take();
    // Detaching hands over ownership without destroying, so OnDisable runs and OnDestroy does not.
    // There is no Start entry either, since no update has taken place.
    std::unique_ptr<Object> held = o->Detach();
    EXPECT_EQ(Take(), (Log{"o.OnDisable"}));
    scene.AddRoot(std::move(held));
    EXPECT_EQ(Take(), (Log{"o.OnEnable"}));  // Awake only once
}

TEST_F(LifecycleTest, MovingIntoATreeOutsideTheSceneLeavesTheScene) {
    auto outside = Object::Create("outside");
    Object* o = scene.CreateObject("o");
    o->AddComponent<Probe>(&log, "o");
    Take();
    // Here ownership passes from the scene to a tree that has none. Hooks run as for a detach, and
    // later scene updates no longer reach the probe.
    ASSERT_TRUE(o->SetParent(outside.get()));
    EXPECT_EQ(Take(), (Log{"o.OnDisable"}));
    EXPECT_EQ(o->GetScene(), nullptr);
    EXPECT_EQ(scene.RootCount(), 0U);
    scene.Update();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(outside->ChildCount(), 1U);
}

TEST_F(LifecycleTest, DetachSettlesPendingDestroysBelow) {
    Object* o = scene.CreateObject("o");
    Object* doomed = o->CreateChild("doomed");
    doomed->AddComponent<Probe>(&log, "d");
    Take();
    doomed->Destroy();
    // The pending destroy sits below the part being detached, so it is carried out now instead of
    // leaving with the tree. The hooks are those of doomed; o carries no probe.
    std::unique_ptr<Object> held = o->Detach();
    EXPECT_EQ(Take(), (Log{"d.OnDisable", "d.OnDestroy"}));
    EXPECT_EQ(held->ChildCount(), 0U);
    scene.FlushDestroyed();  // nothing left queued for the detached tree
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, SceneTeardownRunsDestroyHooks) {
    {
        // Declared before the scene that is built on it, so it is destroyed after that scene.
        DrivenClock c;
        Scene s(c);
        s.CreateObject("x")->AddComponent<Probe>(&log, "x");
        // Drops Awake and OnEnable, leaving just the hooks from the scene's destructor.
        Take();
    }
    EXPECT_EQ(Take(), (Log{"x.OnDisable", "x.OnDestroy"}));
}

}  // namespace
}  // namespace qipan::platform
