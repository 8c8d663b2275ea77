/*
 * Lays out the Chinese chess board: computes the points from the canvas size, gives board objects
 * the right cell component, and fits the frame and last-move marker to the finished cells.
 * BuildPoints comes first, because PlaceFrame and ShowLastMove read their sizes and positions back
 * from the board's cells. The style keeps no state of its own, so one shared instance serves the
 * callers.
 */
#include "board/CnChessBoardStyle.h"

#include "board/BoardFrameSize.h"
#include "board/CnChessLevelTile.h"
#include "board/GameDrawManager.h"
#include "board/GomokuLevelTile.h"
#include "platform/core/Transform.h"

namespace qipan {

const CnChessBoardStyle& CnChessBoardStyle::Instance() {
    static const CnChessBoardStyle style;
    return style;
}

float CnChessBoardStyle::BuildPoints(const BoardArea& area, GameData& data,
                                     std::map<std::int32_t, MapData>& points) const {
    (void)data;
    // On a canvas 566 wide with defalutScale 1, s is 1 and the columns run from x -238 to 238.
    // With a height of 1024 the centre lies at y 80, so row 0 sits at 343.25 and row 9 at -183.25.
    const float s = area.defalutScale * area.canvas.x / 566.0F;
    const float pw = s * 59.5F;
    const float ph = s * 58.5F;
    const float centreY = area.canvas.y * 80.0F / 1024.0F;
    for (std::int32_t j = 0; j < kRows; ++j) {
        for (std::int32_t k = 0; k < kColumns; ++k) {
            MapData point;
            // Numbered row by row from the top: column 4 of row 4 is 4 x 9 + 4 = 40. PlaceFrame
            // depends on this order.
            point.Index = j * kColumns + k;
            point.IndexPos = {k, j};
            point.pos = {static_cast<float>(k - 4) * pw,
                         centreY + (4.5F - static_cast<float>(j)) * ph, 0.0F};
            point.size = {pw / 100.0F, ph / 100.0F, 0.0F};
            // emplace leaves an existing entry as it is, so the map should come in without these
            // indexes.
            points.emplace(point.Index, point);
        }
    }
    return s;
}

LevelTile* CnChessBoardStyle::MakeCell(platform::Object& object) const {
    // An object may still carry the Gomoku cell from earlier use; it is removed so that one kind
    // of cell remains, and an existing Chinese chess cell is reused.
    object.RemoveComponent<GomokuLevelTile>();
    LevelTile* cell = object.GetComponent<CnChessLevelTile>();
    return cell != nullptr ? cell : object.AddComponent<CnChessLevelTile>();
}

void CnChessBoardStyle::PlaceFrame(GameDrawManager& board) const {
    const LevelTile* first = board.GetLevelTileByIndex(0);
    // Cells 40 and 49 are column 4 of rows 4 and 5, one above the other, so the mean of their y
    // values is the middle of the board.
    const LevelTile* left = board.GetLevelTileByIndex(40);
    const LevelTile* right = board.GetLevelTileByIndex(49);
    if (first == nullptr || left == nullptr || right == nullptr) {
        return;
    }
    const platform::Vector3 size = first->mMapData.size;
    // Undoes the sizing in BuildPoints to get the scale back: a size.x of 0.595 gives 1, and the
    // frame is then 556 wide.
    const float rx = size.x * 100.0F / 59.5F;
    const float ry = size.y * 100.0F / 58.5F;
    BoardFrameSize::Set(board.ChessesBG.Get(), {rx * 556.0F, ry * 630.0F});
    BoardFrameSize::Set(board.ChessesBGChild.Get(), {rx * 566.0F, ry * 670.0F});
    const float ym =
        (left->GetTransform().LocalPosition().y + right->GetTransform().LocalPosition().y) * 0.5F;
    if (platform::Object* child = board.ChessesBGChild.Get()) {
        child->GetTransform().SetLocalPosition({0.0F, ym, 0.0F});
    }
    if (platform::Object* frame = board.ChessesBG.Get()) {
        frame->GetTransform().SetLocalPosition({0.0F, ym - board.ChessBoardScale() * 60.0F, 0.0F});
    }
}

void CnChessBoardStyle::ShowLastMove(GameDrawManager& board, const MessageContent& content) const {
    (void)content;
    board.ObjLastChoosePoint = board.cnChessLastPoint;
    platform::Object* marker = board.ObjLastChoosePoint.Get();
    const LevelTile* first = board.GetLevelTileByIndex(0);
    // The cell's scale is copied only while the marker still has scale one, so a marker already
    // scaled keeps its size on later calls.
    if (marker != nullptr && first != nullptr &&
        marker->GetTransform().LocalScale() == platform::Vector3::One()) {
        marker->GetTransform().SetLocalScale(first->GetTransform().LocalScale());
    }
}

}  // namespace qipan
