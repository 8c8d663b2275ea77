/*
 * Turns a Gomoku puzzle layout into JSON text and back, and keeps that text in one file per level
 * id. Saving checks the id, writes the output of Serialize beside the target and then swaps it
 * into place. Loading checks that the file exists and is small enough, reads it whole and hands
 * the text to Parse, which leaves the field checks to ChessMapLoader::ParseGomoku and adds its
 * own. Nothing is kept between calls, and failures go back to the caller as text.
 */
#include "data/ChessMapFile.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>
#include <utility>

#include "data/ChessMapLoader.h"
#include "platform/system/DataFolder.h"

namespace qipan {

namespace {

constexpr std::uint32_t kLevelsPerChapter = 10000;
constexpr const char* kFolder = "EditorLevels";

nlohmann::json Points(const std::vector<platform::Vector2Int>& points) {
    // Starts from an explicit array because a default json value is null: an empty list would be
    // written as null, which the loader refuses as not a list of points.
    nlohmann::json list = nlohmann::json::array();
    for (const platform::Vector2Int& p : points) {
        list.push_back({p.x, p.y});
    }
    return list;
}

}  // namespace

bool ChessMapFile::IsLevelId(std::uint64_t id) {
    // 10003 splits into chapter 1 and level 3. 20000 fails because its level is 0, and 9999
    // because its chapter is 0.
    const std::uint64_t chapter = id / kLevelsPerChapter;
    return chapter >= 1 && chapter < kLevelsPerChapter && id % kLevelsPerChapter != 0;
}

std::optional<std::uint32_t> ChessMapFile::ParseLevelId(std::string_view text) {
    // Eight digits are enough for the largest id, 99999999, and keep the sum below far from
    // overflow and the final cast within 32 bits. Leading zeros pass, so "00010003" gives 10003.
    if (text.empty() || text.size() > 8) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (!IsLevelId(value)) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::filesystem::path ChessMapFile::PathFor(std::uint32_t id) {
    return platform::DataFolder::Path() / kFolder / (std::to_string(id) + ".json");
}

std::string ChessMapFile::Serialize(const ChessMapData& data) {
    nlohmann::ordered_json json;
    json["isForbiden"] = data.isForbiden;
    json["ID"] = data.ID;
    json["Step"] = data.Step;
    json["Time"] = data.Time;
    json["AILevelID"] = data.AILevelID;
    json["PlayerType"] = static_cast<int>(data.PlayerType);
    json["chessTypeList"] = data.chessTypeList;
    json["ChessData"] = Points(data.ChessData);
    json["nForbindenClear"] = Points(data.nForbindenClear);
    json["forbindenClear"] = Points(data.forbindenClear);
    return json.dump() + "\n";
}

std::optional<std::string> ChessMapFile::Save(const ChessMapData& data) {
    if (!IsLevelId(data.ID)) {
        return "level ID " + std::to_string(data.ID) + " is not chapter * 10000 + level";
    }
    const std::filesystem::path path = PathFor(data.ID);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        return "cannot make the folder " + path.parent_path().string() + ": " + ec.message();
    }
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        // The stream lives in its own block so that the file is closed before the rename; some
        // platforms refuse to rename an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Serialize(data);
        // Output is buffered, so a full disk may only show once it is flushed; the stream is
        // tested after that.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            return "cannot write " + temporary.string();
        }
    }
    // Both names lie in the same folder, so this is a plain rename that replaces an existing
    // target, not a copy between volumes.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // A separate code keeps the cleanup from overwriting the rename's error, which the message
        // still needs.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return "cannot replace " + path.string() + ": " + ec.message();
    }
    return std::nullopt;
}

std::shared_ptr<const ChessMapData> ChessMapFile::Load(std::uint32_t id, std::string& error) {
    const std::filesystem::path path = PathFor(id);
    const std::string name = std::string(kFolder) + "/" + path.filename().string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no layout file " + name;
        return nullptr;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxBytes) {
        error = name + " is larger than " + std::to_string(kMaxBytes) + " bytes";
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets the fail flag without the end flag, so it is reported here and does not
    // reach Parse as empty text.
    if (!in && !in.eof()) {
        error = "cannot read " + name;
        return nullptr;
    }
    auto data = Parse(text, id, error);
    if (data == nullptr) {
        error = name + ": " + error;
    }
    return data;
}

std::shared_ptr<const ChessMapData> ChessMapFile::Parse(std::string_view text, std::uint32_t id,
                                                        std::string& error) {
    std::string fault;
    std::shared_ptr<const ChessMapData> data = ChessMapLoader::ParseGomoku(text, fault);
    if (data == nullptr) {
        // The JSON library's messages start with its own tag; the rest says
        // where the text stops being a record.
        if (fault.starts_with("[json.exception.")) {
            // "[json.exception.type_error.302] type must be number" becomes "type must be number":
            // the cut ends after the first "] ".
            if (const std::size_t end = fault.find("] "); end != std::string::npos) {
                fault.erase(0, end + 2);
            }
        }
        error = fault.empty() ? "not a layout" : fault;
        return nullptr;
    }
    // Catches a file copied under another level's name. A record without an ID keeps the default 0
    // and so matches no valid level id.
    if (data->ID != id) {
        error = "ID " + std::to_string(data->ID) + " is not level " + std::to_string(id);
        return nullptr;
    }
    if (data->Step < 0 || data->Time < 0) {
        error = data->Step < 0 ? "Step is negative" : "Time is negative";
        return nullptr;
    }
    std::set<std::pair<int, int>> taken;
    for (const platform::Vector2Int& p : data->ChessData) {
        // emplace reports false when the pair is already in the set. Only the starting stones are
        // checked, not the two solution lines.
        if (!taken.emplace(p.x, p.y).second) {
            error = "ChessData holds two stones on (" + std::to_string(p.x) + ", " +
                    std::to_string(p.y) + ")";
            return nullptr;
        }
    }
    return data;
}

}  // namespace qipan
