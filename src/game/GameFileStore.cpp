/*
 * Finds, names, reads and writes small game files on disk, reporting errors through error codes
 * and a Failure value. Read and Write fill the caller's Failure just before they give up, so it
 * means something only after a failed call. Newest lists a folder and FreeStem probes for names in
 * it, and neither changes anything there. Write is the one function that alters the disk: it makes
 * the folder, fills a neighbouring ".part" file, then renames it.
 */
#include "game/GameFileStore.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/system/DataFolder.h"

namespace qipan {

namespace {

// Gives "pgn" for "Game.PGN" and an empty string for a name without an extension. The cast to
// unsigned char matters because std::tolower is undefined for negative char values.
std::string LowerExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    if (!ext.empty() && ext.front() == '.') {
        ext.erase(0, 1);
    }
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

std::string GameFileStore::Failure::Text() const {
    switch (kind) {
        case Kind::NotAFile:
            return "not a file";
        case Kind::TooLarge:
            return "larger than 1 MiB";
        case Kind::CannotRead:
            return "it cannot be read";
        case Kind::CannotWrite:
            return "it cannot be written";
        // Only a System failure carries words of its own, so it leaves the switch and returns
        // `detail`.
        case Kind::System:
            break;
    }
    return detail;
}

std::filesystem::path GameFileStore::Folder() {
    return platform::DataFolder::Path() / "games";
}

std::string GameFileStore::FreeStem(const std::filesystem::path& folder, const std::string& stem,
                                    const std::vector<std::string>& extensions) {
    // A number counts as taken when any one extension uses it: with "game-1.pgn" and "game-2.txt"
    // present and both extensions asked for, the answer is "game-3".
    for (int n = 1;; ++n) {
        std::string candidate = stem + "-" + std::to_string(n);
        const bool taken =
            std::any_of(extensions.begin(), extensions.end(), [&](const std::string& ext) {
                std::error_code ec;
                return std::filesystem::exists(folder / (candidate + "." + ext), ec);
            });
        if (!taken) {
            return candidate;
        }
    }
}

std::optional<std::filesystem::path> GameFileStore::Newest(
    const std::filesystem::path& folder, const std::vector<std::string>& extensions) {
    std::error_code ec;
    std::optional<std::filesystem::path> newest;
    std::filesystem::file_time_type newestTime{};
    // A folder that cannot be opened ends the loop at once and gives no file; an error while
    // stepping on ends it with the best file found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) {
            continue;
        }
        const std::string ext = LowerExtension(it->path());
        // Only the file's extension was lowered, so the entries of `extensions` must be lower case
        // and without the dot.
        if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) {
            continue;
        }
        const std::filesystem::file_time_type time = it->last_write_time(entryError);
        // The same time: the later name wins, so the choice does not depend
        // on the folder's order.
        if (!entryError && (!newest || time > newestTime ||
                            (time == newestTime && it->path().filename() > newest->filename()))) {
            newest = it->path();
            newestTime = time;
        }
    }
    return newest;
}

std::optional<std::string> GameFileStore::Read(const std::filesystem::path& file, Failure& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = {Failure::Kind::NotAFile, {}};
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The size is checked before any content is loaded; exactly 1 MiB is still accepted.
    if (ec || size > kMaxFileBytes) {
        error = ec ? Failure{Failure::Kind::System, ec.message()}
                   : Failure{Failure::Kind::TooLarge, {}};
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = {Failure::Kind::CannotRead, {}};
        return std::nullopt;
    }
    return text;
}

bool GameFileStore::Write(const std::filesystem::path& file, const std::string& text,
                          Failure& error) {
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            error = {Failure::Kind::System, ec.message()};
            return false;
        }
    }
    // The suffix is added to the whole name ("a.pgn" becomes "a.pgn.part"), which keeps the
    // temporary file in the target's own folder, so the rename need not cross file systems.
    std::filesystem::path temporary = file;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first brings out errors of buffered data, such as a full disk, before the state
        // is tested. The block then closes the stream ahead of the rename, which Windows needs.
        out.flush();
        if (!out) {
            error = {Failure::Kind::CannotWrite, {}};
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // The message is taken before the clean-up, because remove() overwrites `ec`.
        error = {Failure::Kind::System, ec.message()};
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace qipan
