/*
 * Turns pointer events from board cells into calls on GameLogic and keeps the markers on the board
 * in step with them. The Gomoku path holds its choice in the floating stone's mMapData, from press
 * through drag and release to the confirm click. The Chinese chess path sends the tapped or
 * dragged point to the engine and then redraws what the engine decided, with chooseChess naming
 * the cell whose piece is lifted. TrackPointer has to run before an event is handled, since the
 * drag code reads the stored position. The stage in GameLogic is the shared gate: while it is
 * Wait, InputOpen refuses input.
 */
#include "board/ChessOperateManager.h"

#include <string>

#include "app/frame/GameData.h"
#include "app/frame/GlobalConst.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "board/GameDrawManager.h"
#include "game/GameLogic.h"
#include "media/GamePools.h"
#include "media/HintService.h"
#include "media/SoundService.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TweenRunner.h"
#include "platform/input/HitProbe2D.h"
#include "platform/input/ScreenCamera.h"
#include "platform/log/Logger.h"
#include "platform/ui/Text.h"
#include "platform/ui/WeakControls.h"

namespace qipan {
namespace {

// Accepts a null cell or a cell without a background, so callers can pass a weak reference's
// result straight on.
void ShowShadow(LevelTile* cell, bool shown) {
    if (cell != nullptr) {
        if (MapBGItem* bg = cell->mMapTileBg.Get()) {
            bg->SetShadow(shown);
        }
    }
}

}  // namespace

// Copies just the player's side and the marker offset. Scene references, the floating stone, the
// tip pool and a press under way start empty in the copy, so two managers do not share pooled
// objects.
ChessOperateManager::ChessOperateManager(const ChessOperateManager& other)
    : MonoSingleton<ChessOperateManager>(other),
      PlayerChess(other.PlayerChess),
      offsetPos(other.offsetPos) {}

// Checks run from general to specific: a game must exist, be in Start or During, and the player
// must not be watching. A true result also tells callers that GameLogic::Instance() was not null,
// which several of them rely on.
bool ChessOperateManager::InputOpen() const {
    const GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return false;
    }
    const GameStage stage = logic->GameState();
    if (stage != GameStage::Start && stage != GameStage::During) {
        return false;
    }
    if (PlayerChess == ChessType::Watch) {
        return false;
    }
    // In the Double model both sides are entered here, so the turn is not compared with
    // PlayerChess.
    if (logic->GameModel() == GameModel::Double) {
        return true;
    }
    return PlayerChess == logic->CurChessTurn();
}

// The hint appears for the Wait stage alone; a refusal for another reason, such as the other
// side's turn, returns false without a message.
bool ChessOperateManager::CanInput() {
    if (InputOpen()) {
        return true;
    }
    const GameLogic* logic = GameLogic::Instance();
    if (logic != nullptr && logic->GameState() == GameStage::Wait) {
        HintService::ShowConstStringHint(HintService::kWaitHint);
    }
    return false;
}

// Keeps the position in two forms: canvas units measure how far a Chinese chess press has moved,
// and screen pixels feed the camera projection. Without a camera both hold the same canvas values.
void ChessOperateManager::TrackPointer(const platform::PointerEvent& event) {
    const platform::Vector2 canvas{event.x, event.y};
    const platform::Scene* scene = GetObject().GetScene();
    const platform::ScreenCamera* camera =
        scene != nullptr ? platform::ScreenCamera::Find(*scene) : nullptr;
    pointerScreen_ = camera != nullptr ? camera->CanvasToScreen(canvas) : canvas;
    pointerCanvas_ = canvas;
}

platform::Vector3 ChessOperateManager::PointerOnPlane(const platform::Transform& transform) const {
    const platform::Scene* scene = GetObject().GetScene();
    if (const platform::ScreenCamera* camera =
            scene != nullptr ? platform::ScreenCamera::Find(*scene) : nullptr) {
        if (const std::optional<platform::Vector3> point =
                camera->ScreenPointToWorldPointInPlane(pointerScreen_, transform)) {
            return *point;
        }
    }
    // With no camera, or no point on the plane, the canvas position stands in and the transform's
    // own z is kept, so the caller gets a position in every case.
    return platform::Vector3{pointerCanvas_.x, pointerCanvas_.y, transform.Position().z};
}

