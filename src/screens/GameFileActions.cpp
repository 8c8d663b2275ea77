/*
 * Moves game records between the program and files or the clipboard. Export and Import use the
 * scene's file dialog when there is one and the game folder otherwise; both dialog paths wait on a
 * worker and finish on the main thread through the static SaveFile and OpenFile. Text from a file
 * or the clipboard is parsed by ReadGameFile and ends in Open, which shows the replay or a
 * refusal. The dialogs share one flag, so an export and an import cannot wait for an answer at the
 * same time.
 */
#include "screens/GameFileActions.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>

#include "app/frame/Loom.h"
#include "game/GameFileStore.h"
#include "platform/core/ClipboardHost.h"
#include "platform/core/Scene.h"
#include "platform/log/Logger.h"
#include "platform/system/DataFolder.h"
#include "platform/system/FileDialogHost.h"
#include "screens/GameFileFaultText.h"
#include "screens/HintManager.h"
#include "screens/MoveListUI.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"

namespace qipan {

namespace {

void Hint(std::uint32_t id, const std::vector<std::string>& args) {
    HintManager::Instance().ShowHint(GameFileActions::Format(id, args));
}

// Any type other than Chinese chess gets the Gomoku stem, so Export first returns for types that
// have no file kinds.
std::string StemOf(GameType type) {
    return type == GameType::CnChess ? "xiangqi" : "gomoku";
}

// The extensions carry no dot; callers add it where they build a name or a filter.
std::vector<std::string> ExtensionsOf(GameType type) {
    std::vector<std::string> extensions;
    for (const GameFileKind kind : FileKindsOf(type)) {
        extensions.emplace_back(ExtensionOf(kind));
    }
    return extensions;
}

// Builds one filter per kind, in the order of FileKindsOf. An extension "pgn" becomes the pattern
// "*.pgn".
std::vector<platform::FileFilter> FiltersOf(GameType type) {
    std::vector<platform::FileFilter> filters;
    for (const GameFileKind kind : FileKindsOf(type)) {
        std::string name = kind == GameFileKind::Pgn   ? "PGN"
                           : kind == GameFileKind::Psq ? "PSQ (Gomocup)"
                                                       : "Move list";
        filters.push_back({std::move(name), {std::string("*.") + ExtensionOf(kind)}});
    }
    return filters;
}

// Opens a game read from a file or the clipboard, or tells what was wrong.
void Open(const notation::GameFileRead<GameRecord>& read, const std::string& source) {
    // The read holds either an error or a record. Returning here is what makes the std::get below
    // valid.
    if (const auto* error = std::get_if<notation::GameFileError>(&read)) {
        platform::Log::Warning("Game file " + source + " refused: " + error->Text());
        Hint(GameFileActions::kRefused, {std::to_string(error->line), FaultText(*error)});
        return;
    }
    const GameRecord& record = std::get<GameRecord>(read);
    platform::Log::Info("Game file " + source + " read: " + std::to_string(record.MoveCount()) +
                        " moves");
    UIManager& screens = UIManager::Instance();
    // A move list already on screen takes the record directly instead of being shown a second
    // time. If the cast fails, the code falls through to the normal way of opening it.
    if (screens.IsTheUIShowing(MoveListUI::NAME)) {
        if (auto* list = dynamic_cast<MoveListUI*>(screens.GetGameUI(MoveListUI::NAME))) {
            list->OpenImported(record);
            return;
        }
    }
    screens.ShowGameUI(MoveListUI::NAME, {record});
}

}  // namespace

// Arguments are numbered by their place in the vector, and surplus ones are ignored. A row that
// asks for {1} when only one argument is given makes fmt throw, and the raw row is returned.
std::string GameFileActions::Format(std::uint32_t id, const std::vector<std::string>& args) {
    std::string pattern = ScreenNav::Text(id);
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& arg : args) {
        store.push_back(arg);
    }
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error&) {
        // A row whose placeholders do not fit shows as written.
        return pattern;
    }
}

