// Both boards as the player sees them, rendered headless through the SDL
// software renderer with the generated art: lines where the board geometry
// puts the points, the river and its words, and every piece and stone in
// its colour at its point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "board/BoardTable.h"
#include "board/CnChessInfo.h"
#include "board/GomokeInfo.h"
#include "platform/sdl/PngImage.h"
#include "platform/sdl/SceneScreenshot.h"

namespace qipan::test {
namespace {

using platform::PngImage;

// A rendered frame of the table at the design size (one pixel per unit).
class Frame {
public:
    explicit Frame(BoardTable& table) {
        table.Frame();
        platform::SceneScreenshot shot({0.08F, 0.08F, 0.08F, 1.0F});
        png_ = shot.RenderPng(table.scene);
        if (auto image = platform::DecodePng(png_)) {
            image_ = std::move(*image);
        }
    }
    bool Valid() const { return image_.width > 0; }
    // With QIPAN_SCREENSHOT_DIR set, keeps the frame there for looking at.
    void Save(const std::string& name) const {
        if (const char* dir = std::getenv("QIPAN_SCREENSHOT_DIR")) {
            std::ofstream(std::filesystem::path(dir) / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(png_.data()),
                       static_cast<std::streamsize>(png_.size()));
        }
    }
    // The pixel under a scene point (origin bottom-left, y up).
    platform::Rgba At(double x, double y) const {
        const int px = std::clamp(static_cast<int>(std::lround(x)), 0, image_.width - 1);
        const int py =
            std::clamp(static_cast<int>(std::lround(image_.height - y)), 0, image_.height - 1);
        return image_.At(px, py);
    }
    // The darkest luminance in the square of half-side r around a point.
    double Darkest(double x, double y, int r) const {
        double best = 255.0;
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                best = std::min(best, Luma(At(x + dx, y + dy)));
            }
        }
        return best;
    }
    // How many pixels of the square of half-side r around a point pass `test`.
    template <class Test>
    int Count(double x, double y, int r, Test test) const {
        int n = 0;
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                n += test(At(x + dx, y + dy)) ? 1 : 0;
            }
        }
        return n;
    }
    static double Luma(platform::Rgba c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

private:
    std::vector<std::uint8_t> png_;
    PngImage image_;
};

bool RedInk(platform::Rgba c) {
    return c.r > 140 && c.g < 90 && c.b < 90;
}
bool BlackInk(platform::Rgba c) {
    return c.r < 80 && c.g < 80 && c.b < 80;
}
bool Wood(platform::Rgba c) {
    return c.r > 170 && c.g > 120 && c.b < c.g && c.r > c.b + 40;
}

// Lines are at most this dark on wood and at least this light between them.
constexpr double kInk = 120.0;
constexpr double kPaper = 150.0;