// Unlike PointerOnPlane this can come back empty: without a marker or scene, or when the camera
// finds no point. Callers then leave the marker where it is.
std::optional<platform::Vector3> ChessOperateManager::PointerOnFingerPlane() const {
    const platform::Object* finger = FingerItem.Get();
    const platform::Scene* scene = GetObject().GetScene();
    if (finger == nullptr || scene == nullptr) {
        return std::nullopt;
    }
    if (const platform::ScreenCamera* camera = platform::ScreenCamera::Find(*scene)) {
        return camera->ScreenPointToWorldPointInPlane(pointerScreen_, finger->GetTransform());
    }
    return platform::Vector3{pointerScreen_.x, pointerScreen_.y,
                             finger->GetTransform().Position().z};
}

void ChessOperateManager::AnswerRefusedPress() {
    const GameLogic* logic = GameLogic::Instance();
    // Limits the answer to the computer's turn; presses refused for other reasons end here.
    if (logic == nullptr || !logic->ComputerToMove()) {
        return;
    }
    // While the stage is Wait, CanInput has shown the waiting hint already.
    if (logic->GameState() != GameStage::Wait) {
        HintService::ShowConstStringHint(HintService::kWaitHint);
    }
    MessageCenter::Instance().SendNotification(MessageID::GAME_PRESSED_WHILE_THINKING, {});
}

void ChessOperateManager::OnPointerDown(LevelTile* tile) {
    if (tile == nullptr) {
        return;
    }
    // Sent before the input check, so listeners hear of refused presses too.
    MessageCenter::Instance().SendNotification(MessageID::GAME_BOARD_PRESSED, {});
    if (!CanInput()) {
        AnswerRefusedPress();
        return;
    }
    GameLogic* logic = GameLogic::Instance();
    SoundService::PlayerSound(GlobalConst::GAMETURN);
    // The computer's hint is withdrawn as soon as the player starts choosing a cell.
    SetTipPos(nullptr);
    platform::Show(ObjError, false);
    platform::Show(ObjSure, false);
    platform::Show(ObjCross, true);
    if (platform::Object* choose = ChooseState.Get()) {
        choose->SetActive(true);
        choose->SetAsFirstSibling();
    }
    if (platform::Object* finger = FingerItem.Get()) {
        finger->GetTransform().SetLocalPosition(tile->mMapData.pos);
    }
    // A new gesture starts from the pressed cell: the cell found under the
    // marker in an earlier gesture must be found again when the marker
    // returns to it.
    _currentHintObj.Reset();

    // The floating stone outlives a gesture: a second press before confirming finds it here and
    // moves it, and a new one is spawned only after ClearData has dropped it.
    BlockTile* stone = tempChess.Get();
    if (stone == nullptr) {
        auto info = std::make_shared<ChessInfo>(logic->CurChessTurn());
        GameData* data = GameData::Instance();
        GamePools* pools = GamePools::Instance();
        // The side to move doubles as the index into BlockTileItem, so the order of the templates
        // has to match the ChessType values. The range check covers a type with no entry.
        const auto entry = static_cast<std::size_t>(info->type);
        if (data != nullptr && pools != nullptr && entry < data->BlockTileItem.size() &&
            data->BlockTileItem[entry] != nullptr) {
            if (platform::Object* object =
                    pools->Spawn(*data->BlockTileItem[entry], &GetObject())) {
                stone = object->GetComponent<BlockTile>();
                if (stone == nullptr) {
                    platform::Log::Error("Board: piece template " + object->Name() +
                                         " has no BlockTile");
                    // The object was already taken from the pool, so it goes back before the
                    // method gives up; nothing else would hold a reference to it.
                    pools->Despawn(*object);
                }
            }
        }
        if (stone == nullptr) {
            return;
        }
        tempChess = stone;
        // The info is moved away here, so its type has to be read for the template index before
        // this call.
        stone->SetData(std::move(info), tile->mMapData, logic->GameType());
    } else {
        stone->mMapData = tile->mMapData;
        stone->GetTransform().SetPosition(tile->GetTransform().Position());
    }
    if (platform::Object* choose = ChooseState.Get()) {
        choose->GetTransform().SetPosition(stone->GetTransform().Position());
    }
    if (const std::optional<platform::Vector3> point = PointerOnFingerPlane()) {
        globalMousePos = *point;
        // Remembers how far the finger landed from the marker's origin, so that OnDrag can keep
        // that distance. A value in point implies that FingerItem is alive, because
        // PointerOnFingerPlane returns nothing without it.
        pos_excursion = globalMousePos - FingerItem->GetTransform().Position();
    }
    // The stone stays hidden while the player chooses; it serves as the carrier of the chosen cell
    // until OnClickedSure activates it.
    stone->GetObject().SetActive(false);
}

