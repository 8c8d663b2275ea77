// NrbfValue: one member value or array item of a serialized stream: null, a
// primitive (numbers, booleans, characters and, once references are
// resolved, texts) or a reference to an object of the stream by its id.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace qipan::nrbf {

// The primitive type codes of the format. String and Null are not written as
// inline primitives; String tags a resolved text value here.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The name of a primitive type as the format's type names spell it ("UInt32").
const char* PrimitiveTypeName(PrimitiveType type);

struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };

    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Null;
    // bool (Boolean), int64 (signed kinds, TimeSpan), uint64 (unsigned kinds,
    // Byte, DateTime), double (Single, Double), string (Char, Decimal, String).
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string> data;
    std::int32_t reference = 0;

    static NrbfValue Null() { return {}; }
    static NrbfValue Reference(std::int32_t id) {
        NrbfValue value;
        value.kind = Kind::Reference;
        value.reference = id;
        return value;
    }
    template <class T>
    static NrbfValue Primitive(PrimitiveType type, T content) {
        NrbfValue value;
        value.kind = Kind::Primitive;
        value.type = type;
        value.data = std::move(content);
        return value;
    }
    static NrbfValue Text(std::string text) {
        return Primitive(PrimitiveType::String, std::move(text));
    }

    bool IsNull() const { return kind == Kind::Null; }
    bool Is(PrimitiveType wanted) const { return kind == Kind::Primitive && type == wanted; }
};

}  // namespace qipan::nrbf
