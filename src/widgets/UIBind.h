// UIBind: how binding classes find their controls. Find<T>(root, path) is
// the T on the object at `path` under the screen root (the root itself for
// an empty path); a missing object or component is logged as an error that
// names the screen and the path, and reads as none.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "platform/log/Logger.h"

namespace qipan::UIBind {

inline platform::Object* Object(platform::Object* root, std::string_view path) {
    if (root == nullptr) {
        return nullptr;
    }
    platform::Object* found = path.empty() ? root : root->Find(path);
    if (found == nullptr) {
        platform::Log::Error("UI [ " + root->Name() + " ]: no control at \"" + std::string(path) +
                             "\"");
    }
    return found;
}

template <class T>
T* Find(platform::Object* root, std::string_view path) {
    platform::Object* object = Object(root, path);
    if (object == nullptr) {
        return nullptr;
    }
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
        platform::Log::Error("UI [ " + root->Name() + " ]: the control at \"" + std::string(path) +
                             "\" lacks a component it needs");
    }
    return component;
}

template <class T>
platform::WeakRef<T> Ref(platform::Object* root, std::string_view path) {
    return platform::WeakRef<T>(Find<T>(root, path));
}

inline platform::WeakRef<platform::Object> ObjectRef(platform::Object* root,
                                                     std::string_view path) {
    return platform::WeakRef<platform::Object>(Object(root, path));
}

}  // namespace qipan::UIBind