std::string GameFileActions::Shown(const std::filesystem::path& file) {
    const std::filesystem::path data = platform::DataFolder::Path();
    std::error_code ec;
    // The error_code overload reports failure without throwing. With the data folder at /data,
    // /data/games/a.pgn gives games/a.pgn, while /home/a.pgn gives a path starting with "..", so
    // the full path is shown instead.
    const std::filesystem::path relative = std::filesystem::relative(file, data, ec);
    if (!ec && !relative.empty() && relative.begin()->string() != "..") {
        return relative.string();
    }
    return file.string();
}

// Writes the record in a single kind, chosen by the extension of the file name. The path is taken
// by value because an extension may be appended to it.
void GameFileActions::SaveFile(const GameRecord& record, std::filesystem::path file) {
    const std::vector<GameFileKind> kinds = FileKindsOf(record.type);
    if (kinds.empty()) {
        return;
    }
    // Lower-cased for the comparison only, so "Game.PGN" matches the kind "pgn" and keeps its
    // spelling on disk. The cast to unsigned char matters because tolower is undefined for
    // negative values.
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto kind = std::find_if(kinds.begin(), kinds.end(), [&](GameFileKind k) {
        return extension == std::string(".") + ExtensionOf(k);
    });
    // An unknown extension is kept and the first kind's is added after it: if that is "pgn",
    // "game" becomes "game.pgn" and "game.txt" becomes "game.txt.pgn".
    if (kind == kinds.end()) {
        file += std::string(".") + ExtensionOf(kinds.front());
        kind = kinds.begin();
    }
    GameFileStore::Failure error;
    if (!GameFileStore::Write(file, WriteGameFile(record, *kind), error)) {
        platform::Log::Warning("Game file " + file.string() + " not written: " + error.Text());
        Hint(kNotSaved, {FailureText(error)});
        return;
    }
    platform::Log::Info("Game file written: " + file.string());
    Hint(kSaved, {Shown(file)});
}

// Separates two failures: a file that cannot be read gets its hint here, while text that is not a
// game is refused in Open.
void GameFileActions::OpenFile(const std::filesystem::path& file, GameType type) {
    GameFileStore::Failure error;
    const std::optional<std::string> text = GameFileStore::Read(file, error);
    if (!text) {
        platform::Log::Warning("Game file " + file.string() + " not read: " + error.Text());
        Hint(kUnreadable, {Shown(file), FailureText(error)});
        return;
    }
    std::string extension = file.extension().string();
    // path::extension includes the leading dot, which is removed before the reader gets it. The
    // emptiness test covers names without an extension.
    if (!extension.empty()) {
        extension.erase(0, 1);
    }
    const notation::GameFileRead<GameRecord> read = ReadGameFile(*text, type, extension);
    if (std::holds_alternative<GameRecord>(read)) {
        Hint(kImported, {Shown(file)});
    }
    Open(read, file.string());
}

