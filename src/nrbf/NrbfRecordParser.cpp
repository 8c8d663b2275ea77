/*
 * Reads the stream once from front to back, with pos_ as the cursor, and turns its records into
 * objects in stream_. Parse checks the header and then takes top-level records until the end
 * record; ReadObject picks the reader for each object, and class members and array items come back
 * through ReadValueRecord, so nesting is recursion. Nested objects are stored in the stream by id,
 * and their parent holds only a reference. The library ids, class descriptions and array item
 * count gathered on the way apply to the whole stream, so a parser serves for one Parse. Faults
 * leave through Fail as exceptions.
 */
#include "nrbf/NrbfRecordParser.h"

#include <cstring>
#include <limits>
#include <utility>

#include "nrbf/NrbfError.h"
#include "nrbf/NrbfReader.h"
#include "nrbf/Utf8.h"

namespace qipan::nrbf {

namespace {

// Record type codes.
enum : std::uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembers = 2,
    kClassWithMembers = 3,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kBinaryObjectString = 6,
    kBinaryArray = 7,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    kArraySinglePrimitive = 15,
    kArraySingleObject = 16,
    kArraySingleString = 17,
};

// Binary type codes of member and item type information.
enum : std::uint8_t {
    kTypePrimitive = 0,
    kTypeString = 1,
    kTypeObject = 2,
    kTypeSystemClass = 3,
    kTypeClass = 4,
    kTypeObjectArray = 5,
    kTypeStringArray = 6,
    kTypePrimitiveArray = 7,
};

// Relies on the numbering of the codes: 1 to 7 and 15 to 17 carry an object with an id, while 8 to
// 14 are values, nulls, the end mark and libraries.
bool IsObjectRecord(std::uint8_t type) {
    return (type >= kClassWithId && type <= kBinaryArray) ||
           (type >= kArraySinglePrimitive && type <= kArraySingleString);
}

}  // namespace

// Throws in every case. PrimitiveTypeCode and Primitive depend on this, as they end with a call to
// it and not with a return.
void NrbfRecordParser::Fail(const std::string& what, std::size_t offset) const {
    throw NrbfError(what, offset);
}

// The reads of stream bytes go through here, so this is the one bounds check they share. The
// cursor moves only after the check, and a count of 0 gives an empty span.
std::span<const std::uint8_t> NrbfRecordParser::Take(std::size_t count) {
    if (count > Remaining()) {
        Fail("unexpected end of data (" + std::to_string(count) + " bytes needed, " +
                 std::to_string(Remaining()) + " left)",
             pos_);
    }
    const auto part = bytes_.subspan(pos_, count);
    pos_ += count;
    return part;
}

std::uint8_t NrbfRecordParser::U8() {
    return Take(1)[0];
}

std::uint32_t NrbfRecordParser::U32() {
    const auto part = Take(4);
    // Lowest byte first, put together with shifts so that the host's byte order does not matter:
    // 01 02 00 00 gives 1 + 2 * 256 = 513.
    return static_cast<std::uint32_t>(part[0]) | (static_cast<std::uint32_t>(part[1]) << 8U) |
           (static_cast<std::uint32_t>(part[2]) << 16U) |
           (static_cast<std::uint32_t>(part[3]) << 24U);
}

std::int32_t NrbfRecordParser::I32() {
    return static_cast<std::int32_t>(U32());
}

std::uint64_t NrbfRecordParser::U64() {
    // Two statements, because the low half must be read first and the operands of a single
    // expression could be evaluated in either order.
    const std::uint64_t low = U32();
    const std::uint64_t high = U32();
    return low | (high << 32U);
}

// Reads a length or count and refuses negative ones. FF FF FF FF is -1 and stops here; cast to
// size_t by a caller it would become a huge size.
std::int32_t NrbfRecordParser::Count(const char* what) {
    const std::size_t start = pos_;
    const std::int32_t value = I32();
    if (value < 0) {
        Fail(std::string("negative ") + what + " " + std::to_string(value), start);
    }
    return value;
}