void ChessOperateManager::OnDrag() {
    // tempChess is empty when the press was refused or no stone could be made, and the drag then
    // has nothing to move.
    if (!CanInput() || !tempChess) {
        return;
    }
    platform::Object* finger = FingerItem.Get();
    if (finger == nullptr) {
        return;
    }
    if (const std::optional<platform::Vector3> point = PointerOnFingerPlane()) {
        globalMousePos = *point;
        platform::Transform& transform = finger->GetTransform();
        // Position is computed afresh from the pointer on each event, so the offset added next
        // does not pile up. With a press at x 105 on a marker at 100, the excursion is 5, and
        // dragging to 125 puts the marker at 120 before offsetPos is added.
        transform.SetPosition(globalMousePos - pos_excursion);
        transform.SetLocalPosition(transform.LocalPosition() + offsetPos);
    }
    // The probe starts from the marker rather than the finger, so the chosen cell is the one under
    // the raised marker.
    GetHintItem(finger->GetTransform().Position());
}

// Returns true only when the choice moved to another cell. A miss keeps the previous choice, so
// sliding off the board still leaves a cell to confirm.
bool ChessOperateManager::GetHintItem(platform::Vector3 pos) {
    const platform::Scene* scene = GetObject().GetScene();
    BlockTile* stone = tempChess.Get();
    if (scene == nullptr || stone == nullptr) {
        return false;
    }
    platform::Object* hit =
        platform::HitProbe2D::Raycast(*scene, pos.XY(), {}, kProbeReach, kCellLayer);
    if (hit == nullptr || hit == _currentHintObj.Get()) {
        return false;
    }
    // Stored before the cell lookup, so a hit object that belongs to no cell is also skipped on
    // the following events until something else is hit.
    _currentHintObj = hit;
    LevelTile* cell = hit->GetComponentInParent<LevelTile>();
    if (cell == nullptr) {
        return false;
    }
    // This copy is the choice itself: OnPointerUp and OnClickedSure read IndexPos from the stone,
    // not from the cell that receives the events.
    stone->mMapData = cell->mMapData;
    stone->GetTransform().SetPosition(cell->GetTransform().Position());
    if (platform::Object* choose = ChooseState.Get()) {
        choose->GetTransform().SetPosition(stone->GetTransform().Position());
    }
    return true;
}

void ChessOperateManager::OnPointerUp(LevelTile* tile) {
    (void)tile;
    if (!CanInput() || !tempChess) {
        return;
    }
    BlockTile* stone = tempChess.Get();
    const GameDrawManager* board = GameDrawManager::Instance();
    // Looks the cell up by the stone's index, because the cell passed in need not be the one
    // chosen by dragging. A missing board or cell counts as not empty and shows the error marker.
    const LevelTile* chosen =
        board != nullptr ? board->GetLevelTileByIndex(stone->mMapData.IndexPos) : nullptr;
    const bool empty = chosen != nullptr && !chosen->mBlockTile;
    platform::Show(ObjSure, empty);
    platform::Show(ObjError, !empty);
    platform::Show(ObjCross, false);
    stone->GetObject().SetActive(false);
}

