// MessageInfo: the content of one message box. Every text is an id of the
// interface string table; the actions may be empty.
#pragma once

#include <cstdint>
#include <functional>

#include "screens/MessageBoxType.h"

namespace qipan {

struct MessageInfo {
    std::uint32_t Title = 0;
    std::uint32_t Info = 0;
    std::uint32_t SureTxt = 0;
    std::uint32_t CancelTxt = 0;
    MessageBoxType Type = MessageBoxType::YesAndNo;
    std::function<void()> SureAction;
    std::function<void()> CancelAction;
};

}  // namespace qipan