// The length comes in groups of 7 bits, lowest group first, and the top bit of a byte says that
// another follows. AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
std::string NrbfRecordParser::LengthPrefixedString() {
    const std::size_t start = pos_;
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        const std::uint8_t byte = U8();
        // Four bytes supply 28 bits, so the fifth may add only three more. A value above 7 would
        // pass 31 bits or announce a sixth byte.
        if (i == 4 && byte > 0x07) {
            Fail("string length does not fit in 31 bits", start);
        }
        length |= static_cast<std::uint32_t>(byte & 0x7FU) << (7U * static_cast<unsigned>(i));
        if ((byte & 0x80U) == 0) {
            break;
        }
        if (i == 4) {
            Fail("string length does not fit in 31 bits", start);
        }
    }
    // Checked ahead of Take so that the fault points at the length field and not at the text
    // behind it.
    if (length > Remaining()) {
        Fail("string length " + std::to_string(length) + " runs past the end of data", start);
    }
    const std::size_t textStart = pos_;
    const auto part = Take(length);
    std::string text(reinterpret_cast<const char*>(part.data()), part.size());
    if (!IsValidUtf8(text)) {
        Fail("string is not valid UTF-8", textStart);
    }
    return text;
}

PrimitiveType NrbfRecordParser::PrimitiveTypeCode(bool allowString) {
    const std::size_t start = pos_;
    const std::uint8_t code = U8();
    switch (code) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
            // The cast needs PrimitiveType to use the stream's codes as its values. Code 4 has no
            // case and is refused like any unknown code.
            return static_cast<PrimitiveType>(code);
        case 18:
            if (allowString) {
                return PrimitiveType::String;
            }
            break;
        default:
            break;
    }
    Fail("unknown primitive type " + std::to_string(code), start);
}

// Reads a bare value with no record byte in front of it; the type comes from the class
// description, the array header or a typed primitive record. Integers are widened to 64 bits,
// signed and unsigned kept apart, and Single becomes a double.
NrbfValue NrbfRecordParser::Primitive(PrimitiveType type) {
    const std::size_t start = pos_;
    switch (type) {
        case PrimitiveType::Boolean:
            return NrbfValue::Primitive(type, U8() != 0);
        case PrimitiveType::Byte:
            return NrbfValue::Primitive(type, std::uint64_t{U8()});
        case PrimitiveType::SByte:
            // The step through int8_t keeps the sign: FF becomes -1 and not 255.
            return NrbfValue::Primitive(type, std::int64_t{static_cast<std::int8_t>(U8())});
        case PrimitiveType::Char: {
            const std::uint8_t lead = U8();
            const std::size_t length = Utf8SequenceLength(lead);
            // A lead byte that cannot start a sequence gives 0. It must be refused here, or length
            // - 1 below would wrap around to a huge count.
            if (length == 0) {
                Fail("character is not valid UTF-8", start);
            }
            // The lead byte tells how many more to take: C3 A9 has length 2, so one byte follows,
            // and a plain ASCII character takes none.
            const auto rest = Take(length - 1);
            std::string text(1, static_cast<char>(lead));
            text.append(reinterpret_cast<const char*>(rest.data()), rest.size());
            if (!IsValidUtf8(text)) {
                Fail("character is not valid UTF-8", start);
            }
            return NrbfValue::Primitive(type, std::move(text));
        }
        case PrimitiveType::Decimal:
            return NrbfValue::Primitive(type, LengthPrefixedString());
        case PrimitiveType::Double: {
            const std::uint64_t bits = U64();
            double value = 0.0;
            // U64 has already put the bytes in order, so copying the bits gives the floating-point
            // value without breaking the aliasing rules.
            std::memcpy(&value, &bits, sizeof value);
            return NrbfValue::Primitive(type, value);
        }
        case PrimitiveType::Single: {
            const std::uint32_t bits = U32();
            float value = 0.0F;
            std::memcpy(&value, &bits, sizeof value);
            return NrbfValue::Primitive(type, static_cast<double>(value));
        }
        case PrimitiveType::Int16: {
            const auto part = Take(2);
            const auto raw = static_cast<std::uint16_t>(part[0] | (part[1] << 8U));
            // FE FF is 0xFFFE, which the cast to int16_t turns into -2 before widening.
            return NrbfValue::Primitive(type, std::int64_t{static_cast<std::int16_t>(raw)});
        }
        case PrimitiveType::UInt16: {
            const auto part = Take(2);
            return NrbfValue::Primitive(type,
                                        std::uint64_t{part[0]} | (std::uint64_t{part[1]} << 8U));
        }
        case PrimitiveType::Int32:
            return NrbfValue::Primitive(type, std::int64_t{I32()});
        case PrimitiveType::UInt32:
            return NrbfValue::Primitive(type, std::uint64_t{U32()});
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan:
            return NrbfValue::Primitive(type, static_cast<std::int64_t>(U64()));
        case PrimitiveType::UInt64:
        case PrimitiveType::DateTime:
            // The 64 bits of a DateTime are kept raw; nothing is split off or converted here.
            return NrbfValue::Primitive(type, U64());
        case PrimitiveType::Null:
        case PrimitiveType::String:
            break;
    }
    Fail("primitive type " + std::to_string(static_cast<int>(type)) + " has no inline value",
         start);
}

