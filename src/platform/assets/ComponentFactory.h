// ComponentFactory: the component types a template may name, by type name.
// Each entry reads its fields from the template JSON and adds (or, for
// "Transform", adjusts) the component on the object being built. The store's
// factory starts with the host layer's types: the object core's
// (CoreKinds.h: Transform, RectTransform, Canvas, CanvasScaler) and the ui
// controls' (UiKinds.h: CanvasGroup, Image, Text); later code registers more.
// No global registry: each AssetStore owns its factory.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qipan::platform {

class AssetStore;
class Component;
class JsonFields;
class Object;

// What a reader may use while a template is read.
struct TemplateContext {
    AssetStore& store;
    std::string templatePath;
};

// Adds the component to `object` and reads its fields; returns the component,
// or nullptr after reporting the fault through fields.Fail(...). Keys the
// reader does not read are reported as unknown by the template reader.
using ComponentReader =
    std::function<Component*(Object& object, JsonFields& fields, TemplateContext& context)>;

class ComponentFactory {
public:
    ComponentFactory();  // with the built-in types

    // Adds or replaces the reader for `type`.
    void Register(std::string type, ComponentReader reader);
    const ComponentReader* Find(std::string_view type) const;
    std::vector<std::string> Types() const;

private:
    std::map<std::string, ComponentReader, std::less<>> readers_;
};

}  // namespace qipan::platform
