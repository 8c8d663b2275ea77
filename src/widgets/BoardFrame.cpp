/*
 * Fits a panel to the board background by reading the background's world rectangle and converting
 * its size into the units of the panel's parent. Everything needed is checked before the first
 * change, so a failed call leaves the panel as it was.
 */
#include "widgets/BoardFrame.h"

#include "board/GameDrawManager.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"

namespace qipan {

bool BoardFrame::CoverBoard(platform::Object* panel) {
    GameDrawManager* board = GameDrawManager::Instance();
    platform::Object* frame = board != nullptr ? board->ChessesBG.Get() : nullptr;
    platform::RectTransform* target = panel != nullptr ? panel->GetRectTransform() : nullptr;
    platform::RectTransform* source = frame != nullptr ? frame->GetRectTransform() : nullptr;
    if (target == nullptr || source == nullptr) {
        return false;
    }
    const platform::Rect world = source->WorldRect();
    const platform::Vector3 parentScale = panel->Parent() != nullptr
                                              ? panel->Parent()->GetTransform().LossyScale()
                                              : platform::Vector3::One();
    // World size is divided by the parent's scale: a frame 600 wide under a parent scaled by 2
    // needs a panel 300 wide. A zero scale counts as 1 to avoid dividing by zero. The panel's own
    // scale is not taken into account.
    const float sx = parentScale.x != 0.0F ? parentScale.x : 1.0F;
    const float sy = parentScale.y != 0.0F ? parentScale.y : 1.0F;
    target->SetSize({world.Size().x / sx, world.Size().y / sy});
    // With the pivot at the centre, the world position is the rect's centre.
    target->SetPivot({0.5F, 0.5F});
    const platform::Vector2 centre = world.Center();
    target->SetPosition(platform::Vector3{centre.x, centre.y, 0.0F});
    return true;
}

}  // namespace qipan
