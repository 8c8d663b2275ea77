/*
 * Checks the object tree: lookup by path, sibling order, moving, activation, destruction,
 * components and deep copies. The fixture builds one small tree in a scene, and the tests change
 * it through raw pointers while the scene owns the objects. Destroying in a scene has two stages:
 * weak references and lookups lose the object at once, and the parent lets go of it at the next
 * flush. The component and clone tests mostly use free objects, held by a unique_ptr, where
 * removal takes effect immediately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/time/DrivenClock.h"

namespace qipan::platform {
namespace {

class ObjectTest : public ::testing::Test {
protected:
    // UIRoot / Root / bg / Tip, plus Root / bg2 (inactive)
    void SetUp() override {
        uiRoot = scene.CreateObject("UIRoot");
        root = uiRoot->CreateChild("Root");
        bg = root->CreateChild("bg");
        tip = bg->CreateChild("Tip");
        bg2 = root->CreateChild("bg2");
        // Gives the tests an inactive branch. It clears bg2's own flag alone, yet whatever is
        // moved below it becomes inactive in the hierarchy.
        bg2->SetActive(false);
    }

    DrivenClock clock;
    Scene scene{clock};
    // These pointers do not own anything. Once a destroyed object has been flushed, its pointer
    // dangles and must not be used.
    Object* uiRoot = nullptr;
    Object* root = nullptr;
    Object* bg = nullptr;
    Object* tip = nullptr;
    Object* bg2 = nullptr;
};

TEST_F(ObjectTest, FindByRelativeAndAbsolutePath) {
    struct Case {
        const char* from;
        std::string path;
        const char* expected;  // name, or nullptr for none
    };
    // An empty path means the starting object itself. An empty segment, from a double or trailing
    // slash, matches nothing. A leading slash starts again at the scene roots, so /Root fails
    // because Root sits below UIRoot.
    const std::vector<Case> cases = {
        {"UIRoot", "Root/bg/Tip", "Tip"},
        {"UIRoot", "Root", "Root"},
        {"Root", "bg/Tip", "Tip"},
        {"Root", "bg2", "bg2"},  // inactive objects are found
        {"Root", "", "Root"},
        {"Root", "bg/Missing", nullptr},
        {"Root", "Missing/Tip", nullptr},
        {"Root", "bg//Tip", nullptr},
        {"Root", "bg/Tip/", nullptr},
        {"Root", "/UIRoot/Root/bg", "bg"},  // absolute from anywhere
        {"Tip", "/UIRoot", "UIRoot"},
        {"Tip", "/Root", nullptr},  // not a root
        {"Tip", "/UIRoot/Nope", nullptr},
    };
    for (const Case& c : cases) {
        // Finds the start by name at any depth, so the names used in the from column must be
        // unique in the tree.
        Object* from = scene.Find(c.from);
        ASSERT_NE(from, nullptr) << c.from;
        Object* found = from->Find(c.path);
        if (c.expected == nullptr) {
            EXPECT_EQ(found, nullptr) << c.from << " -> " << c.path;
        } else {
            ASSERT_NE(found, nullptr) << c.from << " -> " << c.path;
            EXPECT_EQ(found->Name(), c.expected) << c.from << " -> " << c.path;
        }
    }
}

TEST_F(ObjectTest, SceneFindAbsoluteAndAnywhere) {
    EXPECT_EQ(scene.Find("/UIRoot/Root/bg/Tip"), tip);
    EXPECT_EQ(scene.Find("bg/Tip"), tip);  // relative: matched at any depth
    EXPECT_EQ(scene.Find("Tip"), tip);
    EXPECT_EQ(scene.Find("/bg"), nullptr);
    // Unlike an object, the scene has no starting point that an empty path could stand for, so the
    // result is null.
    EXPECT_EQ(scene.Find(""), nullptr);
    EXPECT_EQ(scene.Find("/"), nullptr);
    EXPECT_EQ(tip->Path(), "/UIRoot/Root/bg/Tip");
}

TEST_F(ObjectTest, FindSkipsFirstMatchThatLacksTheRest) {
    // Two roots with one name: the absolute path resolves through the one that has it.
    Object* other = scene.CreateObject("UIRoot");
    Object* only = other->CreateChild("OnlyHere");
    EXPECT_EQ(scene.Find("/UIRoot/OnlyHere"), only);
    // Both roots fit here, and the first in root order wins.
    EXPECT_EQ(scene.Find("/UIRoot"), uiRoot);
}

TEST_F(ObjectTest, SiblingOrder) {
    Object* a = root->CreateChild("a");
    // Joins the child names in order, each followed by a comma, so one string comparison checks
    // the whole order.
    auto names = [&] {
        std::string s;
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            s += root->Child(i)->Name() + ",";
        }
        return s;
    };
    EXPECT_EQ(names(), "bg,bg2,a,");
    EXPECT_EQ(a->SiblingIndex(), 2);
    bg->SetAsLastSibling();
    EXPECT_EQ(names(), "bg2,a,bg,");
    bg->SetSiblingIndex(0);
    EXPECT_EQ(names(), "bg,bg2,a,");
    // The index is the final position of the moved object. From bg,bg2,a, moving a to 1 gives
    // bg,a,bg2.
    a->SetSiblingIndex(1);
    EXPECT_EQ(names(), "bg,a,bg2,");
    a->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(names(), "bg,bg2,a,");
    a->SetAsFirstSibling();
    EXPECT_EQ(names(), "a,bg,bg2,");
    EXPECT_EQ(bg2->SiblingIndex(), 2);
}

TEST_F(ObjectTest, SetParentMovesAndRefusesCycles) {
    EXPECT_TRUE(tip->SetParent(bg2));
    EXPECT_EQ(tip->Parent(), bg2);
    EXPECT_EQ(bg->ChildCount(), 0U);
    // The object's own flag is still on; the new parent makes it inactive. Line by line, the
    // active state has to be worked out anew after each move, as the return to true below shows.
    EXPECT_FALSE(tip->ActiveInHierarchy());  // bg2 is inactive
    // Accepting this would make root its own ancestor and cut the loop off from the scene.
    EXPECT_FALSE(root->SetParent(tip));      // tip is below root
    EXPECT_TRUE(tip->SetParent(nullptr));    // becomes a scene root
    EXPECT_EQ(scene.Find("/Tip"), tip);
    EXPECT_TRUE(tip->ActiveInHierarchy());
    // The roots are UIRoot and the moved Tip.
    EXPECT_EQ(scene.RootCount(), 2U);
}

TEST_F(ObjectTest, ActiveInHierarchyFollowsAncestors) {
    EXPECT_TRUE(tip->ActiveInHierarchy());
    root->SetActive(false);
    EXPECT_TRUE(tip->ActiveSelf());
    EXPECT_FALSE(tip->ActiveInHierarchy());
    // Clears tip's own flag while its ancestor is off. Turning root back on then revives bg but
    // not tip.
    tip->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(tip->ActiveInHierarchy());
    EXPECT_TRUE(bg->ActiveInHierarchy());
    tip->SetActive(true);
    EXPECT_TRUE(tip->ActiveInHierarchy());
}

TEST_F(ObjectTest, WeakRefReadsNoneAfterDeferredDestroy) {
    WeakRef<Object> bgRef(bg);
    WeakRef<Object> tipRef(tip);
    WeakRef<Transform> tipTransform(&tip->GetTransform());
    // Marks everything below as well, so the references to tip and to its transform are gone along
    // with the one to bg.
    bg->Destroy();
    // At once: none through weak refs, not found, still owned until the flush.
    EXPECT_FALSE(bgRef);
    EXPECT_FALSE(tipRef);
    EXPECT_FALSE(tipTransform);
    EXPECT_EQ(root->Find("bg"), nullptr);
    EXPECT_EQ(scene.Find("Tip"), nullptr);
    // The child count still includes the destroyed object. Code that loops over children before
    // the flush will meet it.
    EXPECT_EQ(root->ChildCount(), 2U);
    scene.Update();
    EXPECT_EQ(root->ChildCount(), 1U);
    EXPECT_EQ(root->Child(0), bg2);
}

TEST_F(ObjectTest, DestroyImmediateFreesNow) {
    WeakRef<Object> ref(tip);
    tip->DestroyImmediate();
    EXPECT_FALSE(ref);
    EXPECT_EQ(bg->ChildCount(), 0U);
}

TEST_F(ObjectTest, DestroyChildThenParentInOneFrame) {
    WeakRef<Object> bgRef(bg);
    // Puts a child and then its parent up for destruction in one frame. The flush must handle
    // both, although freeing the parent takes the child with it.
    tip->Destroy();
    bg->Destroy();
    scene.FlushDestroyed();
    EXPECT_FALSE(bgRef);
    EXPECT_EQ(root->ChildCount(), 1U);
}

TEST_F(ObjectTest, DestroyedObjectRefusesMoves) {
    bg->Destroy();
    // The destroyed state covers the whole subtree, so tip cannot be rescued out of it, and the
    // next line shows that nothing can be moved into it.
    EXPECT_FALSE(tip->SetParent(bg2));
    EXPECT_FALSE(bg2->SetParent(bg));
    EXPECT_EQ(bg->AddComponent<Transform>(), nullptr);
}

TEST_F(ObjectTest, DetachHandsOverOwnership) {
    std::unique_ptr<Object> detached = bg->Detach();
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->GetScene(), nullptr);
    EXPECT_EQ(detached->Find("Tip")->GetScene(), nullptr);
    EXPECT_EQ(scene.Find("Tip"), nullptr);
    // In a tree without a scene, the topmost object acts as the root for absolute paths.
    EXPECT_EQ(detached->Find("/bg/Tip"), detached->Find("Tip"));  // absolute inside a free tree
    EXPECT_EQ(detached->Detach(), nullptr);                       // a free root has no owner
    // The move empties detached, so the returned pointer is the way to reach the object from here
    // on.
    Object* back = root->AddChild(std::move(detached));
    EXPECT_EQ(scene.Find("/UIRoot/Root/bg/Tip"), back->Find("Tip"));
}

// A component with a plain value and a reference, one for each thing a clone must handle: values
// are copied, references may need redirecting.
struct Marker : Cloneable<Marker> {
    int value = 0;
    WeakRef<Object> link;
    // Resolve returns the copy's counterpart for an object inside the cloned tree, and the same
    // reference for one outside it.
    void RemapReferences(const CloneMap& map) override { link = map.Resolve(link); }
};

TEST(ObjectComponents, AddGetRemove) {
    auto obj = Object::Create("o");
    EXPECT_EQ(obj->GetComponent<Marker>(), nullptr);
    Marker* m = obj->AddComponent<Marker>();
    m->value = 3;
    EXPECT_EQ(obj->GetComponent<Marker>(), m);
    EXPECT_EQ(obj->GetComponents<Marker>().size(), 1U);
    EXPECT_NE(obj->GetComponent<Transform>(), nullptr);
    obj->AddComponent<Marker>();
    EXPECT_EQ(obj->GetComponents<Marker>().size(), 2U);
    // Removes one component per call, the first of its type, so m goes and the second Marker
    // stays. The object is in no scene, so the count drops at once.
    EXPECT_TRUE(obj->RemoveComponent<Marker>());
    EXPECT_EQ(obj->GetComponents<Marker>().size(), 1U);
    EXPECT_NE(obj->GetComponent<Marker>(), m);
    EXPECT_FALSE(obj->RemoveComponent<Transform>());  // the transform stays
    EXPECT_TRUE(obj->RemoveComponent<Marker>());
    // With no Marker left, the call reports false.
    EXPECT_FALSE(obj->RemoveComponent<Marker>());
}

TEST(ObjectComponents, InChildrenAndInParent) {
    auto top = Object::Create("top");
    Object* a = top->CreateChild("a");
    Object* b = a->CreateChild("b");
    Marker* deep = b->AddComponent<Marker>();
    EXPECT_EQ(top->GetComponentInChildren<Marker>(), deep);
    EXPECT_EQ(b->GetComponentInParent<Marker>(), deep);
    Marker* mid = a->AddComponent<Marker>();
    // The search goes from the top down, so the Marker on a now hides the deeper one, though it
    // was added later. Upward from b, the starting object itself is looked at first.
    EXPECT_EQ(top->GetComponentInChildren<Marker>(), mid);
    EXPECT_EQ(b->GetComponentInParent<Marker>(), deep);
    a->SetActive(false);
    // Switching off a hides b too, so neither Marker is found unless inactive objects are asked
    // for.
    EXPECT_EQ(top->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(top->GetComponentInChildren<Marker>(true), mid);
    EXPECT_EQ(top->GetComponentsInChildren<Marker>(true).size(), 2U);
}

TEST(ObjectClone, DeepCopyIsIndependent) {
    auto original = Object::Create("panel");
    original->SetLayer(5);
    Object* child = original->CreateChild("label");
    child->SetActive(false);
    child->GetTransform().SetLocalPosition({1, 2, 0});
    Marker* m = child->AddComponent<Marker>();
    m->value = 7;
    m->link = WeakRef<Object>(original.get());
    Object* outside = nullptr;
    auto other = Object::Create("other");
    outside = other.get();
    // A second Marker on the same object, pointing outside the tree, so that both outcomes of
    // remapping are tested in one clone.
    child->AddComponent<Marker>()->link = WeakRef<Object>(outside);

    std::unique_ptr<Object> copy = original->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "panel");
    EXPECT_EQ(copy->Layer(), 5);
    Object* copyChild = copy->Find("label");
    ASSERT_NE(copyChild, nullptr);
    EXPECT_NE(copyChild, child);
    EXPECT_FALSE(copyChild->ActiveSelf());
    EXPECT_EQ(copyChild->GetTransform().LocalPosition(), (Vector3{1, 2, 0}));
    // The copies keep their component order, which is what lets index 0 stand for the Marker with
    // value 7.
    auto markers = copyChild->GetComponents<Marker>();
    ASSERT_EQ(markers.size(), 2U);
    EXPECT_EQ(markers[0]->value, 7);
    EXPECT_EQ(&markers[0]->GetObject(), copyChild);
    EXPECT_EQ(markers[0]->link.Get(), copy.get());  // remapped into the copy
    EXPECT_EQ(markers[1]->link.Get(), outside);     // outside the tree: unchanged

    // Changing one side leaves the other alone.
    markers[0]->value = 9;
    copyChild->GetTransform().SetLocalPosition({5, 5, 0});
    copyChild->SetName("renamed");
    EXPECT_EQ(m->value, 7);
    EXPECT_EQ(child->GetTransform().LocalPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(child->Name(), "label");
    // Frees the source tree, so m and child dangle from here. The copy must still work without it.
    original.reset();
    EXPECT_EQ(copy->Find("renamed")->GetComponent<Marker>()->value, 9);
}

TEST(ObjectClone, InstantiateIntoScene) {
    DrivenClock clock;
    Scene scene(clock);
    auto tmpl = Object::Create("Cell");
    tmpl->CreateChild("Piece");
    Object* parent = scene.CreateObject("Board");
    // Each call makes a new copy under parent. The template stays outside the scene and can be
    // used again.
    Object* a = scene.Instantiate(*tmpl, parent);
    Object* b = scene.Instantiate(*tmpl, parent);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(parent->ChildCount(), 2U);
    EXPECT_EQ(a->GetScene(), &scene);
    EXPECT_EQ(a->Find("Piece")->GetScene(), &scene);
    EXPECT_EQ(tmpl->GetScene(), nullptr);
    EXPECT_EQ(scene.Instantiate(*tmpl)->Parent(), nullptr);
    // Board and the instance made without a parent. The two cells under Board are not roots.
    EXPECT_EQ(scene.RootCount(), 2U);
}

}  // namespace
}  // namespace qipan::platform
