/*
 * Rewrites a template's JSON in place so that theme references become ordinary field values.
 * ApplyToNode walks the tree; for a component that names a style it first merges that style under
 * the component's own fields, then replaces colour references. That order matters, because styles
 * may themselves contain "@name" strings. On failure the walk stops at once and the document may
 * be left partly rewritten.
 */
#include "platform/assets/TemplateTheme.h"

namespace qipan::platform {

namespace {

// Counts bases below the style a component names: that style is depth 0, and depths up to 8 pass.
// The limit also ends a cycle, such as a style that is its own base, with an error instead of
// endless recursion.
constexpr int kMaxBaseChain = 8;

// The table is flat, with keys such as "Text.title". The result points into theme, and is null for
// a missing table or key or an entry that is not an object.
const nlohmann::json* FindStyle(const nlohmann::json& theme, const std::string& type,
                                const std::string& name) {
    const auto styles = theme.find("styles");
    if (styles == theme.end() || !styles->is_object()) {
        return nullptr;
    }
    const auto it = styles->find(type + "." + name);
    return it != styles->end() && it->is_object() ? &*it : nullptr;
}

// The style's fields with its bases laid under them.
bool CollectStyle(const nlohmann::json& theme, const std::string& type, const std::string& name,
                  nlohmann::json& out, std::string& error, int depth = 0) {
    const nlohmann::json* style = FindStyle(theme, type, name);
    if (style == nullptr) {
        error = "unknown theme style \"" + type + "." + name + "\"";
        return false;
    }
    if (depth > kMaxBaseChain) {
        error = "theme style \"" + type + "." + name + "\" has bases nested too deep";
        return false;
    }
    // Bases are written to out first so that the style's own keys overwrite them. For a caption of
    // fontSize 28 over a title of fontSize 48 and color "@ink", out gets 48 and "@ink", then
    // fontSize becomes 28. A value is replaced whole; nested contents are not merged.
    if (const auto base = style->find("base"); base != style->end()) {
        if (!base->is_string() ||
            !CollectStyle(theme, type, base->get<std::string>(), out, error, depth + 1)) {
            // A failed deeper call has already set error, so an empty one means that base was not
            // a string. This relies on error being empty at the outermost call.
            if (error.empty()) {
                error = "theme style \"" + type + "." + name + "\": base must be a style name";
            }
            return false;
        }
    }
    for (const auto& [key, value] : style->items()) {
        if (key != "base") {
            out[key] = value;
        }
    }
    return true;
}

// Visits the strings in value at any depth, whatever their key. A lone "@" is left as it is, and
// the colour put in is not resolved again.
bool ResolveColours(nlohmann::json& value, const nlohmann::json& theme, std::string& error) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() > 1 && text.front() == '@') {
            const auto colours = theme.find("colors");
            const std::string name = text.substr(1);
            if (colours == theme.end() || !colours->contains(name) ||
                !(*colours)[name].is_string()) {
                error = "unknown theme colour \"" + name + "\"";
                return false;
            }
            value = (*colours)[name];
        }
        return true;
    }
    if (value.is_array() || value.is_object()) {
        for (auto& item : value) {
            if (!ResolveColours(item, theme, error)) {
                return false;
            }
        }
    }
    return true;
}

bool ApplyToNode(nlohmann::json& node, const nlohmann::json& theme, const std::string& pointer,
                 std::string& error) {
    if (!node.is_object()) {
        return true;  // the template reader reports the shape
    }
    if (auto components = node.find("components");
        components != node.end() && components->is_array()) {
        for (std::size_t i = 0; i < components->size(); ++i) {
            nlohmann::json& component = (*components)[i];
            const std::string at = pointer + "/components/" + std::to_string(i);
            if (!component.is_object()) {
                continue;
            }
            std::string reason;
            if (auto named = component.find("theme"); named != component.end()) {
                const auto type = component.find("type");
                if (!named->is_string() || type == component.end() || !type->is_string()) {
                    error = "at " + at + ": theme must name a style of a typed component";
                    return false;
                }
                nlohmann::json merged = nlohmann::json::object();
                if (!CollectStyle(theme, type->get<std::string>(), named->get<std::string>(),
                                  merged, reason)) {
                    error = "at " + at + ": " + reason;
                    return false;
                }
                for (const auto& [key, value] : component.items()) {
                    if (key != "theme") {
                        merged[key] = value;
                    }
                }
                // The component's own "theme" key was left out of merged, as its reader does not
                // expect one. The iterators named and type refer to the old value and must not be
                // used from here on.
                component = std::move(merged);
            }
            if (!ResolveColours(component, theme, reason)) {
                error = "at " + at + ": " + reason;
                return false;
            }
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (std::size_t i = 0; i < children->size(); ++i) {
            if (!ApplyToNode((*children)[i], theme, pointer + "/children/" + std::to_string(i),
                             error)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool ApplyTemplateTheme(nlohmann::json& document, const nlohmann::json& theme, std::string& error) {
    return ApplyToNode(document, theme, "", error);
}

}  // namespace qipan::platform
