// JsonFields: strict reading of one JSON object's fields for the template
// readers. Each getter leaves `out` alone when the key is absent, and records
// an error (naming the field by its JSON pointer) when the value has the wrong
// type. Finish() reports keys nobody read, so typos do not pass silently.
// After the first error every call does nothing and returns false.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Color.h"

namespace qipan::platform {

// "line 3, column 14: <what the parser says>" for a JSON syntax fault in `text`.
std::string DescribeParseError(std::string_view text, const nlohmann::json::parse_error& error);

class JsonFields {
public:
    // `pointer` is the object's JSON pointer in the file, e.g. "/components/1".
    JsonFields(const nlohmann::json& object, std::string pointer);

    bool Has(std::string_view key) const;
    bool Float(std::string_view key, float& out);
    bool Int(std::string_view key, int& out);
    bool Bool(std::string_view key, bool& out);
    bool String(std::string_view key, std::string& out);
    bool Vec2(std::string_view key, Vector2& out);
    bool Vec3(std::string_view key, Vector3& out);  // [x, y] or [x, y, z]
    // [r, g, b, a] in 0..1 (a optional) or "#rrggbb" / "#rrggbbaa".
    bool ColorValue(std::string_view key, Color& out);
    // A name from `names` (pairs of text and value).
    template <class E>
    bool Enum(std::string_view key, E& out, std::initializer_list<std::pair<const char*, E>> names);
    // Marks a key as read without reading it.
    void Skip(std::string_view key) { read_.emplace(key); }

    // True when no error so far and every key was read.
    bool Finish();
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    void Fail(std::string_view key, std::string_view message);

private:
    const nlohmann::json* Get(std::string_view key);

    const nlohmann::json& object_;
    std::string pointer_;
    std::set<std::string, std::less<>> read_;
    std::string error_;
};

template <class E>
bool JsonFields::Enum(std::string_view key, E& out,
                      std::initializer_list<std::pair<const char*, E>> names) {
    const nlohmann::json* v = Get(key);
    if (v == nullptr) {
        return !Failed();
    }
    if (v->is_string()) {
        const auto& text = v->get_ref<const std::string&>();
        for (const auto& [name, value] : names) {
            if (text == name) {
                out = value;
                return true;
            }
        }
    }
    std::string expected = "one of";
    for (const auto& entry : names) {
        expected += std::string(" \"") + entry.first + "\"";
    }
    Fail(key, expected);
    return false;
}

}  // namespace qipan::platform