void GameFileActions::Export(const GameRecord& record, platform::Scene* scene) {
    const std::vector<GameFileKind> kinds = FileKindsOf(record.type);
    if (kinds.empty()) {
        return;
    }
    const std::filesystem::path folder = GameFileStore::Folder();
    // The stem is checked against the extensions of all kinds, because the branch without a dialog
    // writes one file per kind under the same stem.
    const std::string stem =
        GameFileStore::FreeStem(folder, StemOf(record.type), ExtensionsOf(record.type));
    platform::FileDialogHost* dialog = scene != nullptr ? scene->GetFileDialogHost() : nullptr;
    if (dialog != nullptr) {
        // A second press while a dialog is waiting does nothing. The flag is shared with Import.
        if (*dialogOpen_) {
            return;
        }
        *dialogOpen_ = true;
        const std::filesystem::path suggested = folder / (stem + "." + ExtensionOf(kinds.front()));
        std::error_code ec;
        // A failure to create the folder is ignored, and the dialog opens all the same.
        std::filesystem::create_directories(folder, ec);
        const std::string title = ScreenNav::Text(435);
        const std::vector<platform::FileFilter> filters = FiltersOf(record.type);
        // The lambdas hold the flag by shared pointer and the record by copy, and call only static
        // methods. They never use this, so the screen owning these actions may be gone when the
        // answer arrives.
        std::shared_ptr<bool> open = dialogOpen_;
        Loom::RunAsync([dialog, title, suggested, filters, record, open] {
            std::optional<std::filesystem::path> file =
                dialog->PickSaveFile(title, suggested, filters);
            // Saving and hints go back to the main thread. The flag is cleared before the file is
            // looked at, so a cancelled dialog also frees the buttons.
            Loom::QueueOnMainThread([file, record, open] {
                *open = false;
                if (file) {
                    SaveFile(record, *file);
                }
            });
        });
        return;
    }
    // No dialog: every kind under one free name in the data folder.
    std::vector<std::string> written;
    for (const GameFileKind kind : kinds) {
        const std::filesystem::path file = folder / (stem + "." + ExtensionOf(kind));
        GameFileStore::Failure error;
        // The first failed write ends the export with the failure hint. Files written before it
        // stay on disk.
        if (!GameFileStore::Write(file, WriteGameFile(record, kind), error)) {
            platform::Log::Warning("Game file " + file.string() + " not written: " + error.Text());
            Hint(kNotSaved, {FailureText(error)});
            return;
        }
        platform::Log::Info("Game file written: " + file.string());
        written.push_back(Shown(file));
    }
    // Joins the names with commas, so two files appear as "games/a.x, games/a.y" in one hint.
    std::string names;
    for (const std::string& name : written) {
        names += (names.empty() ? "" : ", ") + name;
    }
    Hint(kSaved, {names});
}

// Follows the same dialog protocol as Export, with the chosen file going to OpenFile. Without a
// dialog the player has no choice of file: the newest one with a matching extension is taken.
void GameFileActions::Import(GameType type, platform::Scene* scene) {
    if (FileKindsOf(type).empty()) {
        return;
    }
    const std::filesystem::path folder = GameFileStore::Folder();
    platform::FileDialogHost* dialog = scene != nullptr ? scene->GetFileDialogHost() : nullptr;
    if (dialog != nullptr) {
        if (*dialogOpen_) {
            return;
        }
        *dialogOpen_ = true;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::string title = ScreenNav::Text(436);
        const std::vector<platform::FileFilter> filters = FiltersOf(type);
        std::shared_ptr<bool> open = dialogOpen_;
        Loom::RunAsync([dialog, title, folder, filters, type, open] {
            std::optional<std::filesystem::path> file =
                dialog->PickOpenFile(title, folder, filters);
            Loom::QueueOnMainThread([file, type, open] {
                *open = false;
                if (file) {
                    OpenFile(*file, type);
                }
            });
        });
        return;
    }
    const std::optional<std::filesystem::path> newest =
        GameFileStore::Newest(folder, ExtensionsOf(type));
    if (!newest) {
        Hint(kNothingToImport, {Shown(folder)});
        return;
    }
    OpenFile(*newest, type);
}

// Chinese chess copies the single position after ply moves; the other types copy the whole move
// list and ignore ply. The hint appears only if the clipboard accepted the text.
void GameFileActions::Copy(const GameRecord& record, std::size_t ply, platform::Scene* scene) {
    platform::ClipboardHost* clipboard = scene != nullptr ? scene->GetClipboardHost() : nullptr;
    if (clipboard == nullptr || record.type == GameType::Null) {
        return;
    }
    std::string text;
    if (record.type == GameType::CnChess) {
        text = XqPositionAt(record, ply).Fen();
    } else {
        text = WriteGameFile(record, GameFileKind::MoveList);
    }
    if (clipboard->SetText(text)) {
        Hint(kCopied, {});
    }
}

void GameFileActions::Paste(GameType type, platform::Scene* scene) {
    platform::ClipboardHost* clipboard = scene != nullptr ? scene->GetClipboardHost() : nullptr;
    if (clipboard == nullptr) {
        return;
    }
    const std::string text = clipboard->GetText();
    // Text made up only of blanks and line breaks counts as an empty clipboard, so it gets that
    // hint and not a refusal from the reader.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        Hint(kClipboardEmpty, {});
        return;
    }
    Open(ReadGameFile(text, type, ""), "from the clipboard");
}

}  // namespace qipan
