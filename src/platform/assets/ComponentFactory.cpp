/*
 * Keeps a map from type name to reader, filled with the core and UI kinds at construction; a later
 * registration under the same name replaces the earlier reader.
 */
#include "platform/assets/ComponentFactory.h"

#include "platform/assets/CoreKinds.h"
#include "platform/assets/UiKinds.h"

namespace qipan::platform {

ComponentFactory::ComponentFactory() {
    RegisterCoreKinds(*this);
    RegisterUiKinds(*this);
}

void ComponentFactory::Register(std::string type, ComponentReader reader) {
    readers_[std::move(type)] = std::move(reader);
}

// Null means an unknown type. A found pointer stays valid while other types are registered, since
// map nodes do not move.
const ComponentReader* ComponentFactory::Find(std::string_view type) const {
    auto it = readers_.find(type);
    return it == readers_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentFactory::Types() const {
    std::vector<std::string> out;
    for (const auto& entry : readers_) {
        out.push_back(entry.first);
    }
    return out;
}

}  // namespace qipan::platform
