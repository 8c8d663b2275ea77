/*
 * Finds a puzzle layout in the packaged resources and turns its JSON text into a typed record.
 * LoadChessMapData builds the path, fetches the bytes and picks the parser by game type. The
 * parsers share the helpers below, which throw on a bad value; each parser catches the exception
 * and returns null with its message, so no exception from a malformed record reaches the caller.
 * The parsers touch no resource and can be used on text from elsewhere, as ChessMapFile does.
 */
#include "data/ChessMapLoader.h"

#include <nlohmann/json.hpp>

#include "Config/ConfigManager.h"
#include "platform/log/Logger.h"

namespace qipan {

namespace {

using Json = nlohmann::json;

// Reads field `name` through `read`; a missing field keeps the default, a
// field of the wrong kind throws (caught by the parsers).
template <class T>
void Field(const Json& json, const char* name, T& out) {
    if (auto it = json.find(name); it != json.end()) {
        out = it->get<T>();
    }
}

std::vector<platform::Vector2Int> Points(const Json& json, const char* name, int width,
                                         int height) {
    std::vector<platform::Vector2Int> points;
    auto it = json.find(name);
    // A missing list counts as empty, but one that is present with another kind, null included, is
    // refused below.
    if (it == json.end()) {
        return points;
    }
    if (!it->is_array()) {
        throw std::runtime_error(std::string(name) + " is not a list of points");
    }
    for (const Json& entry : *it) {
        // The size is tested before the elements are read, and the integer test refuses 3.0, which
        // get<int> would otherwise convert without complaint.
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_integer() ||
            !entry[1].is_number_integer()) {
            throw std::runtime_error(std::string(name) + " holds an entry that is not [x, y]");
        }
        const int x = entry[0].get<int>();
        const int y = entry[1].get<int>();
        // Width and height are counts, so the last valid point is one less: (8, 9) is the far
        // corner of a 9 x 10 board, and (9, 0) is off it.
        if (x < 0 || y < 0 || x >= width || y >= height) {
            throw std::runtime_error(std::string(name) + " holds a point off the board (" +
                                     std::to_string(x) + ", " + std::to_string(y) + ")");
        }
        points.emplace_back(x, y);
    }
    return points;
}

ChessType Side(const Json& json) {
    int value = static_cast<int>(ChessType::Black);
    Field(json, "PlayerType", value);
    // Tested as a number before the cast, so PlayerType can hold no value other than the two
    // sides. A missing field has already fallen back to Black.
    if (value != static_cast<int>(ChessType::Black) &&
        value != static_cast<int>(ChessType::White)) {
        throw std::runtime_error("PlayerType " + std::to_string(value) + " is not Black or White");
    }
    return static_cast<ChessType>(value);
}

Json Parse(std::string_view text) {
    Json json = Json::parse(text);
    // find on a JSON array or number returns end, so without this test a text such as "[]" would
    // pass as a record made of defaults.
    if (!json.is_object()) {
        throw std::runtime_error("the record is not an object");
    }
    return json;
}

}  // namespace

std::string ChessMapLoader::LayoutPath(std::uint32_t index, std::uint32_t smallID,
                                       GameType gameType) {
    const char* folder = nullptr;
    switch (gameType) {
        case GameType::Gomoku:
            folder = "Levels/";
            break;
        case GameType::CnChess:
            folder = "CnLevels/";
            break;
        case GameType::Null:
            return {};
    }
    // Covers a value outside the listed enumerators, which would leave the switch with no folder
    // chosen.
    if (folder == nullptr) {
        return {};
    }
    return std::string(folder) + std::to_string(index) + "/" + std::to_string(smallID);
}

std::shared_ptr<const ChessMapData> ChessMapLoader::ParseGomoku(std::string_view text,
                                                                std::string& error) {
    // The record is filled step by step and returned only at the end, so a throw halfway drops it
    // whole. The error text is written only on failure.
    try {
        const Json json = Parse(text);
        auto data = std::make_shared<ChessMapData>();
        Field(json, "isForbiden", data->isForbiden);
        Field(json, "ID", data->ID);
        Field(json, "Step", data->Step);
        Field(json, "Time", data->Time);
        Field(json, "AILevelID", data->AILevelID);
        data->PlayerType = Side(json);
        Field(json, "chessTypeList", data->chessTypeList);
        data->ChessData = Points(json, "ChessData", 15, 15);
        data->nForbindenClear = Points(json, "nForbindenClear", 15, 15);
        data->forbindenClear = Points(json, "forbindenClear", 15, 15);
        return data;
    } catch (const std::exception& fault) {
        error = fault.what();
        return nullptr;
    }
}

std::shared_ptr<const CnChessMapData> ChessMapLoader::ParseCnChess(std::string_view text,
                                                                   std::string& error) {
    try {
        const Json json = Parse(text);
        auto data = std::make_shared<CnChessMapData>();
        Field(json, "ID", data->ID);
        Field(json, "AILevelID", data->AILevelID);
        // The position text is taken as it stands; its syntax is not checked here.
        Field(json, "chessFen", data->chessFen);
        data->PlayerType = Side(json);
        // Checks each point against the 9 x 10 board but not that the points form complete (from,
        // to) pairs.
        data->tipsData = Points(json, "tipsData", 9, 10);
        return data;
    } catch (const std::exception& fault) {
        error = fault.what();
        return nullptr;
    }
}

ChessMapRecord ChessMapLoader::LoadChessMapData(std::uint32_t index, std::uint32_t smallID,
                                                GameType gameType) {
    ChessMapRecord record;
    const std::string path = LayoutPath(index, smallID, gameType);
    // Must come before the resource call: it stops game types without layouts, so the branch below
    // can treat everything but Gomoku as Chinese chess.
    if (path.empty()) {
        return record;
    }
    const std::shared_ptr<const platform::Bytes> bytes =
        ConfigManager::Instance().LoadResource(path);
    // An absent resource gives an empty record without a log line from here; only a layout that
    // was found and refused is logged.
    if (bytes == nullptr) {
        return record;
    }
    // The view borrows the bytes, which stay alive through the local shared pointer until parsing
    // ends; the length is passed because the data need not end in a zero.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::string error;
    if (gameType == GameType::Gomoku) {
        record.gomoku = ParseGomoku(text, error);
    } else {
        record.cnChess = ParseCnChess(text, error);
    }
    if (record.Empty()) {
        platform::Log::Error("Puzzle layout " + path + " refused: " + error);
    }
    return record;
}

}  // namespace qipan
