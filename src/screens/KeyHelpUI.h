// KeyHelpUI: the desktop key help, shown and hidden by F1 or "?" (and
// closed by its button or Escape) over whatever screen is showing.
#pragma once

#include "screens/KeyHelpUIBase.h"

namespace qipan {

class KeyHelpUI : public KeyHelpUIBase {
public:
    static constexpr const char* NAME = "KeyHelpUI";

    void OnInitialize(platform::Object* uiRoot) override;
    void BtnEvnt_Close();
};

}  // namespace qipan