void ChessOperateManager::OnClickedSure() {
    if (!CanInput() || !tempChess) {
        return;
    }
    GameLogic* logic = GameLogic::Instance();
    BlockTile* stone = tempChess.Get();
    stone->GetObject().SetActive(true);
    // Confirming the first stone takes the game from Start to During. The stage is set before
    // PutChess, so a stage that PutChess sets itself is not overwritten here.
    logic->GameState(GameStage::During);
    logic->PutChess(stone->mMapData.IndexPos);
    // Has to follow PutChess, which takes its index from the stone that ClearData gives back to
    // the pool.
    ClearData();
    // The stone is played: the last-move mark shows it now, and the frame
    // of the chosen cell would only tint it.
    HideChoice();
}

void ChessOperateManager::OnPointClicked(LevelTile* tile) {
    (void)tile;
    // Called for its side effect, the waiting hint; the result is not needed.
    CanInput();
}

// Ends a Gomoku choice: the floating stone returns to the pool and the controls disappear.
// ChooseState is left alone, which is why HideChoice exists as a separate step.
void ChessOperateManager::ClearData() {
    if (BlockTile* stone = tempChess.Get()) {
        if (GamePools* pools = GamePools::Instance()) {
            pools->Despawn(stone->GetObject());
        }
    }
    tempChess.Reset();
    platform::Show(ObjError, false);
    platform::Show(ObjSure, false);
    platform::Show(ObjCross, false);
    SetTipPos(nullptr);
}

void ChessOperateManager::HideChoice() {
    platform::Show(ChooseState, false);
}

// A null target hides the marker, and other methods use that to withdraw the hint.
void ChessOperateManager::SetTipPos(platform::Object* target) {
    platform::Object* tip = TipPos.Get();
    if (tip == nullptr) {
        return;
    }
    if (target != nullptr) {
        tip->SetActive(true);
        tip->GetTransform().SetPosition(target->GetTransform().Position());
    } else if (tip->ActiveSelf()) {
        tip->SetActive(false);
    }
}

// Shows the next numbered marker, reusing hidden ones before spawning. After three markers and a
// ClearLevelTips, the next call counts 1 and takes pool entry 0; the fourth call finds three
// entries for a count of 4 and spawns another.
void ChessOperateManager::SetLevelTips(platform::Object* target) {
    const platform::Object* tip = TipPos.Get();
    GamePools* pools = GamePools::Instance();
    if (target == nullptr || tip == nullptr || pools == nullptr) {
        return;
    }
    ++tipsCount;
    platform::Object* marker = nullptr;
    if (TipLevelPosPool.size() < static_cast<std::size_t>(tipsCount)) {
        marker = pools->Spawn(*tip, &GetObject());
        if (marker == nullptr) {
            // Takes the number back when nothing was spawned, so the count does not run ahead of
            // the pool and the next marker gets this number.
            --tipsCount;
            return;
        }
        // A new marker is a copy of the hint marker: its first child is switched off and its
        // second, which holds the "step" text, is switched on.
        if (marker->ChildCount() > 0) {
            marker->Child(0)->SetActive(false);
        }
        if (marker->ChildCount() > 1) {
            marker->Child(1)->SetActive(true);
        }
        TipLevelPosPool.emplace_back(marker);
    } else {
        marker = TipLevelPosPool[static_cast<std::size_t>(tipsCount - 1)].Get();
        if (marker == nullptr) {
            return;
        }
    }
    if (marker->ChildCount() > 1) {
        if (platform::Object* step = marker->Child(1)->Find("step")) {
            if (auto* text = step->GetComponent<platform::Text>()) {
                text->SetText(std::to_string(tipsCount));
            }
        }
    }
    marker->GetTransform().SetPosition(target->GetTransform().Position());
    marker->GetTransform().SetLocalScale(platform::Vector3::One());
    marker->SetActive(true);
}

// Hides the markers but keeps them in the pool; the zeroed count makes numbering start again at 1.
void ChessOperateManager::ClearLevelTips() {
    for (const platform::WeakRef<platform::Object>& ref : TipLevelPosPool) {
        if (platform::Object* marker = ref.Get()) {
            marker->SetActive(false);
        }
    }
    tipsCount = 0;
}

