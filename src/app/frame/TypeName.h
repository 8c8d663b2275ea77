// The simple (unqualified) name of a C++ type, e.g. "ResourceManager" for
// qipan::ResourceManager; used to name the objects singletons are made on.
#pragma once

#include <string>
#include <typeinfo>

namespace qipan {

std::string SimpleTypeName(const std::type_info& type);

template <class T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

}  // namespace qipan
