// NrbfObject: one object of a serialized stream (a class instance, a string
// or an array) with its id and the offset of its record, and NrbfClassInfo,
// the class description that later instances of the same class share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nrbf/NrbfValue.h"

namespace qipan::nrbf {

struct NrbfClassInfo {
    std::string name;
    // 0 for the system library (classes of the runtime itself).
    std::int32_t libraryId = 0;
    std::vector<std::string> memberNames;

    // The index of a member by name, or -1.
    int MemberIndex(const std::string& member) const {
        for (std::size_t i = 0; i < memberNames.size(); ++i) {
            if (memberNames[i] == member) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

struct NrbfObject {
    enum class Kind : std::uint8_t { Class, String, Array };

    Kind kind = Kind::Class;
    std::int32_t id = 0;
    std::size_t offset = 0;
    std::shared_ptr<const NrbfClassInfo> classInfo;  // Class
    std::vector<NrbfValue> values;                   // Class members, Array items
    std::string text;                                // String

    // The member of that name (Class objects), or null when absent.
    const NrbfValue* Member(const std::string& member) const {
        if (kind != Kind::Class || !classInfo) {
            return nullptr;
        }
        const int index = classInfo->MemberIndex(member);
        return index < 0 ? nullptr : &values[static_cast<std::size_t>(index)];
    }
};

}  // namespace qipan::nrbf
