/*
 * Turns puzzle layouts into one-line JSON records and saves each under a path derived from its id.
 * The ordered JSON type keeps keys in the order they are assigned, so reordering the assignments
 * changes the output.
 */
#include "LayoutJson.h"

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

namespace qipan::puzzles {

namespace {

nlohmann::ordered_json Points(const std::vector<BoardPoint>& points) {
    // Starting from an explicit array makes an empty list print as [] and not as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [x, y] : points) {
        list.push_back({x, y});
    }
    return list;
}

}  // namespace

std::string LayoutJson::Gomoku(const GomokuLayout& layout) {
    nlohmann::ordered_json json;
    json["isForbiden"] = false;
    json["ID"] = layout.id;
    json["Step"] = layout.step;
    json["Time"] = layout.time;
    json["AILevelID"] = layout.aiLevel;
    json["PlayerType"] = layout.playerType;
    json["chessTypeList"] = nlohmann::ordered_json::array();
    json["ChessData"] = Points(layout.stones);
    json["nForbindenClear"] = Points(layout.lineRuleOff);
    json["forbindenClear"] = Points(layout.lineRuleOn);
    return json.dump() + "\n";
}

std::string LayoutJson::CnChess(const CnChessLayout& layout) {
    nlohmann::ordered_json json;
    json["ID"] = layout.id;
    json["AILevelID"] = layout.aiLevel;
    json["chessFen"] = layout.fen;
    json["PlayerType"] = layout.playerType;
    json["tipsData"] = Points(layout.tips);
    return json.dump() + "\n";
}

bool LayoutJson::Write(const std::filesystem::path& root, unsigned id, const std::string& text) {
    // Id 120034 goes to folder 12 as 34.json, without zero padding.
    const std::filesystem::path folder = root / std::to_string(id / 10000);
    std::error_code error;
    // This overload reports through `error` and does not throw; a folder that could not be made
    // surfaces as a failed open in the stream test below.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / (std::to_string(id % 10000) + ".json");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::cerr << "cannot write " << file << "\n";
        return false;
    }
    return true;
}

}  // namespace qipan::puzzles
