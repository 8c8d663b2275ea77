// LocalizationComType: the kind of control a LocalizationLanguage
// component localizes.
#pragma once

#include <cstdint>

namespace qipan {

enum class LocalizationComType : std::int32_t {
    Text = 0,    // a plain text
    UIText = 1,  // the game's text control (a text with an optional outline)
    Image = 2,   // a picture
};

}  // namespace qipan