void ChessOperateManager::OnCnPointerDown(CnChessLevelTile* tile) {
    if (tile == nullptr) {
        return;
    }
    MessageCenter::Instance().SendNotification(MessageID::GAME_BOARD_PRESSED, {});
    if (!CanInput()) {
        AnswerRefusedPress();
        return;
    }
    SetTipPos(nullptr);
    platform::Show(ObjError, false);
    platform::Show(ObjSure, false);
    platform::Show(ObjCross, true);
    platform::Show(ChooseState, false);
    if (platform::Object* finger = FingerItem.Get()) {
        finger->GetTransform().SetLocalPosition(tile->mMapData.pos);
    }
    // Arms the gesture without telling the engine anything yet. Whether it becomes a tap or a drag
    // is settled by OnCnDrag and OnCnPointerUp.
    cnPressed_ = tile;
    cnPressAt_ = pointerCanvas_;
    cnDragging_ = false;
}

void ChessOperateManager::OnCnPointerUp(CnChessLevelTile* tile) {
    // The gesture state is copied and cleared first, so every way out of this method leaves it
    // ready for the next press.
    const bool dragged = cnDragging_;
    cnDragging_ = false;
    cnPressed_.Reset();
    if (dragged) {
        CnDrop(tile);
        return;
    }
    if (!CanInput()) {
        return;
    }
    GameLogic* logic = GameLogic::Instance();
    // Without a tapped cell there is no point to send, selected piece or not.
    if (tile == nullptr || logic->AutoPlay()) {
        return;
    }
    // Wait closes input while the tap is worked out and a move is animated. The branches that
    // animate nothing put During back themselves; a move goes on to CnMoveDrawn through
    // FinishCnMove.
    logic->GameState(GameStage::Wait);
    const bool occupied = static_cast<bool>(tile->mBlockTile);
    platform::Show(ObjError, occupied);
    platform::Show(ObjSure, !occupied);
    platform::Show(ObjCross, false);

    // The click must come before CanMove, which then tells whether this tap moved the selected
    // piece or merely changed the selection.
    logic->ClickChess(tile->mMapData.IndexPos.x, tile->mMapData.IndexPos.y);
    const bool canMove = logic->CanMove();
    GameDrawManager* board = GameDrawManager::Instance();
    if (board == nullptr) {
        logic->GameState(GameStage::During);
        return;
    }
    board->ClearLegalPoint(false);

    if (canMove) {
        // chooseChess still names the cell the piece leaves, since ShowSelection has not run for
        // this tap.
        CnChessLevelTile* from = chooseChess.Get();
        BlockTile* piece = from != nullptr ? from->mBlockTile.Get() : nullptr;
        if (piece == nullptr) {
            // The engine moved a piece this view did not lift: draw the
            // engine's board again rather than leave the views behind.
            platform::Log::Error("Board: the moved piece has no view; the board is redrawn");
            logic->CnChessDrawBorder();
            logic->GameState(GameStage::During);
            logic->CreateLastPoint();
            logic->SoleMessageType(canMove);
            return;
        }
        piece->GetObject().SetAsLastSibling();
        logic->MovedByHand();
        const platform::Vector3 goal = tile->GetTransform().Position();
        // The animation ends long after this call returns, so the callback holds weak references
        // and does nothing if the manager has gone by then.
        platform::WeakRef<ChessOperateManager> self(this);
        platform::WeakRef<CnChessLevelTile> tapped(tile);
        platform::Scene* scene = piece->GetObject().GetScene();
        if (scene == nullptr) {
            piece->GetTransform().SetPosition(goal);
            FinishCnMove(tile, canMove);
            return;
        }
        scene->Tweens()
            .Move(piece->GetTransform(), goal, kMoveSeconds)
            .OnComplete([self, tapped, canMove] {
                if (ChessOperateManager* input = self.Get()) {
                    input->FinishCnMove(tapped.Get(), canMove);
                }
            });
        return;
    }

    // No cell is expected here, so the result is ignored; the call is made to lower the old piece
    // and lift the new one.
    ShowSelection(nullptr);
    logic->GameState(GameStage::During);
    logic->ShowAllLegalPoint();
}

