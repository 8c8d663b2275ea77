/*
 * Climbs one parent for each leading ".." and leaves the rest of the path to Find on the object
 * reached.
 */
#include "platform/ui/ObjectPath.h"

#include "platform/core/Object.h"

namespace qipan::platform {

Object* ResolveObjectPath(const Object& from, std::string_view path) {
    Object* at = const_cast<Object*>(&from);
    if (!path.empty() && path.front() == '/') {
        return at->Find(path);
    }
    // "../../Fill" climbs twice, then finds "Fill"; climbing past the root gives null.
    while (path.starts_with("..")) {
        at = at->Parent();
        if (at == nullptr) {
            return nullptr;
        }
        path.remove_prefix(2);
        if (path.starts_with("/")) {
            path.remove_prefix(1);
        }
    }
    if (path.empty() || path == ".") {
        return at;
    }
    return at->Find(path);
}

}  // namespace qipan::platform
