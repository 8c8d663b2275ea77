// TextAsset: a data asset as raw bytes (configuration tables, layouts).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qipan {

struct TextAsset {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

}  // namespace qipan