bool ChessOperateManager::ShowSelection(const CnChessLevelTile* expected) {
    GameLogic* logic = GameLogic::Instance();
    GameDrawManager* board = GameDrawManager::Instance();
    if (logic == nullptr || board == nullptr) {
        return false;
    }
    // The earlier piece is lowered before the engine is asked, so a dropped selection also leaves
    // it resting on its shadow.
    if (CnChessLevelTile* chosen = chooseChess.Get()) {
        if (BlockTile* piece = chosen->mBlockTile.Get()) {
            piece->CnChessUp(false);
            ShowShadow(chosen, true);
        }
    }
    const std::int32_t index = logic->Selected();
    if (index == -1) {
        return false;
    }
    // The board hands out the base cell type; the cast yields null for a cell that is not a
    // Chinese chess one.
    auto* cell = dynamic_cast<CnChessLevelTile*>(board->GetLevelTileByIndex(index));
    if (cell == nullptr) {
        return false;
    }
    chooseChess = cell;
    ShowShadow(cell, false);
    if (BlockTile* piece = cell->mBlockTile.Get()) {
        piece->CnChessUp(true);
    }
    SoundService::PlayerSound(GlobalConst::GAMETURN);
    return cell == expected;
}

void ChessOperateManager::OnCnDrag(CnChessLevelTile* tile) {
    CnChessLevelTile* from = cnPressed_.Get();
    if (from == nullptr || from != tile) {
        return;
    }
    if (!cnDragging_) {
        const float dx = pointerCanvas_.x - cnPressAt_.x;
        const float dy = pointerCanvas_.y - cnPressAt_.y;
        // Compares squares to avoid a root. With kDragStart at 12 the limit is 144: a move of (7,
        // 9) gives 130 and is still a tap, while (8, 9) gives 145 and starts a drag.
        if (dx * dx + dy * dy < kDragStart * kDragStart) {
            return;
        }
        if (!CnDragBegin(from)) {
            cnPressed_.Reset();  // the release is a tap on the pressed point
            return;
        }
        cnDragging_ = true;
    }
    if (BlockTile* piece = from->mBlockTile.Get()) {
        // Projecting onto the piece's own plane keeps its depth while it follows the pointer.
        piece->GetTransform().SetPosition(PointerOnPlane(piece->GetTransform()));
    }
}

// Starts a drag by selecting the piece in the engine; false means that the gesture goes on as a
// tap. It asks InputOpen rather than CanInput, so no hint pops up in mid-gesture.
bool ChessOperateManager::CnDragBegin(CnChessLevelTile* from) {
    GameLogic* logic = GameLogic::Instance();
    GameDrawManager* board = GameDrawManager::Instance();
    if (logic == nullptr || board == nullptr || logic->AutoPlay() || !InputOpen() ||
        !from->mBlockTile) {
        return false;
    }
    // A press on a legal destination of the selected piece is a tap that
    // moves it there, not a drag: the engine's selection decides.
    if (logic->IsLegalPoint(from->mMapData.IndexPos.x, from->mMapData.IndexPos.y)) {
        return false;
    }
    // The same tap a release would send: it selects one of the mover's
    // pieces, and on any other piece drops the selection.
    logic->ClickChess(from->mMapData.IndexPos.x, from->mMapData.IndexPos.y);
    board->ClearLegalPoint(false);
    const bool selected = ShowSelection(from);
    // Runs even when the drag is refused, because the click has already changed the engine's
    // selection and the old marks were cleared.
    logic->ShowAllLegalPoint();
    if (!selected) {
        return false;
    }
    SetTipPos(nullptr);
    platform::Show(ObjCross, false);
    from->mBlockTile->GetObject().SetAsLastSibling();
    return true;
}

