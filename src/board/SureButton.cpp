/*
 * Passes a tap on the control to ChessOperateManager; without an instance the tap is dropped.
 */
#include "board/SureButton.h"

#include "board/ChessOperateManager.h"

namespace qipan {

void SureButton::OnPointerClick(const platform::PointerEvent& event) {
    (void)event;
    if (ChessOperateManager* input = ChessOperateManager::Instance()) {
        input->OnClickedSure();
    }
}

}  // namespace qipan