TEST(BoardPicture, ChineseChessStartPosition) {
    BoardTable table;
    table.Start(GameType::CnChess, GameModel::Double);
    Frame frame(table);
    ASSERT_TRUE(frame.Valid());
    frame.Save("board_xiangqi.png");
    const platform::Vector2 a = table.CanvasOf(0, 0);
    const platform::Vector2 b = table.CanvasOf(1, 1);
    const double pw = b.x - a.x;
    const double ph = a.y - b.y;
    ASSERT_GT(pw, 40.0);

    // The 32 pieces: red faces at rows 6..9, black ones at rows 0..3, each
    // with its own ink and none of the other side's at its centre.
    int pieces = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 9; ++x) {
            LevelTile* cell = table.Cell(x, y);
            ASSERT_NE(cell, nullptr);
            const platform::Vector2 p = table.CanvasOf(x, y);
            if (cell->isNull()) {
                continue;
            }
            ++pieces;
            const bool red = y >= 5;
            SCOPED_TRACE(testing::Message() << "piece at " << x << "," << y);
            const int redInk = frame.Count(p.x, p.y, 14, RedInk);
            const int blackInk = frame.Count(p.x, p.y, 14, BlackInk);
            EXPECT_GT(red ? redInk : blackInk, 25);
            EXPECT_LT(red ? blackInk : redInk, 5);
            // The disc's wood shows around the face.
            EXPECT_GT(frame.Count(p.x, p.y, 14, Wood), 150);
        }
    }
    EXPECT_EQ(pieces, 32);

    // Grid lines run between empty points: a third of a pitch beside an
    // empty point lies on its row's line and on its column's line, while
    // the middle of a square is bare wood.
    for (auto [x, y] :
         {std::pair{2, 2}, std::pair{3, 1}, std::pair{5, 7}, std::pair{1, 4}, std::pair{7, 6}}) {
        SCOPED_TRACE(testing::Message() << "point " << x << "," << y);
        const platform::Vector2 p = table.CanvasOf(x, y);
        EXPECT_LT(frame.Darkest(p.x + pw / 3, p.y, 1), kInk);
        EXPECT_LT(frame.Darkest(p.x, p.y + ph / 3, 1), kInk);
        EXPECT_GT(frame.Darkest(p.x + pw / 2, p.y + ph / 4, 1), kPaper);
    }
    // The river: the edge columns cross it, the inner ones stop at its banks.
    const platform::Vector2 bank = table.CanvasOf(0, 4);
    const double riverY = bank.y - ph / 2;
    EXPECT_LT(frame.Darkest(bank.x, riverY, 1), kInk);
    EXPECT_LT(frame.Darkest(table.CanvasOf(8, 4).x, riverY, 1), kInk);
    EXPECT_GT(frame.Darkest(table.CanvasOf(4, 4).x, riverY, 2), kPaper);
    // Its words sit between the columns 1 and 3 and between 5 and 7.
    auto ink = [](platform::Rgba c) { return Frame::Luma(c) < kInk; };
    for (int k : {1, 2, 5, 6}) {
        const double x = (table.CanvasOf(k, 4).x + table.CanvasOf(k + 1, 4).x) / 2;
        EXPECT_GT(frame.Count(x, riverY, 16, ink), 20) << "river word beside column " << k;
    }
    // A palace diagonal passes through the middle of a palace square.
    const platform::Vector2 palace = table.CanvasOf(3, 1);
    EXPECT_LT(frame.Darkest(palace.x + pw / 2, palace.y + ph / 2, 2), kInk);
}

TEST(BoardPicture, GomokuLinesAndAFullBoardOfStones) {
    BoardTable table;
    table.Start(GameType::Gomoku, GameModel::Double);
    {
        Frame empty(table);
        ASSERT_TRUE(empty.Valid());
        empty.Save("board_gomoku_empty.png");
        const double g = table.CanvasOf(1, 0).x - table.CanvasOf(0, 0).x;
        ASSERT_GT(g, 20.0);
        for (int i = 0; i < 15; ++i) {
            SCOPED_TRACE(testing::Message() << "line " << i);
            const platform::Vector2 p = table.CanvasOf(i, i);
            // On the row's line and the column's line, between two points.
            const double toward = i < 14 ? 1.0 : -1.0;
            EXPECT_LT(empty.Darkest(p.x + toward * g / 2, p.y, 1), kInk);
            EXPECT_LT(empty.Darkest(p.x, p.y - toward * g / 2, 1), kInk);
            if (i < 14) {
                EXPECT_GT(empty.Darkest(p.x + g / 2, p.y - g / 2, 1), kPaper);
            }
        }
        // Star points: a dot wider than a line at the centre and the corners' points.
        for (auto [x, y] : {std::pair{7, 7}, std::pair{3, 3}, std::pair{11, 3}, std::pair{3, 11},
                            std::pair{11, 11}}) {
            const platform::Vector2 p = table.CanvasOf(x, y);
            EXPECT_LT(empty.Darkest(p.x + 2, p.y + 2, 0), kInk) << x << "," << y;
        }
        const platform::Vector2 plain = table.CanvasOf(5, 5);
        EXPECT_GT(empty.Darkest(plain.x + 3, plain.y + 3, 0), kPaper);
    }
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            const ChessType side = (x + y) % 2 == 0 ? ChessType::Black : ChessType::White;
            table.Cell(x, y)->SetInfo(std::make_shared<GomokeInfo>(side, side));
        }
    }
    Frame full(table);
    ASSERT_TRUE(full.Valid());
    full.Save("board_gomoku_full.png");
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            const platform::Vector2 p = table.CanvasOf(x, y);
            const double luma = Frame::Luma(full.At(p.x, p.y));
            if ((x + y) % 2 == 0) {
                EXPECT_LT(luma, 80.0) << "black stone at " << x << "," << y;
            } else {
                EXPECT_GT(luma, 200.0) << "white stone at " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace qipan::test
