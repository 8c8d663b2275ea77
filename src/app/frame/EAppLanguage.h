// EAppLanguage: the interface language. Only Chinese and English are produced (from the system
// language); DE is never chosen.
#pragma once

#include <cstdint>

namespace qipan {

enum class EAppLanguage : std::int32_t {
    Default = 0,
    Chinese = 1,
    English = 2,
    DE = 3,
};

}  // namespace qipan