// Reads the id of an object or library. Callers pass the position just after the record's type
// byte, where the id starts, so the fault points at the id itself.
std::int32_t NrbfRecordParser::ObjectId(std::size_t offset) {
    const std::int32_t id = I32();
    if (id == 0) {
        Fail("object id 0", offset);
    }
    return id;
}

std::int32_t NrbfRecordParser::Register(NrbfObject object) {
    // Copied out first, because the object has been moved from by the time the message is built.
    const std::int32_t id = object.id;
    const std::size_t offset = object.offset;
    if (!stream_.Add(std::move(object))) {
        Fail("object id " + std::to_string(id) + " is used twice", offset);
    }
    return id;
}

void NrbfRecordParser::Budget(std::size_t items, std::size_t offset) {
    // Written as a subtraction so that a large request cannot overflow a sum. arrayItems_ never
    // exceeds the limit, so the difference does not wrap: with 262000 of 262144 items used, 144
    // more pass and 145 fail.
    if (items > NrbfReader::kMaxArrayItems - arrayItems_) {
        Fail("arrays hold more than " + std::to_string(NrbfReader::kMaxArrayItems) + " items",
             offset);
    }
    arrayItems_ += items;
}

NrbfStream NrbfRecordParser::Parse() {
    if (U8() != kHeader) {
        Fail("stream does not start with a header record", 0);
    }
    stream_.SetRootId(I32());
    I32();  // header id
    const std::size_t versionAt = pos_;
    const std::int32_t major = I32();
    const std::int32_t minor = I32();
    if (major != 1 || minor != 0) {
        Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor),
             versionAt);
    }
    // Each pass consumes at least the type byte, so a stream without an end record stops with a
    // fault in Take. Bytes after the end record are not read.
    while (!ended_) {
        ReadTopLevelRecord();
    }
    // The root can be checked only now, since the header names it before any object has been read.
    // Offset 1 is where the root id stands, after the header's type byte.
    if (stream_.Root() == nullptr) {
        Fail("root object " + std::to_string(stream_.RootId()) + " is missing", 1);
    }
    // Moves the result out, which leaves this parser's stream emptied.
    return std::move(stream_);
}

void NrbfRecordParser::ReadTopLevelRecord() {
    const std::size_t start = pos_;
    const std::uint8_t type = U8();
    if (type == kMessageEnd) {
        ended_ = true;
    } else if (type == kBinaryLibrary) {
        ReadLibrary(start);
    } else if (IsObjectRecord(type)) {
        // Objects at the top start at depth 0. References, nulls and bare primitives are refused
        // here, because they have a meaning only inside a class or an array.
        ReadObject(type, start, 0);
    } else {
        Fail("unexpected record type " + std::to_string(type), start);
    }
}

