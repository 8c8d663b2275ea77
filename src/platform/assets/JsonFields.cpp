/*
 * Reads typed values out of one JSON object while keeping two pieces of state: the set of keys
 * asked for and the first error. The typed getters go through Get, which records the key, and
 * report a wrong value through Fail, after which further reads return false. Callers can therefore
 * chain reads and look at the error once. Finish comes last, since it compares the object's keys
 * with those recorded so far.
 */
#include "platform/assets/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qipan::platform {

namespace {

// Integers count as numbers too, so 1 and 1.0 both pass.
bool IsFiniteNumber(const nlohmann::json& v) {
    return v.is_number() && std::isfinite(v.get<double>());
}

// Elements the array lacks keep what the caller put in `out`, which is how optional trailing
// values get their defaults. A failure midway can leave `out` partly written, so callers pass a
// local array.
bool ReadFloats(const nlohmann::json& v, std::size_t minCount, std::size_t maxCount, float* out) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) {
        return false;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!IsFiniteNumber(v[i])) {
            return false;
        }
        out[i] = v[i].get<float>();
    }
    return true;
}

// Gives 0 to 15, or -1 for a character that is not a hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "#ff8000" gives 255, 128, 0 and keeps the preset alpha of 255; with nine characters the loop
// runs a fourth time and reads alpha. `out` is written only on success.
bool ParseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    int channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = HexDigit(text[1 + i * 2]);
        const int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        channels[i] = hi * 16 + lo;
    }
    out = Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace

std::string DescribeParseError(std::string_view text, const nlohmann::json::parse_error& error) {
    std::size_t line = 1;
    std::size_t column = 1;
    // The parser's byte position counts from 1, and clamping it keeps the loop inside the text.
    const std::size_t byte = std::min<std::size_t>(error.byte, text.size());
    for (std::size_t i = 0; i + 1 < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    // Drop the library's "[json.exception...] parse error at line 1, column 2: " prefix;
    // the position is given above in the same words for every caller.
    std::string what = error.what();
    if (const std::size_t colon = what.find(": "); colon != std::string::npos) {
        what = what.substr(colon + 2);
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
}

// Keeps a reference to the JSON object, which must outlive this reader.
JsonFields::JsonFields(const nlohmann::json& object, std::string pointer)
    : object_(object), pointer_(std::move(pointer)) {}

// Does not record the key as read, so a key that is merely tested here still counts as unknown in
// Finish.
bool JsonFields::Has(std::string_view key) const {
    return object_.is_object() && object_.find(key) != object_.end();
}

// Null means absent or already failed; getters tell the two apart by returning !Failed(). The key
// is recorded even when absent.
const nlohmann::json* JsonFields::Get(std::string_view key) {
    if (Failed() || !object_.is_object()) {
        return nullptr;
    }
    read_.emplace(key);
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

// Keeps the first error. With pointer "/components/1" and key "scale" the text starts "at
// /components/1/scale: ".
void JsonFields::Fail(std::string_view key, std::string_view message) {
    if (Failed()) {
        return;
    }
    error_ = "at " + pointer_ + "/" + std::string(key) + ": " + std::string(message);
}

bool JsonFields::Float(std::string_view key, float& out) {
    const nlohmann::json* v = Get(key);
    if (v == nullptr) {
        return !Failed();
    }
    if (!IsFiniteNumber(*v)) {
        Fail(key, "expected a number");
        return false;
    }
    out = v->get<float>();
    return true;
}

// A value written as 3.0 is stored as floating point and is refused; 3000000000 exceeds the int
// range and is reported rather than cut down.
bool JsonFields::Int(std::string_view key, int& out) {
    const nlohmann::json* v = Get(key);
    if (v == nullptr) {
        return !Failed();
    }
    if (!v->is_number_integer() || v->get<long long>() < std::numeric_limits<int>::min() ||
        v->get<long long>() > std::numeric_limits<int>::max()) {
        Fail(key, "expected a 32-bit integer");
        return false;
    }
    out = v->get<int>();
    return true;
}

bool JsonFields::Bool(std::string_view key, bool& out) {
    const nlohmann::json* v = Get(key);
    if (v == nullptr) {
        return !Failed();
    }
    if (!v->is_boolean()) {
        Fail(key, "expected true or false");
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool JsonFields::String(std::string_view key, std::string& out) {
    const nlohmann::json* v = Get(key);
    if (v == nullptr) {
        return !Failed();
    }
    if (!v->is_string()) {
        Fail(key, "expected a string");
        return false;
    }
    out = v->get<std::string>();
    return true;
}

bool JsonFields::Vec2(std::string_view key, Vector2& out) {
    const nlohmann::json* v = Get(key);
    if (v == nullptr) {
        return !Failed();
    }
    float f[2] = {};
    if (!ReadFloats(*v, 2, 2, f)) {
        Fail(key, "expected [x, y]");
        return false;
    }
    out = {f[0], f[1]};
    return true;
}

bool JsonFields::Vec3(std::string_view key, Vector3& out) {
    const nlohmann::json* v = Get(key);
    if (v == nullptr) {
        return !Failed();
    }
    // The incoming z is the default for a two-element array; x and y must be given.
    float f[3] = {0.0F, 0.0F, out.z};
    if (!ReadFloats(*v, 2, 3, f)) {
        Fail(key, "expected [x, y] or [x, y, z]");
        return false;
    }
    out = {f[0], f[1], f[2]};
    return true;
}

bool JsonFields::ColorValue(std::string_view key, Color& out) {
    const nlohmann::json* v = Get(key);
    if (v == nullptr) {
        return !Failed();
    }
    float f[4] = {0.0F, 0.0F, 0.0F, 1.0F};
    // A string that is not a valid hex colour falls through to ReadFloats, which rejects it as no
    // array, so both forms share the error below.
    if (v->is_string() && ParseHexColor(v->get<std::string>(), out)) {
        return true;
    }
    if (ReadFloats(*v, 3, 4, f)) {
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    Fail(key, "expected a colour: [r, g, b, a] in 0..1 or \"#rrggbb\" / \"#rrggbbaa\"");
    return false;
}

// Reports the first unread key it meets. Call it after the reader has asked for all its fields, or
// valid keys would be reported as unknown.
bool JsonFields::Finish() {
    if (Failed()) {
        return false;
    }
    if (object_.is_object()) {
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            if (read_.find(it.key()) == read_.end()) {
                Fail(it.key(), "unknown field");
                return false;
            }
        }
    }
    return true;
}

}  // namespace qipan::platform
