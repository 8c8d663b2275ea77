// Object: finding descendants by path and an object's own path.
#include "platform/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"

namespace qipan::platform {

namespace {

// Splits "a/b/c" into segments; false when a segment is empty.
bool ForEachSegment(std::string_view path, std::vector<std::string_view>& out) {
    out.clear();
    std::size_t start = 0;
    // The bound includes path.size() so that a trailing slash is noticed: for "a/" the second pass
    // starts at 2, finds an empty segment and returns false. "a//b" and an empty path fail in the
    // same way.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end == start) {
            return false;
        }
        out.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

Object* FindChildNamed(const Object& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Object* child = parent.Child(i);
        // Destroyed children may still be in the list until the scene frees them. Skipping them
        // lets a new child with the same name be found.
        if (!child->IsDestroyed() && child->Name() == name) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

// A leading slash hands the search to the scene, or to the root of this tree when there is none.
// Other paths start below this object, and an empty one means the object itself.
Object* Object::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') {
        if (scene_ != nullptr) {
            return scene_->Find(path);
        }
        // Outside a scene the absolute path starts at this tree's root.
        const Object* top = this;
        while (top->parent_ != nullptr) {
            top = top->parent_;
        }
        path.remove_prefix(1);
        const std::size_t slash = path.find('/');
        // For "/a/b" the rest is "a/b": the root must be named "a", and "b" is then looked up
        // below it. Without a further slash the root itself is the answer.
        if (path.substr(0, slash) != top->name_ || top->IsDestroyed()) {
            return nullptr;
        }
        return slash == std::string_view::npos ? const_cast<Object*>(top)
                                               : top->Find(path.substr(slash + 1));
    }
    if (IsDestroyed()) {
        return nullptr;
    }
    if (path.empty()) {
        return const_cast<Object*>(this);
    }
    std::vector<std::string_view> segments;
    if (!ForEachSegment(path, segments)) {
        return nullptr;
    }
    // Each step settles on the first live child with that name and does not go back, so a later
    // sibling of the same name is not tried when the rest of the path fails.
    const Object* at = this;
    for (std::string_view segment : segments) {
        at = FindChildNamed(*at, segment);
        if (at == nullptr) {
            return nullptr;
        }
    }
    return const_cast<Object*>(at);
}

// Built from the root down, as in "/a/b". Siblings with the same name share a path, so it does not
// identify an object uniquely.
std::string Object::Path() const {
    if (parent_ == nullptr) {
        return "/" + name_;
    }
    return parent_->Path() + "/" + name_;
}

}  // namespace qipan::platform