void NrbfRecordParser::ReadLibrary(std::size_t start) {
    const std::int32_t id = ObjectId(start + 1);
    // The name is read only to move the cursor past it. The id is kept so that ReadClass can check
    // the library a class claims to come from.
    LengthPrefixedString();
    if (!libraries_.insert(id).second) {
        Fail("library id " + std::to_string(id) + " is used twice", start);
    }
}

NrbfValue NrbfRecordParser::ReadValueRecord(int depth) {
    // Each level of nesting uses call stack, so the depth is checked before anything is read:
    // depth 64 passes and 65 fails.
    if (depth > NrbfReader::kMaxDepth) {
        Fail("objects nest more than " + std::to_string(NrbfReader::kMaxDepth) + " deep", pos_);
    }
    // A library record may stand in front of the value that needs it. It yields no value itself,
    // so the loop goes on to the next record.
    for (;;) {
        const std::size_t start = pos_;
        const std::uint8_t type = U8();
        switch (type) {
            case kBinaryLibrary:
                ReadLibrary(start);
                continue;
            case kObjectNull:
                return NrbfValue::Null();
            case kMemberReference:
                // The id is not looked up, because its object may come later in the stream or may
                // be a parent still being read.
                return NrbfValue::Reference(I32());
            case kMemberPrimitiveTyped:
                return Primitive(PrimitiveTypeCode(false));
            default:
                break;
        }
        if (IsObjectRecord(type)) {
            return NrbfValue::Reference(ReadObject(type, start, depth));
        }
        // A member slot takes exactly one value. Runs of nulls are handled in ReadItems, so one
        // that arrives here is out of place.
        if (type == kObjectNullMultiple || type == kObjectNullMultiple256) {
            Fail("run of nulls outside an array", start);
        }
        Fail("unexpected record type " + std::to_string(type), start);
    }
}

// Reads the details that follow a binary type code. Class names and library ids are dropped, but
// their bytes must be consumed exactly, or every later read would start in the wrong place. Types
// in the default branch have no details.
NrbfRecordParser::MemberType NrbfRecordParser::ReadAdditionalInfo(std::uint8_t binaryType) {
    MemberType type;
    type.binaryType = binaryType;
    switch (binaryType) {
        case kTypePrimitive:
        case kTypePrimitiveArray:
            type.primitive = PrimitiveTypeCode(false);
            break;
        case kTypeSystemClass:
            LengthPrefixedString();
            break;
        case kTypeClass:
            LengthPrefixedString();
            I32();  // library id
            break;
        default:
            break;
    }
    return type;
}

// The type byte has been consumed already, and `start` is its position. Both callers test
// IsObjectRecord first, so the default branch receives only the three single array codes.
std::int32_t NrbfRecordParser::ReadObject(std::uint8_t recordType, std::size_t start, int depth) {
    switch (recordType) {
        case kClassWithId:
            return ReadClassWithId(start, depth);
        case kSystemClassWithMembers:
        case kClassWithMembers:
        case kSystemClassWithMembersAndTypes:
        case kClassWithMembersAndTypes:
            return ReadClass(recordType, start, depth);
        case kBinaryObjectString: {
            NrbfObject object;
            object.kind = NrbfObject::Kind::String;
            object.offset = start;
            object.id = ObjectId(start + 1);
            object.text = LengthPrefixedString();
            return Register(std::move(object));
        }
        case kBinaryArray:
            return ReadBinaryArray(start, depth);
        default:
            return ReadSingleArray(recordType, start, depth);
    }
}

