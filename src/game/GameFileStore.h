// GameFileStore: where game files go without a file dialog (the data
// folder's "games/"), a free name there, the newest file of some kinds, and
// reading and writing a game file safely: a read is refused above 1 MiB or
// when the file cannot be read, a write goes to a temporary file that is
// renamed over the target only once it is complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qipan {

class GameFileStore {
public:
    // Why a file was not read or written: `detail` holds the system's words
    // for a System failure.
    struct Failure {
        enum class Kind : std::uint8_t { NotAFile, TooLarge, CannotRead, CannotWrite, System };
        Kind kind = Kind::System;
        std::string detail;
        // In English, for the log.
        std::string Text() const;
    };

    static constexpr std::uintmax_t kMaxFileBytes = 1U << 20U;

    // The data folder's "games/".
    static std::filesystem::path Folder();
    // "<stem>-<n>.<extension>" in `folder` with the smallest n from 1 that
    // no file of any of `extensions` holds yet.
    static std::string FreeStem(const std::filesystem::path& folder, const std::string& stem,
                                const std::vector<std::string>& extensions);
    // The most recently written regular file of `folder` whose extension
    // (no dot, any case) is one of `extensions`.
    static std::optional<std::filesystem::path> Newest(const std::filesystem::path& folder,
                                                       const std::vector<std::string>& extensions);
    // The file's text; none with `error` set when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file, Failure& error);
    // Writes `text` (making the folder); false with `error` set on failure.
    static bool Write(const std::filesystem::path& file, const std::string& text, Failure& error);
};

}  // namespace qipan
