// GomokuBoardStyle: the 15 x 15 Gomoku board: a square grid as large as the
// canvas allows (an even step, at most the largest grid step), stones
// without shadows, the frame centred on the middle point, and the last-move
// marker on the newest stone.
#pragma once

#include "board/BoardStyle.h"

namespace qipan {

class GomokuBoardStyle : public BoardStyle {
public:
    static constexpr std::int32_t kSize = 15;

    static const GomokuBoardStyle& Instance();

    const char* Picture() const override { return "tu_qipan"; }
    std::int32_t Columns() const override { return kSize; }
    std::int32_t Rows() const override { return kSize; }
    const GameData::TemplateList& Pieces(const GameData& data) const override {
        return data.gomokuTitleItem;
    }
    float BuildPoints(const BoardArea& area, GameData& data,
                      std::map<std::int32_t, MapData>& points) const override;
    LevelTile* MakeCell(platform::Object& object) const override;
    void PlaceFrame(GameDrawManager& board) const override;
    bool ShadowsUnderPieces() const override { return false; }
    bool EdgeCoordinates() const override { return true; }
    void ShowLastMove(GameDrawManager& board, const MessageContent& content) const override;
};

}  // namespace qipan
