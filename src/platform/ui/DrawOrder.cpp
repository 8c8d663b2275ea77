/*
 * Builds the flat list of graphics in the order they are drawn. GraphicsInDrawOrder gathers the
 * sorting canvases of the scene, sorts them, then has CollectGraphics walk the subtree of each.
 * The two walks meet at the sorting canvases: a nested one is left out of its parent's list and
 * adds its graphics under its own entry.
 */
#include "platform/ui/DrawOrder.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/Canvas.h"
#include "platform/core/Object.h"

namespace qipan::platform {
namespace {

struct SortingRoot {
    const Object* object;
    int layer;
    int order;
};

bool IsSortingCanvas(const Object& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && canvas->Enabled() && canvas->IsSortingRoot();
}

// Sorting roots under `object` in depth-first order; an object under no
// canvas is not an interface object and draws nothing.
void CollectRoots(const Object& object, std::vector<SortingRoot>& roots) {
    // An inactive or destroyed object takes its whole subtree out, since the walk goes no deeper.
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
        return;
    }
    if (IsSortingCanvas(object)) {
        const Canvas* canvas = object.GetComponent<Canvas>();
        roots.push_back({&object, canvas->SortingLayer(), canvas->SortingOrder()});
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectRoots(*object.Child(i), roots);
    }
}

void CollectGraphics(const Object& object, const Object& root, std::vector<const Graphic*>& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
        return;
    }
    // The walk starts at a sorting canvas, so the root must be exempt or its own graphics would
    // never be collected.
    if (&object != &root && IsSortingCanvas(object)) {
        return;  // drawn in its own place of the canvas order
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.ComponentAt(i);
        // Only this component is skipped; the object's children are still walked.
        if (component->IsRemoved() || !component->Enabled()) {
            continue;
        }
        if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
            out.push_back(graphic);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectGraphics(*object.Child(i), root, out);
    }
}

}  // namespace

std::vector<const Graphic*> GraphicsInDrawOrder(const Scene& scene) {
    std::vector<SortingRoot> roots;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        CollectRoots(*scene.Root(i), roots);
    }
    // The sort must be stable: canvases equal in layer and order keep the scene order they were
    // collected in. Layer 0 with order 5 comes before layer 1 with order 0.
    std::stable_sort(roots.begin(), roots.end(), [](const SortingRoot& a, const SortingRoot& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    std::vector<const Graphic*> graphics;
    for (const SortingRoot& root : roots) {
        CollectGraphics(*root.object, *root.object, graphics);
    }
    return graphics;
}

}  // namespace qipan::platform
