// Paths from one object to another, as control settings name them in
// templates: "" is the object itself, "Viewport/Content" a descendant,
// "../Fill" goes up one level first, "/UIRoot/X" is absolute.
#pragma once

#include <string_view>

namespace qipan::platform {

class Object;

Object* ResolveObjectPath(const Object& from, std::string_view path);

}  // namespace qipan::platform
