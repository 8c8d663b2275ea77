// NrbfRecordParser: the record-by-record parser behind NrbfReader. It keeps
// the read position, the class descriptions seen so far (by the id of the
// object that introduced them), the known libraries and the array budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "nrbf/NrbfStream.h"

namespace qipan::nrbf {

class NrbfRecordParser {
public:
    explicit NrbfRecordParser(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    NrbfStream Parse();

private:
    // How a member's value is stored: the binary type of the format and its
    // extra information.
    struct MemberType {
        std::uint8_t binaryType = 0;
        PrimitiveType primitive = PrimitiveType::Null;
    };
    struct ClassMetadata {
        std::shared_ptr<const NrbfClassInfo> info;
        bool hasTypes = false;
        std::vector<MemberType> types;
    };

    // Reading primitives at the position; each throws at the end of data.
    std::uint8_t U8();
    std::int32_t I32();
    std::uint32_t U32();
    std::uint64_t U64();
    std::span<const std::uint8_t> Take(std::size_t count);
    std::size_t Remaining() const { return bytes_.size() - pos_; }
    std::string LengthPrefixedString();
    std::int32_t Count(const char* what);
    NrbfValue Primitive(PrimitiveType type);
    PrimitiveType PrimitiveTypeCode(bool allowString);
    [[noreturn]] void Fail(const std::string& what, std::size_t offset) const;

    // Records.
    void ReadTopLevelRecord();
    // A record in a member or item position: null, reference, inline
    // primitive or an object record; library records before it are read.
    NrbfValue ReadValueRecord(int depth);
    // `count` array items (nulls may come as runs) of the given member type.
    void ReadItems(std::vector<NrbfValue>& items, std::size_t count, const MemberType& type,
                   int depth);
    // The object record of type `recordType` whose type byte is at `start`.
    std::int32_t ReadObject(std::uint8_t recordType, std::size_t start, int depth);
    std::int32_t ReadClass(std::uint8_t recordType, std::size_t start, int depth);
    std::int32_t ReadClassWithId(std::size_t start, int depth);
    std::int32_t ReadBinaryArray(std::size_t start, int depth);
    std::int32_t ReadSingleArray(std::uint8_t recordType, std::size_t start, int depth);
    void ReadMembers(NrbfObject& object, const ClassMetadata& metadata, int depth);
    void ReadLibrary(std::size_t start);
    MemberType ReadAdditionalInfo(std::uint8_t binaryType);
    std::int32_t ObjectId(std::size_t offset);
    std::int32_t Register(NrbfObject object);
    void Budget(std::size_t items, std::size_t offset);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    NrbfStream stream_;
    std::unordered_map<std::int32_t, ClassMetadata> metadata_;
    std::unordered_set<std::int32_t> libraries_;
    std::size_t arrayItems_ = 0;
    bool ended_ = false;
};

}  // namespace qipan::nrbf