// Reads a class with its own description: id, name, member names, types if the record has them,
// library id if it has one, then the values. The order of the reads is the layout of the record
// and cannot be changed.
std::int32_t NrbfRecordParser::ReadClass(std::uint8_t recordType, std::size_t start, int depth) {
    NrbfObject object;
    object.kind = NrbfObject::Kind::Class;
    object.offset = start;
    object.id = ObjectId(start + 1);
    auto info = std::make_shared<NrbfClassInfo>();
    info->name = LengthPrefixedString();
    const std::size_t countAt = pos_;
    const std::int32_t count = Count("member count");
    // Every member name takes at least one byte.
    if (static_cast<std::size_t>(count) > Remaining()) {
        Fail("member count " + std::to_string(count) + " runs past the end of data", countAt);
    }
    info->memberNames.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        info->memberNames.push_back(LengthPrefixedString());
    }
    ClassMetadata metadata;
    metadata.hasTypes =
        recordType == kSystemClassWithMembersAndTypes || recordType == kClassWithMembersAndTypes;
    if (metadata.hasTypes) {
        // All the codes come first and their details follow in the same order, so the codes are
        // taken in one piece. Codes 00 01 03 are followed by a primitive type, nothing for the
        // string, then a class name.
        const auto binaryTypes = Take(static_cast<std::size_t>(count));
        const std::vector<std::uint8_t> codes(binaryTypes.begin(), binaryTypes.end());
        metadata.types.reserve(codes.size());
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (codes[i] > kTypePrimitiveArray) {
                Fail("unknown binary type " + std::to_string(codes[i]), countAt + 4);
            }
            metadata.types.push_back(ReadAdditionalInfo(codes[i]));
        }
    }
    if (recordType == kClassWithMembers || recordType == kClassWithMembersAndTypes) {
        const std::size_t libraryAt = pos_;
        info->libraryId = I32();
        // The library record must have come earlier in the stream. System classes skip this block
        // and keep library id 0.
        if (libraries_.count(info->libraryId) == 0) {
            Fail("unknown library id " + std::to_string(info->libraryId), libraryAt);
        }
    }
    metadata.info = std::move(info);
    // Stored before the members are read, so that a nested object can already use it: in a linked
    // list the second node sits inside the first and refers to the first node's description.
    if (!metadata_.emplace(object.id, metadata).second) {
        Fail("object id " + std::to_string(object.id) + " is used twice", start);
    }
    object.classInfo = metadata.info;
    ReadMembers(object, metadata, depth);
    return Register(std::move(object));
}

// Reads an object that borrows the description of an earlier one, named by that object's id. The
// new object's own id is not added to metadata_, so later records must name the one that carried
// the description.
std::int32_t NrbfRecordParser::ReadClassWithId(std::size_t start, int depth) {
    NrbfObject object;
    object.kind = NrbfObject::Kind::Class;
    object.offset = start;
    object.id = ObjectId(start + 1);
    const std::size_t metadataAt = pos_;
    const std::int32_t metadataId = I32();
    const auto it = metadata_.find(metadataId);
    if (it == metadata_.end()) {
        Fail("unknown class description " + std::to_string(metadataId), metadataAt);
    }
    // Entries of the map stay where they are while nested records add more.
    const ClassMetadata& metadata = it->second;
    object.classInfo = metadata.info;
    ReadMembers(object, metadata, depth);
    return Register(std::move(object));
}

void NrbfRecordParser::ReadMembers(NrbfObject& object, const ClassMetadata& metadata, int depth) {
    // Exactly one value is read for each member name; NrbfObject::Member depends on this when it
    // uses a name's index on the values.
    const std::size_t count = metadata.info->memberNames.size();
    object.values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A member described as primitive is stored without a record byte. Without type
        // information even a number needs its own record, so everything goes through
        // ReadValueRecord one level deeper.
        if (metadata.hasTypes && metadata.types[i].binaryType == kTypePrimitive) {
            object.values.push_back(Primitive(metadata.types[i].primitive));
        } else {
            object.values.push_back(ReadValueRecord(depth + 1));
        }
    }
}

void NrbfRecordParser::ReadItems(std::vector<NrbfValue>& items, std::size_t count,
                                 const MemberType& type, int depth) {
    // Each item other than one from a null run takes at least a byte, so the reserve is held to
    // what is left. Null runs can still take the vector past it, and it then grows as needed.
    items.reserve(std::min(count, Remaining()));
    if (type.binaryType == kTypePrimitive) {
        for (std::size_t i = 0; i < count; ++i) {
            items.push_back(Primitive(type.primitive));
        }
        return;
    }
    while (items.size() < count) {
        const std::size_t start = pos_;
        const std::uint8_t record = U8();
        std::size_t nulls = 0;
        if (record == kObjectNullMultiple256) {
            nulls = U8();
        } else if (record == kObjectNullMultiple) {
            nulls = static_cast<std::size_t>(Count("null count"));
        } else {
            // Steps back over the type byte, because ReadValueRecord reads it again itself.
            pos_ = start;
            items.push_back(ReadValueRecord(depth + 1));
            continue;
        }
        // A run must add at least one item and must not pass the end. With 2 of 5 items filled, a
        // run of 3 fits and a run of 4 fails; the loop condition keeps the subtraction from
        // wrapping.
        if (nulls == 0 || nulls > count - items.size()) {
            Fail("run of " + std::to_string(nulls) + " nulls does not fit the array", start);
        }
        items.resize(items.size() + nulls);
    }
}

