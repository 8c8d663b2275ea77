// AdTimeText: the text form of the local date and time kept under
// "key_AdTime": "yyyy-MM-dd HH:mm:ss". Format and Parse are inverses, so the
// calendar date written is the calendar date read back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/LocalDateTime.h"

namespace qipan {

class AdTimeText {
public:
    static std::string Format(const platform::LocalDateTime& time);
    // None when the text is not a valid date and time of that form.
    static std::optional<platform::LocalDateTime> Parse(std::string_view text);
};

}  // namespace qipan