CnChessLevelTile* ChessOperateManager::CnCellUnderPointer() const {
    const platform::Scene* scene = GetObject().GetScene();
    const GameDrawManager* board = GameDrawManager::Instance();
    // Cell 0 merely supplies the plane on which the pointer is projected; the cell returned is the
    // one the probe hits.
    const LevelTile* any = board != nullptr ? board->GetLevelTileByIndex(0) : nullptr;
    if (scene == nullptr || any == nullptr) {
        return nullptr;
    }
    const platform::Vector3 point = PointerOnPlane(any->GetTransform());
    platform::Object* hit =
        platform::HitProbe2D::Raycast(*scene, point.XY(), {}, kProbeReach, kCellLayer);
    return hit != nullptr ? hit->GetComponentInParent<CnChessLevelTile>() : nullptr;
}

void ChessOperateManager::CnDrop(CnChessLevelTile* from) {
    GameLogic* logic = GameLogic::Instance();
    GameDrawManager* board = GameDrawManager::Instance();
    BlockTile* piece = from != nullptr ? from->mBlockTile.Get() : nullptr;
    platform::Scene* scene = piece != nullptr ? piece->GetObject().GetScene() : nullptr;
    if (logic == nullptr || board == nullptr || piece == nullptr || scene == nullptr) {
        return;
    }
    CnChessLevelTile* target = CnCellUnderPointer();
    bool legal = false;
    // Input is checked again, since the turn or stage may have changed while the piece was held.
    // Dropping a piece on its own cell counts as no move.
    if (target != nullptr && target != from && InputOpen() && !logic->AutoPlay()) {
        legal = logic->IsLegalPoint(target->mMapData.IndexPos.x, target->mMapData.IndexPos.y);
    }
    platform::WeakRef<ChessOperateManager> self(this);
    if (!legal) {
        // Back to its point, still lifted and selected, its destinations shown.
        scene->Tweens().Move(piece->GetTransform(), from->GetTransform().Position(),
                             kSettleSeconds);
        return;
    }
    // Same order as for a tap: close input, click, then ask CanMove. If the engine did not move,
    // input opens again and the piece glides back.
    logic->GameState(GameStage::Wait);
    logic->ClickChess(target->mMapData.IndexPos.x, target->mMapData.IndexPos.y);
    const bool canMove = logic->CanMove();
    board->ClearLegalPoint(false);
    if (!canMove) {
        logic->GameState(GameStage::During);
        scene->Tweens().Move(piece->GetTransform(), from->GetTransform().Position(),
                             kSettleSeconds);
        return;
    }
    logic->MovedByHand();
    platform::WeakRef<CnChessLevelTile> dropped(target);
    scene->Tweens()
        .Move(piece->GetTransform(), target->GetTransform().Position(), kSettleSeconds)
        .OnComplete([self, dropped, canMove] {
            if (ChessOperateManager* input = self.Get()) {
                input->FinishCnMove(dropped.Get(), canMove);
            }
        });
}

// Common end of tapped and dropped moves: brings the cells' piece references in line with the move
// the engine has already made.
void ChessOperateManager::FinishCnMove(CnChessLevelTile* tapped, bool canMove) {
    GameLogic* logic = GameLogic::Instance();
    CnChessLevelTile* from = chooseChess.Get();
    BlockTile* piece = from != nullptr ? from->mBlockTile.Get() : nullptr;
    if (logic == nullptr || tapped == nullptr) {
        return;
    }
    if (piece != nullptr) {
        piece->CnChessUp(false);
    }
    ShowShadow(tapped, true);
    // A different piece still on the target cell is the captured one. It has to be cleared before
    // the next assignment replaces the cell's reference to it.
    if (tapped->mBlockTile && tapped->mBlockTile.Get() != piece) {
        tapped->SetInfo(nullptr);
    }
    tapped->mBlockTile = piece;
    // If both were the same cell, the reset would wipe the reference stored just above.
    if (from != nullptr && from != tapped) {
        from->mBlockTile.Reset();
    }
    // Comes last, so the game flow continues with the views already showing the new position.
    logic->CnMoveDrawn(true, canMove);
}

}  // namespace qipan
