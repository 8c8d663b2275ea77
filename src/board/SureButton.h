// SureButton: the confirm control of a Gomoku move. A tap (press and release
// over it) confirms the chosen point through ChessOperateManager.
#pragma once

#include "platform/core/Component.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/PointerHandler.h"

namespace qipan {

class SureButton : public platform::Cloneable<SureButton>, public platform::PointerHandler {
public:
    SureButton() = default;
    SureButton(const SureButton&) = default;

    void OnPointerClick(const platform::PointerEvent& event) override;
};

}  // namespace qipan
