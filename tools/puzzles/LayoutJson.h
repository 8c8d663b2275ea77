// LayoutJson: writes puzzle layouts as the JSON records the game loads
// (fields of the Gomoku and the Chinese chess layout, in declaration order).
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qipan::puzzles {

using BoardPoint = std::pair<int, int>;

struct GomokuLayout {
    unsigned id = 0;
    int step = 0;
    int time = 0;
    unsigned aiLevel = 0;
    int playerType = 1;  // ChessType: 1 Black, 2 White
    std::vector<BoardPoint> stones;
    std::vector<BoardPoint> lineRuleOff;
    std::vector<BoardPoint> lineRuleOn;
};

struct CnChessLayout {
    unsigned id = 0;
    unsigned aiLevel = 0;
    std::string fen;
    int playerType = 1;  // ChessType: 1 red (moves first in the start position), 2 black
    std::vector<BoardPoint> tips;
};

class LayoutJson {
public:
    static std::string Gomoku(const GomokuLayout& layout);
    static std::string CnChess(const CnChessLayout& layout);
    // Writes `text` to <root>/<chapter>/<level>.json, creating folders.
    static bool Write(const std::filesystem::path& root, unsigned id, const std::string& text);
};

}  // namespace qipan::puzzles
