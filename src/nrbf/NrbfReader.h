// NrbfReader: reads a binary serialization stream in the [MS-NRBF] format
// into an NrbfStream: the header, class records with and without member type
// information (and the short form that reuses an earlier class's
// description), library records, strings, arrays of every kind, primitives,
// references and nulls, up to the end-of-message record.
//
// Any byte string is safe to read: every length is checked against the bytes
// that remain, records nest at most kMaxDepth deep, and arrays hold at most
// kMaxArrayItems items in all. A fault throws NrbfError with the offset of
// the byte where it was found. Method call and return records are refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "nrbf/NrbfStream.h"

namespace qipan::nrbf {

class NrbfReader {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxArrayItems = std::size_t{1} << 18;
    static constexpr std::int32_t kMaxArrayRank = 32;

    // Throws NrbfError.
    static NrbfStream Read(std::span<const std::uint8_t> bytes);
};

}  // namespace qipan::nrbf
