// CnChessBoardStyle: the 9 x 10 Chinese chess board: points at a pitch of
// (s x 59.5, s x 58.5) with the scale s = defalutScale x canvas width / 566
// (the same on every build), pieces resting on their shadows, the frame
// placed between the river's two rows, and the last-move marker scaled to
// the cells (the game flow moves it, CreateLastPoint).
#pragma once

#include "board/BoardStyle.h"

namespace qipan {

class CnChessBoardStyle : public BoardStyle {
public:
    static constexpr std::int32_t kColumns = 9;
    static constexpr std::int32_t kRows = 10;

    static const CnChessBoardStyle& Instance();

    const char* Picture() const override { return "xq_tu_qipan"; }
    std::int32_t Columns() const override { return kColumns; }
    std::int32_t Rows() const override { return kRows; }
    const GameData::TemplateList& Pieces(const GameData& data) const override {
        return data.cnChessTitleItem;
    }
    float BuildPoints(const BoardArea& area, GameData& data,
                      std::map<std::int32_t, MapData>& points) const override;
    LevelTile* MakeCell(platform::Object& object) const override;
    void PlaceFrame(GameDrawManager& board) const override;
    bool ShadowsUnderPieces() const override { return true; }
    void ShowLastMove(GameDrawManager& board, const MessageContent& content) const override;
};

}  // namespace qipan
