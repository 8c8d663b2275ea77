/*
 * Lays out the square Gomoku grid, gives pooled cell objects their Gomoku behaviour, sizes the
 * frame and moves the last-move marker. BuildPoints turns canvas, screen and offsets into indexed
 * geometry; the board makes cells from it, and PlaceFrame measures those cells, so it has to run
 * after them. The style keeps no state of its own, so one shared instance is enough; results go
 * into the points map, GameData and the board.
 */
#include "board/GomokuBoardStyle.h"

#include <algorithm>
#include <cmath>

#include "app/frame/GlobalConst.h"
#include "board/BlockTile.h"
#include "board/BoardFrameSize.h"
#include "board/BoardPreview.h"
#include "board/CnChessLevelTile.h"
#include "board/GameDrawManager.h"
#include "board/GomokuLevelTile.h"
#include "platform/core/Transform.h"

namespace qipan {

const GomokuBoardStyle& GomokuBoardStyle::Instance() {
    static const GomokuBoardStyle style;
    return style;
}

float GomokuBoardStyle::BuildPoints(const BoardArea& area, GameData& data,
                                    std::map<std::int32_t, MapData>& points) const {
    const std::int32_t x = kSize;
    const std::int32_t y = kSize;
    const float cw = area.canvas.x;
    const float ch = area.canvas.y;
    // The width margin is zeroed in the shared data, so the whole canvas width counts; the height
    // margin keeps its set share.
    data.RemainWidthScale = 0.0F;
    const auto cwi = static_cast<std::int32_t>(cw);
    const auto chi = static_cast<std::int32_t>(ch);
    const std::int32_t aw = cwi - static_cast<std::int32_t>(cw * data.RemainWidthScale);
    const std::int32_t ah = chi - static_cast<std::int32_t>(ch * data.RemainHeightScale);
    // The tightest of width, height and MaxGridSize decides the step, which is then made even. A
    // width of 1100 allows 73 and gives 72 when the other two allow as much.
    std::int32_t g = std::min({aw / x, ah / y, data.MaxGridSize});
    g -= g % 2;
    const float scale = static_cast<float>(g) / static_cast<float>(data.GridSize);
    const std::int32_t halfW = static_cast<std::int32_t>(area.screen.x) / 2;
    const std::int32_t halfH = static_cast<std::int32_t>(area.screen.y) / 2;
    // The first column and row lie seven steps from the centre, 504 for a step of 72. The board
    // offset shifts only the vertical start.
    const double left = area.centre.x - static_cast<double>(g) * (x - 1) * 0.5;
    const double top = area.centre.y + static_cast<double>(g) * (y - 1) * 0.5 +
                       static_cast<double>(area.chessBgOffSet.y);
    for (std::int32_t r = 0; r < y; ++r) {
        for (std::int32_t c = 0; c < x; ++c) {
            MapData point;
            point.Index = r * x + c;
            point.IndexPos = {c, r};
            // Subtracting half the screen makes positions relative to its centre. y falls as r
            // grows, so row 0 is at the top; the last point (14, 14) has index 224.
            point.pos = {static_cast<float>(left + static_cast<double>(c) * g - halfW),
                         static_cast<float>(top - static_cast<double>(r) * g - halfH), 0.0F};
            point.size = {scale, scale, 1.0F};
            points.emplace(point.Index, point);
        }
    }
    return scale;
}

LevelTile* GomokuBoardStyle::MakeCell(platform::Object& object) const {
    // A pooled object may still carry the other game's cell, and two behaviours would then share
    // one object.
    object.RemoveComponent<CnChessLevelTile>();
    LevelTile* cell = object.GetComponent<GomokuLevelTile>();
    return cell != nullptr ? cell : object.AddComponent<GomokuLevelTile>();
}

void GomokuBoardStyle::PlaceFrame(GameDrawManager& board) const {
    const LevelTile* first = board.GetLevelTileByIndex(0);
    // With 225 cells this is index 112, row 7 and column 7.
    const LevelTile* centre =
        board.GetLevelTileByIndex(static_cast<std::int32_t>(board.mapList.size() / 2));
    if (first == nullptr || centre == nullptr) {
        return;
    }
    // A scale of 0.72 gives a unit of 72; 15 units plus 39.36 make 1119.36, rounded to 1119.
    const float unit = first->mMapData.size.x * 100.0F;
    const auto side = static_cast<float>(std::nearbyint(
        unit * static_cast<float>(GlobalConst::GLOBAL_MAP_WIDTH) + unit * 20.5F / 37.5F));
    BoardFrameSize::Set(board.ChessesBG.Get(), {side, side});
    BoardFrameSize::Set(board.ChessesBGChild.Get(), {side, side});
    if (platform::Object* frame = board.ChessesBG.Get()) {
        frame->GetTransform().SetLocalPosition(centre->GetTransform().LocalPosition() -
                                               board.ChessBgOffSet);
    }
    if (platform::Object* child = board.ChessesBGChild.Get()) {
        child->GetTransform().SetPosition(centre->GetTransform().Position());
    }
}

void GomokuBoardStyle::ShowLastMove(GameDrawManager& board, const MessageContent& content) const {
    board.ObjLastChoosePoint = board.gomokeLastPoint;
    platform::Object* marker = board.ObjLastChoosePoint.Get();
    if (marker == nullptr) {
        return;
    }
    LevelTile* cell = nullptr;
    // Senders may pass a WeakRef or a raw pointer. With neither, or with an expired reference,
    // cell stays null and the marker is hidden.
    if (const auto* ref = ContentAt<platform::WeakRef<LevelTile>>(content, 0)) {
        cell = ref->Get();
    } else if (const auto* raw = ContentAt<LevelTile*>(content, 0)) {
        cell = *raw;
    }
    if (cell == nullptr) {
        marker->SetActive(false);
        return;
    }
    // A newest stone that shows its move number in red needs no dot over it
    // (the dot would hide the number).
    const BlockTile* stone = cell->mBlockTile.Get();
    if (stone != nullptr && BoardPreview::ShowsNewestNumber(stone->GetObject())) {
        marker->SetActive(false);
        return;
    }
    marker->SetActive(true);
    marker->GetTransform().SetPosition(cell->GetTransform().Position());
    marker->GetTransform().SetLocalScale(cell->GetTransform().LocalScale());
}

}  // namespace qipan
