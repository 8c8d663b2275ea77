// NrbfError: a fault in a serialized table stream, with the byte offset at
// which the fault was found. Thrown inside the table reader only; the loader
// turns it into a message naming the resource.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace qipan::nrbf {

class NrbfError : public std::runtime_error {
public:
    NrbfError(const std::string& what, std::size_t offset)
        : std::runtime_error(what), offset_(offset) {}

    std::size_t Offset() const { return offset_; }

    // "<what> at byte <offset>"
    std::string Describe() const {
        return std::string(what()) + " at byte " + std::to_string(offset_);
    }

private:
    std::size_t offset_;
};

}  // namespace qipan::nrbf