// Reads an array of any rank into one flat list. The dimensions are only multiplied together and
// not kept, so a 3 by 4 array becomes 12 items in stream order.
std::int32_t NrbfRecordParser::ReadBinaryArray(std::size_t start, int depth) {
    NrbfObject object;
    object.kind = NrbfObject::Kind::Array;
    object.offset = start;
    object.id = ObjectId(start + 1);
    const std::size_t kindAt = pos_;
    const std::uint8_t arrayKind = U8();
    if (arrayKind > 5) {
        Fail("unknown array kind " + std::to_string(arrayKind), kindAt);
    }
    const std::size_t rankAt = pos_;
    const std::int32_t rank = I32();
    if (rank < 1 || rank > NrbfReader::kMaxArrayRank) {
        Fail("array rank " + std::to_string(rank) + " out of range", rankAt);
    }
    std::size_t total = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
        const std::size_t lengthAt = pos_;
        const auto length = static_cast<std::size_t>(Count("array length"));
        // Dividing the limit avoids overflow in the product: with a total of 1024, a length of 256
        // passes (262144 / 256 = 1024) and 257 fails (1020). A length of 0 skips the division, and
        // the total then stays 0.
        if (length != 0 && total > NrbfReader::kMaxArrayItems / length) {
            Fail("array of more than " + std::to_string(NrbfReader::kMaxArrayItems) + " items",
                 lengthAt);
        }
        total *= length;
    }
    // Kinds 3 to 5 carry a four-byte lower bound for each dimension. The bounds are skipped, but
    // the cursor must pass them to reach the item type.
    if (arrayKind >= 3) {
        Take(4 * static_cast<std::size_t>(rank));  // lower bounds
    }
    const std::size_t typeAt = pos_;
    const std::uint8_t binaryType = U8();
    if (binaryType > kTypePrimitiveArray) {
        Fail("unknown binary type " + std::to_string(binaryType), typeAt);
    }
    const MemberType itemType = ReadAdditionalInfo(binaryType);
    // Charged before any item is read, because a null run lets a few bytes stand for many items
    // and the size of the data alone does not limit memory.
    Budget(total, start);
    ReadItems(object.values, total, itemType, depth);
    return Register(std::move(object));
}

std::int32_t NrbfRecordParser::ReadSingleArray(std::uint8_t recordType, std::size_t start,
                                               int depth) {
    NrbfObject object;
    object.kind = NrbfObject::Kind::Array;
    object.offset = start;
    object.id = ObjectId(start + 1);
    const auto length = static_cast<std::size_t>(Count("array length"));
    MemberType itemType;
    if (recordType == kArraySinglePrimitive) {
        itemType.binaryType = kTypePrimitive;
        itemType.primitive = PrimitiveTypeCode(false);
    } else {
        // ReadItems treats both types alike, as it only asks whether items are primitive; a string
        // array is not checked to hold strings.
        itemType.binaryType = recordType == kArraySingleString ? kTypeString : kTypeObject;
    }
    Budget(length, start);
    ReadItems(object.values, length, itemType, depth);
    return Register(std::move(object));
}

NrbfStream NrbfReader::Read(std::span<const std::uint8_t> bytes) {
    // A new parser for each call, so ids, libraries and the item count of one stream do not carry
    // over to the next.
    NrbfRecordParser parser(bytes);
    return parser.Parse();
}

}  // namespace qipan::nrbf
