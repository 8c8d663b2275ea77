// ChessMapFile: Gomoku puzzle layouts kept as files in the data folder, the
// level editor's saves. Level `id` lives in "EditorLevels/<id>.json" of the
// data folder: the name is made from the number alone, so no text a player
// typed ever becomes part of a path. The record is the one the packaged
// layouts use (ChessMapLoader), and a file read back passes the same checks
// plus these: its ID is the level asked for, no point holds two stones, and
// the thresholds are not negative. A save goes to a temporary file first
// and replaces the old one only when written whole, so a failed save keeps
// the earlier file. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/ChessMapData.h"

namespace qipan {

class ChessMapFile {
public:
    // Largest file read back; a layout is a few hundred bytes.
    static constexpr std::uintmax_t kMaxBytes = 64 * 1024;

    // Whether `id` is a level id: chapter * 10000 + level, both from 1.
    static bool IsLevelId(std::uint64_t id);
    // The level id written in `text` (decimal digits only, no sign, no
    // spaces); none otherwise.
    static std::optional<std::uint32_t> ParseLevelId(std::string_view text);

    // "<data folder>/EditorLevels/<id>.json".
    static std::filesystem::path PathFor(std::uint32_t id);

    // The record text of a layout.
    static std::string Serialize(const ChessMapData& data);
    // Writes the layout under its ID; none when done, else what went wrong.
    static std::optional<std::string> Save(const ChessMapData& data);
    // The layout of level `id`; none with `error` naming what is wrong (no
    // such file, too large, not a layout and why).
    static std::shared_ptr<const ChessMapData> Load(std::uint32_t id, std::string& error);
    // The checks of Load on a record's text.
    static std::shared_ptr<const ChessMapData> Parse(std::string_view text, std::uint32_t id,
                                                     std::string& error);
};

}  // namespace qipan
