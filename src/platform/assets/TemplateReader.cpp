/*
 * Parses template text into JSON, merges the theme named at the root into that JSON, then builds
 * the Object tree from the result by recursive descent. The theme has to be applied first, because
 * the component readers see only the merged fields. A failure returns null with one message in
 * `error`, and the partly built tree is freed on the way out. JsonFields checks the keys, and the
 * readers found in the factory create the components.
 */
#include "platform/assets/TemplateReader.h"

#include <nlohmann/json.hpp>

#include "platform/assets/AssetStore.h"
#include "platform/assets/JsonFields.h"
#include "platform/assets/TemplateTheme.h"
#include "platform/core/Component.h"

namespace qipan::platform {

namespace {

// Templates are trees written by hand; this bounds a runaway nesting.
constexpr int kMaxDepth = 64;

// Builds the object for `node` and, recursively, its subtree. `pointer` is the JSON path used in
// messages: empty at the root, then for example "/children/0". A child's message is passed up
// unchanged, since it already holds the full path.
std::unique_ptr<Object> ReadNode(const nlohmann::json& node, const std::string& pointer, int depth,
                                 const ComponentFactory& factory, TemplateContext& context,
                                 std::string& error) {
    if (!node.is_object()) {
        error = "at " + (pointer.empty() ? std::string("/") : pointer) + ": expected an object";
        return nullptr;
    }
    // The root has depth 0, so a node at depth 64 is still read and one at 65 is refused.
    if (depth > kMaxDepth) {
        error = "at " + pointer + ": nested deeper than " + std::to_string(kMaxDepth);
        return nullptr;
    }
    JsonFields fields(node, pointer);
    std::string name;
    bool active = true;
    int layer = 0;
    if (!fields.Has("name")) {
        fields.Fail("name", "missing");
    }
    fields.String("name", name);
    fields.Bool("active", active);
    fields.Int("layer", layer);
    // Both arrays are read further down from `node` itself; skipping them here keeps Finish from
    // reporting them as unknown keys.
    fields.Skip("components");
    fields.Skip("children");
    if (!fields.Finish()) {
        error = fields.Error();
        return nullptr;
    }
    auto object = Object::Create(name);
    object->SetLayer(layer);

    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) {
            error = "at " + pointer + "/components: expected an array";
            return nullptr;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& entry = (*it)[i];
            const std::string at = pointer + "/components/" + std::to_string(i);
            JsonFields cf(entry, at);
            std::string type;
            bool enabled = true;
            if (!entry.is_object()) {
                error = "at " + at + ": expected an object";
                return nullptr;
            }
            if (!cf.Has("type")) {
                cf.Fail("type", "missing");
            }
            cf.String("type", type);
            cf.Bool("enabled", enabled);
            // From here a failure is carried in `cf`, and each step runs only while it has not
            // failed. An unknown type leaves `reader` null, which records the failure, which keeps
            // `reader` from being dereferenced and leads to the null return at Finish.
            const ComponentReader* reader = cf.Failed() ? nullptr : factory.Find(type);
            if (reader == nullptr && !cf.Failed()) {
                cf.Fail("type", "unknown component type \"" + type + "\"");
            }
            Component* component = cf.Failed() ? nullptr : (*reader)(*object, cf, context);
            if (component == nullptr && !cf.Failed()) {
                cf.Fail("type", "the \"" + type + "\" reader refused it");
            }
            // Has to follow the reader, which takes its own keys from the same `cf`; only then is
            // a leftover key an unknown one.
            if (!cf.Finish()) {
                error = cf.Error();
                return nullptr;
            }
            // `component` is non-null here, since a null one has recorded a failure above.
            component->SetEnabled(enabled);
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            error = "at " + pointer + "/children: expected an array";
            return nullptr;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            auto child = ReadNode((*it)[i], pointer + "/children/" + std::to_string(i), depth + 1,
                                  factory, context, error);
            if (child == nullptr) {
                return nullptr;
            }
            object->AddChild(std::move(child));
        }
    }
    // Set last: children attached above see the parent's own flag.
    object->SetActive(active);
    return object;
}

}  // namespace

std::unique_ptr<Object> ReadTemplate(std::string_view text, const ComponentFactory& factory,
                                     TemplateContext& context, std::string& error) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        error = DescribeParseError(text, e);
        return nullptr;
    }
    // A root that is not an object skips this step and gets its error from ReadNode.
    if (document.is_object() && document.contains("theme")) {
        // Copied, because the erase below destroys the original value. The key has to go, or
        // ReadNode would reject it as unknown on the root object.
        const nlohmann::json path = document["theme"];
        document.erase("theme");
        if (!path.is_string()) {
            error = "at /theme: expected the asset path of a theme";
            return nullptr;
        }
        const std::string themePath = path.get<std::string>();
        const auto bytes = context.store.LoadBytes(themePath);
        if (bytes == nullptr) {
            error = "at /theme: no theme \"" + themePath + "\"";
            return nullptr;
        }
        // The theme's own file is named, so that a broken theme is found
        // from the one line.
        const auto themeFile = context.store.Resolve(themePath, AssetKind::Bytes);
        // Falls back to the asset path when no file resolves, giving for example "theme UI/Theme".
        const std::string themeName = "theme " + (themeFile ? themeFile->string() : themePath);
        // A view into `bytes`, which must outlive the parse and the error description below.
        const std::string_view themeText(reinterpret_cast<const char*>(bytes->data()),
                                         bytes->size());
        nlohmann::json theme;
        try {
            theme = nlohmann::json::parse(themeText.begin(), themeText.end());
        } catch (const nlohmann::json::parse_error& e) {
            error = themeName + ": " + DescribeParseError(themeText, e);
            return nullptr;
        }
        if (!ApplyTemplateTheme(document, theme, error)) {
            error = themeName + ": " + error;
            return nullptr;
        }
    }
    return ReadNode(document, "", 0, factory, context, error);
}

}  // namespace qipan::platform
