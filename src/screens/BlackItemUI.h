// BlackItemUI: a plain panel on the Middle layer without behaviour.
#pragma once

#include "screens/BlackItemUIBase.h"

namespace qipan {

class BlackItemUI : public BlackItemUIBase {
public:
    static constexpr const char* NAME = "BlackItemUI";
};

}  // namespace qipan
