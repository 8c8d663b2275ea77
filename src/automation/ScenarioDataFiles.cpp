// The scenario commands on files of the data folder:
//   write-data FILE TEXT     writes TEXT (quotes removed, \n a line break)
//   expect-data FILE TEXT    FILE exists and holds TEXT somewhere
//   expect-no-data FILE      FILE does not exist
// FILE is a relative path inside the data folder; ".." and absolute paths
// are refused, so a script never reaches outside its own folder.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "automation/ScenarioRunner.h"
#include "automation/ScenarioScript.h"
#include "platform/system/DataFolder.h"

namespace qipan {

namespace {

std::optional<std::filesystem::path> DataFile(const std::string& name) {
    const std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute()) {
        return std::nullopt;
    }
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return platform::DataFolder::Path() / relative;
}

}  // namespace

std::optional<std::string> ScenarioRunner::WriteData(const ScenarioCommand& command) {
    const std::optional<std::filesystem::path> path =
        command.words.empty() ? std::nullopt : DataFile(command.words[0]);
    if (!path) {
        return "expected a file inside the data folder and a text";
    }
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    out << ScenarioScript::Unescaped(ScenarioScript::Unquote(command.restText));
    if (!out) {
        return "cannot write " + path->string();
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::ExpectData(const ScenarioCommand& command,
                                                      bool present) {
    const std::optional<std::filesystem::path> path =
        command.words.empty() ? std::nullopt : DataFile(command.words[0]);
    if (!path || (!present && command.words.size() != 1)) {
        return "expected a file inside the data folder";
    }
    std::error_code ec;
    const bool exists = std::filesystem::is_regular_file(*path, ec);
    if (!present) {
        return exists ? std::optional<std::string>("the file exists") : std::nullopt;
    }
    if (!exists) {
        return "no such file";
    }
    std::ifstream in(*path, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    const std::string wanted = ScenarioScript::Unescaped(ScenarioScript::Unquote(command.restText));
    if (content.find(wanted) == std::string::npos) {
        return "the file holds " + content;
    }
    return std::nullopt;
}

}  // namespace qipan
