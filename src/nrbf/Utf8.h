// UTF-8 checks for the texts of table streams: well-formed sequences only (no
// overlong forms, no surrogates, nothing above U+10FFFF).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qipan::nrbf {

// The length of the sequence that `lead` starts (1 to 4), or 0 when `lead`
// cannot start one.
std::size_t Utf8SequenceLength(std::uint8_t lead);

bool IsValidUtf8(std::string_view text);

}  // namespace qipan::nrbf
