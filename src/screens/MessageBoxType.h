// MessageBoxType: the layout of a message box. Yes shows one button;
// YesAndNo (and None) show Sure and Cancel.
#pragma once

#include <cstdint>

namespace qipan {

enum class MessageBoxType : std::int32_t {
    None = 0,
    Yes = 1,
    YesAndNo = 2,
};

}  // namespace qipan
