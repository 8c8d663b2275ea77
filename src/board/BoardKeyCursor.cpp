/*
 * Keeps one grid point and a marker object that follows it, and turns a press into direct calls on
 * the pointer handlers of the cell at that point. Move changes the point and then places the
 * marker. Press looks the cell up again through TileUnder, so no cell pointer is held between
 * calls. Without a board the marker is hidden and Press returns false.
 */
#include "board/BoardKeyCursor.h"

#include <algorithm>

#include "app/frame/GlobalConst.h"
#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "board/SureButton.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/input/PointerEvent.h"

namespace qipan {

namespace {

// A pointer event of the given phase at an object's centre, as the pointer
// router hands a tap there to the object's handlers.
platform::PointerEvent TapAt(const platform::Object& object, platform::PointerPhase phase) {
    const platform::Vector3 centre = object.GetTransform().Position();
    platform::PointerEvent event;
    event.phase = phase;
    event.x = centre.x;
    event.y = centre.y;
    event.pressed = phase == platform::PointerPhase::Press;
    return event;
}

}  // namespace

LevelTile* BoardKeyCursor::TileUnder() const {
    GameDrawManager* board = GameDrawManager::Instance();
    // The start value {-1, -1} stops here, before the board is asked for a cell.
    if (board == nullptr || point_.x < 0 || point_.y < 0) {
        return nullptr;
    }
    LevelTile* tile = board->GetLevelTileByIndex(point_);
    // A cell that is inactive in the hierarchy counts as no cell.
    return tile != nullptr && tile->GetObject().ActiveInHierarchy() ? tile : nullptr;
}

void BoardKeyCursor::PlaceMarker() {
    platform::Object* marker = marker_.Get();
    const LevelTile* tile = TileUnder();
    if (marker == nullptr) {
        return;
    }
    marker->SetActive(tile != nullptr);
    if (tile != nullptr) {
        marker->GetTransform().SetPosition(tile->GetTransform().Position());
    }
}

void BoardKeyCursor::Move(int dx, int dy) {
    const int width = GlobalConst::GLOBAL_MAP_WIDTH;
    const int height = GlobalConst::GLOBAL_MAP_HIGHT;
    if (width <= 0 || height <= 0) {
        return;
    }
    // A point kept from a larger board can lie outside the present one; it is then recentred like
    // a first call, and dx and dy are ignored. A 9 by 10 board gives {4, 5}.
    const bool onBoard = point_.x >= 0 && point_.y >= 0 && point_.x < width && point_.y < height;
    if (!onBoard) {
        point_ = {width / 2, height / 2};
    } else if (shown_) {
        // At the edge the cursor stops instead of wrapping: with width 9, x 8 and dx 1 stay at 8.
        point_ = {std::clamp(point_.x + dx, 0, width - 1),
                  std::clamp(point_.y + dy, 0, height - 1)};
    }
    shown_ = true;
    PlaceMarker();
}

bool BoardKeyCursor::Press() {
    // A press before any arrow key shows the cursor in the middle and goes on to tap that point in
    // the same call.
    if (!shown_) {
        Move(0, 0);
    }
    LevelTile* tile = TileUnder();
    if (tile == nullptr) {
        return false;
    }
    // On the Gomoku board the confirm control stands on the chosen point:
    // Enter there confirms, as a tap on it does.
    ChessOperateManager* input = ChessOperateManager::Instance();
    platform::Object* sure = input != nullptr ? input->ObjSure.Get() : nullptr;
    platform::Object* chosen = input != nullptr ? input->ChooseState.Get() : nullptr;
    if (sure != nullptr && chosen != nullptr && sure->ActiveInHierarchy()) {
        const platform::Vector3 at = chosen->GetTransform().Position();
        const platform::Vector3 cell = tile->GetTransform().Position();
        // The match is exact and ignores z, so it holds only while the marker has been given the
        // cell's own x and y.
        if (at.x == cell.x && at.y == cell.y) {
            // Without a SureButton the press falls through to the ordinary tap below.
            if (auto* button = sure->GetComponent<SureButton>()) {
                button->OnPointerClick(TapAt(*sure, platform::PointerPhase::Release));
                return true;
            }
        }
    }
    // The three handlers run in the order of a real tap: press, release, click.
    tile->OnPointerDown(TapAt(tile->GetObject(), platform::PointerPhase::Press));
    tile->OnPointerUp(TapAt(tile->GetObject(), platform::PointerPhase::Release));
    tile->OnPointerClick(TapAt(tile->GetObject(), platform::PointerPhase::Release));
    // The handlers can change the board, so the cell is looked up again for the marker.
    PlaceMarker();
    return true;
}

}  // namespace qipan
