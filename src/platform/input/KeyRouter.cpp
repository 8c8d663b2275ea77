/*
 * Listens to the key queue and passes each event to the key handlers in the scene. Every event
 * triggers a fresh walk of the tree that collects the handlers, then a second pass that calls
 * them. No handler can consume an event, so the later ones still receive it.
 */
#include "platform/input/KeyRouter.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace qipan::platform {
namespace {

// Depth-first, with an object's own components before its children. An inactive or destroyed
// object ends the walk there, which leaves out its whole subtree.
void CollectHandlers(const Object& object, std::vector<WeakRef<Component>>& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
        return;
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (component->IsActiveAndEnabled() && dynamic_cast<KeyHandler*>(component) != nullptr) {
            out.emplace_back(component);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectHandlers(*object.Child(i), out);
    }
}

}  // namespace

KeyRouter::KeyRouter(Scene& scene, KeyInput& input) : scene_(scene), input_(input) {
    listener_ = input_.AddListener([this](const KeyEvent& event) { Route(event); });
}

KeyRouter::~KeyRouter() {
    // The listener captures this router, so it must be gone before the router is; the input
    // therefore has to outlive it.
    input_.RemoveListener(listener_);
}

void KeyRouter::Route(const KeyEvent& event) {
    // Collected first: a handler may change the tree while it runs; one
    // removed meanwhile is skipped.
    std::vector<WeakRef<Component>> handlers;
    for (std::size_t i = 0; i < scene_.RootCount(); ++i) {
        CollectHandlers(*scene_.Root(i), handlers);
    }
    for (const WeakRef<Component>& ref : handlers) {
        Component* component = ref.Get();
        // Activity is checked again because an earlier handler may have disabled or destroyed this
        // one during the same event.
        if (component == nullptr || !component->IsActiveAndEnabled()) {
            continue;
        }
        // Not null here, since only components that passed this same cast were collected.
        auto* handler = dynamic_cast<KeyHandler*>(component);
        switch (event.phase) {
            case KeyPhase::Press:
                handler->OnKeyDown(event);
                break;
            case KeyPhase::Release:
                handler->OnKeyUp(event);
                break;
            case KeyPhase::Text:
                handler->OnTextInput(event);
                break;
        }
    }
}

}  // namespace qipan::platform
