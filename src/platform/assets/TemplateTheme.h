// TemplateTheme: shared looks for templates. A theme document holds named
// colours and named component styles:
//   { "colors": { "ink": "#2b2118", ... },
//     "styles": { "Text.title": { "fontSize": 48, "color": "@ink" },
//                 "Text.caption": { "base": "title", "fontSize": 28 }, ... } }
// A template names its theme at its root ("theme": "UI/Theme", an asset path
// of bytes) and a component takes a style by name ("theme": "title"): the
// style of its type ("Text.title") is laid under the component's own fields,
// so a field written in the template wins; "base" chains styles of the same
// type. A string "@name" anywhere in a component stands for that colour.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace qipan::platform {

// Applies `theme` to every component of `document` in place; false with
// `error` ("at /children/0/components/1: ...") on an unknown style or colour.
bool ApplyTemplateTheme(nlohmann::json& document, const nlohmann::json& theme, std::string& error);

}  // namespace qipan::platform
