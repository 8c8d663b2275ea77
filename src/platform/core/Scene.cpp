/*
 * Owns the root objects and drives them through a frame. Update gathers the active components,
 * starts the new ones and updates them, then steps tweens and routines, and last frees what was
 * queued for destruction. Objects passed to Destroy and components passed to RemoveComponent are
 * marked at once but stay in memory until FlushDestroyed, which is why the searches here test for
 * destroyed objects. The scene also counts focused text fields, so that the input host is told
 * only about the first and the last.
 */
#include "platform/core/Scene.h"

#include <utility>

#include "platform/core/Canvas.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/TextInputHost.h"
#include "platform/core/TweenRunner.h"
#include "platform/time/Clock.h"

namespace qipan::platform {

Scene::Scene(Clock& clock)
    : clock_(clock),
      tweens_(std::make_unique<TweenRunner>(clock)),
      routines_(std::make_unique<RoutineRunner>(clock)) {}

Scene::~Scene() {
    // Fields that lose the focus while the tree goes tell no host: the host
    // may already be gone, and there is nothing left to type into.
    textInput_ = nullptr;
    // Run every hook while the whole tree still stands, then free it.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        roots_[i]->MarkDestroyed();
    }
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        roots_[i]->RunDestroyHooks();
    }
    roots_.clear();
    // These entries point to objects and components that went with the roots, so they are dropped
    // without being followed.
    pendingDestroy_.clear();
    pendingRemoval_.clear();
}

void Scene::TextFieldFocused() {
    // Only the step from 0 to 1 starts input. If a new field takes the focus before the old one
    // gives it up, the count goes 1, 2, 1 and input is not interrupted.
    if (++focusedTextFields_ == 1 && textInput_ != nullptr) {
        textInput_->StartTextInput();
    }
}

void Scene::TextFieldUnfocused() {
    // An unmatched call is ignored, so the count cannot fall below zero.
    if (focusedTextFields_ == 0) {
        return;
    }
    if (--focusedTextFields_ == 0 && textInput_ != nullptr) {
        textInput_->StopTextInput();
    }
}

Object* Scene::CreateObject(std::string name) {
    return AddRoot(Object::Create(std::move(name)));
}

// Accepts only an object without an owner and appends it as the last root. The raw pointer is
// taken first, because the move empties root.
Object* Scene::AddRoot(std::unique_ptr<Object> root) {
    if (root == nullptr || root->Owned()) {
        return nullptr;
    }
    Object* raw = root.get();
    raw->Place(std::move(root), nullptr, this, roots_.size(), false);
    return raw;
}

// A parent must belong to this scene; otherwise the finished copy is discarded and null returned.
// Without a parent the copy becomes a root.
Object* Scene::Instantiate(const Object& original, Object* parent) {
    std::unique_ptr<Object> copy = original.Clone();
    if (parent != nullptr) {
        if (parent->GetScene() != this) {
            return nullptr;
        }
        return parent->AddChild(std::move(copy));
    }
    return AddRoot(std::move(copy));
}

std::unique_ptr<Object> Scene::ReleaseRoot(Object* root) {
    return root->ReleaseFromOwner();
}

namespace {

// Searches depth first and lets the path begin at any object. When a name matches but the rest of
// the path does not, the search goes on below: for "a/b", an "a" without a "b" does not end it.
Object* FindAnywhere(const Object& object, std::string_view path) {
    if (object.IsDestroyed()) {
        return nullptr;
    }
    const std::size_t slash = path.find('/');
    if (object.Name() == path.substr(0, slash)) {
        if (slash == std::string_view::npos) {
            return const_cast<Object*>(&object);
        }
        if (Object* found = object.Find(path.substr(slash + 1))) {
            return found;
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (Object* found = FindAnywhere(*object.Child(i), path)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Object* Scene::Find(std::string_view path) const {
    if (path.empty() || path == "/") {
        return nullptr;
    }
    if (path.front() == '/') {
        path.remove_prefix(1);
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (const auto& root : roots_) {
            // Roots may share a name, so each live match is tried until one holds the rest of the
            // path.
            if (root->IsDestroyed() || root->Name() != rootName) {
                continue;
            }
            if (slash == std::string_view::npos) {
                return root.get();
            }
            if (Object* found = root->Find(path.substr(slash + 1))) {
                return found;
            }
        }
        return nullptr;
    }
    for (const auto& root : roots_) {
        if (Object* found = FindAnywhere(*root, path)) {
            return found;
        }
    }
    return nullptr;
}

// Lists parents before their children. A destroyed or inactive object is skipped with its whole
// subtree.
void Scene::CollectUpdates(Object& object) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
        return;
    }
    for (const auto& c : object.components_) {
        if (c->enabled_ && c->token_->alive) {
            frameComponents_.emplace_back(c.get());
        }
    }
    for (const auto& child : object.children_) {
        CollectUpdates(*child);
    }
}

void Scene::Update() {
    frameComponents_.clear();
    for (const auto& root : roots_) {
        CollectUpdates(*root);
    }
    // Work on a private list: a nested Update (never expected) or hooks that
    // add components cannot disturb the walk.
    std::vector<WeakRef<Component>> components;
    components.swap(frameComponents_);
    // All starts come before the first update, so an Update can count on the listed components
    // that were active having been started. Each entry is checked again, because an earlier hook
    // may have destroyed or disabled it.
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (c != nullptr && !c->started_ && c->IsActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    for (auto& ref : components) {
        Component* c = ref.Get();
        // A component that became active only after its turn in the first loop is not started yet,
        // so it waits for the next frame.
        if (c != nullptr && c->started_ && c->IsActiveAndEnabled()) {
            c->Update();
        }
    }
    // Hands the emptied buffer back, so its capacity is reused in the next frame.
    components.clear();
    frameComponents_.swap(components);
    // Tweens and routines run before the flush, so what they destroy is freed in the same frame.
    tweens_->Update();
    routines_->Update();
    FlushDestroyed();
}

void Scene::FlushDestroyed() {
    // Hooks may queue more work while this runs, so the outer loop repeats until both queues are
    // empty.
    while (!pendingRemoval_.empty() || !pendingDestroy_.empty()) {
        // Removals are drained before an object is freed, since a queued component of that object
        // would otherwise be a dangling pointer.
        while (!pendingRemoval_.empty()) {
            Component* c = pendingRemoval_.back();
            pendingRemoval_.pop_back();
            c->object_->EraseComponent(c);
        }
        if (!pendingDestroy_.empty()) {
            // Taken in queue order: a child destroyed before its parent is released first. The
            // reverse cannot be queued, because destroying the parent marks the child and its own
            // Destroy then returns early.
            Object* o = pendingDestroy_.front();
            pendingDestroy_.erase(pendingDestroy_.begin());
            o->destroyQueued_ = false;
            o->RunDestroyHooks();
            std::unique_ptr<Object> freed = o->ReleaseFromOwner();
            freed.reset();
        }
    }
}

void Scene::SetScreenSize(Vector2 size) {
    // Stored before the canvases refresh, so one that reads the scene's size gets the new value.
    screenSize_ = size;
    for (Canvas* canvas : FindComponents<Canvas>(true)) {
        canvas->Refresh();
    }
}

}  // namespace qipan::platform
