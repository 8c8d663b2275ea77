// ChessOperateManager: turns the player's touches on the board into moves.
//
// Gomoku: press shows the cross and the chosen-cell marker and makes a
// hidden floating stone; dragging moves the pointer marker (FingerItem),
// which floats 60 units above the finger, and the cell under the marker
// (hit probe on the "UI" layer) becomes the choice; release offers the
// confirm control on an empty cell (the error marker on an occupied one);
// confirming places the stone through GameLogic::PutChess.
// Chinese chess: each release sends the tapped point to the engine, which
// selects a piece or moves the selected one; a move is animated over 0.5 s.
// A piece may also be dragged: it follows the finger and is dropped on one
// of its legal points (or returns to its own).
// Also the computer hint marker (TipPos) and the numbered puzzle markers.
//
// Ownership: a component singleton; the marker objects belong to the board
// scene and are held by WeakRef; the floating stone and the numbered
// markers are pooled objects under this manager's object. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/frame/ChessType.h"
#include "app/frame/MonoSingleton.h"
#include "board/BlockTile.h"
#include "board/CnChessLevelTile.h"
#include "board/LevelTile.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/WeakRef.h"
#include "platform/events/PointerEvent.h"

namespace qipan {

class ChessOperateManager : public MonoSingleton<ChessOperateManager> {
public:
    static constexpr float kMoveSeconds = 0.5F;
    // The layer of the cells' hit areas, and how far the probe reaches.
    static constexpr const char* kCellLayer = "UI";
    static constexpr float kProbeReach = 1000.0F;

    ChessOperateManager() = default;
    ChessOperateManager(const ChessOperateManager& other);

    void SetPlayerChessType(ChessType type) { PlayerChess = type; }
    bool CanInput();

    // Gomoku gesture.
    void OnPointerDown(LevelTile* tile);
    void OnDrag();
    void OnPointerUp(LevelTile* tile);
    void OnClickedSure();
    void OnPointClicked(LevelTile* tile);
    bool GetHintItem(platform::Vector3 pos);

    // Hint markers.
    void SetTipPos(platform::Object* target);
    void SetLevelTips(platform::Object* target);
    void ClearLevelTips();
    void ClearData();
    // Hides the chosen-cell marker (a new game, a stone taken back).
    void HideChoice();

    // A press refused while the computer is to move is answered: the waiting
    // hint and GAME_PRESSED_WHILE_THINKING, which the game screen's thinking
    // sign shows. Other refused presses stay silent.
    void AnswerRefusedPress();

    // Chinese chess taps.
    void OnCnPointerDown(CnChessLevelTile* tile);
    void OnCnPointerUp(CnChessLevelTile* tile);
    // Chinese chess drags, besides the taps: a press on one of the mover's
    // pieces that moves past kDragStart selects the piece (lifted, its legal
    // destinations marked) and the piece follows the pointer; released over
    // a legal destination it settles there and the move is played, released
    // anywhere else it returns to its point and stays selected. The gesture's
    // events all reach the pressed cell, so the cell under the pointer is
    // found by the hit probe.
    void OnCnDrag(CnChessLevelTile* tile);
    bool CnDragging() const { return cnDragging_; }
    // Canvas units the pointer moves before a press becomes a drag, and the
    // seconds a released piece takes to settle on its point.
    static constexpr float kDragStart = 12.0F;
    static constexpr float kSettleSeconds = 0.12F;

    // The pointer of the gesture under way, as its events report it (canvas
    // units); the cells hand it over before they forward an event.
    void TrackPointer(const platform::PointerEvent& event);
    // The pointer's last position in screen pixels.
    platform::Vector2 PointerScreenPosition() const { return pointerScreen_; }

    ChessType PlayerChess = ChessType::White;
    platform::WeakRef<platform::Object> ChooseState;
    platform::WeakRef<platform::Object> ObjError;
    platform::WeakRef<platform::Object> ObjSure;
    platform::WeakRef<platform::Object> ObjCross;
    platform::WeakRef<platform::Object> FingerItem;
    platform::Vector3 globalMousePos;
    platform::Vector3 pos_excursion;
    platform::WeakRef<BlockTile> tempChess;
    platform::Vector3 offsetPos{0.0F, 60.0F, 0.0F};
    platform::WeakRef<CnChessLevelTile> chooseChess;
    platform::WeakRef<platform::Object> _currentHintObj;
    platform::WeakRef<platform::Object> TipPos;
    std::vector<platform::WeakRef<platform::Object>> TipLevelPosPool;
    std::int32_t tipsCount = 0;

private:
    // The pointer on the plane of FingerItem, through the screen camera.
    std::optional<platform::Vector3> PointerOnFingerPlane() const;
    // The pointer on the plane of `transform`, through the screen camera.
    platform::Vector3 PointerOnPlane(const platform::Transform& transform) const;
    void FinishCnMove(CnChessLevelTile* tapped, bool canMove);
    // CanInput without its waiting hint (a drag asks at every move).
    bool InputOpen() const;
    // Lowers the piece lifted before and lifts the engine's selection, as a
    // tap that moved nothing does; whether the selection is `expected`.
    bool ShowSelection(const CnChessLevelTile* expected);
    bool CnDragBegin(CnChessLevelTile* from);
    void CnDrop(CnChessLevelTile* from);
    CnChessLevelTile* CnCellUnderPointer() const;

    platform::Vector2 pointerScreen_;
    platform::Vector2 pointerCanvas_;
    // The Chinese chess press under way and whether it became a drag.
    platform::WeakRef<CnChessLevelTile> cnPressed_;
    platform::Vector2 cnPressAt_;
    bool cnDragging_ = false;
};

}  // namespace qipan
