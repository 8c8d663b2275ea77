/*
 * Checks how DataFolder chooses the folder for the program's data and how it creates it. Resolve
 * takes the environment as a lookup function, so the parameterised cases can try each step of the
 * precedence without touching the real variables. The other tests go through the static override
 * and write under the temp folder. They clear the override right after Ensure, ahead of any
 * ASSERT, so that an early return cannot leave it set for later tests.
 */
#include "platform/system/DataFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <map>
#include <ostream>
#include <string>

namespace qipan::platform {
namespace {

// The map moves into the returned function, which can therefore outlive this call. A missing name
// gives nullopt, as an unset variable would.
EnvironmentLookup Table(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        if (auto it = values.find(name); it != values.end()) {
            return it->second;
        }
        return std::nullopt;
    };
}

struct FolderCase {
    std::map<std::string, std::string> env;
    std::optional<std::filesystem::path> override;
    const char* expected;
};

// GoogleTest finds this by argument type and uses it to describe the case in its output.
void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << "expect \"" << c.expected << '"';
}

class DataFolderResolveTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderResolveTest, FollowsThePrecedence) {
    EXPECT_EQ(DataFolder::Resolve(Table(GetParam().env), GetParam().override).string(),
              GetParam().expected);
}

const std::map<std::string, std::string> kAll{
    {"QIPAN_DATA_DIR", "/env/dir"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}};

// The override and QIPAN_DATA_DIR are used as they stand, while XDG_DATA_HOME has qipan added and
// HOME has .local/share/qipan added.
INSTANTIATE_TEST_SUITE_P(
    Precedence, DataFolderResolveTest,
    ::testing::Values(
        FolderCase{kAll, std::filesystem::path("/cli/dir"), "/cli/dir"},
        FolderCase{kAll, std::nullopt, "/env/dir"},
        FolderCase{{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, std::nullopt, "/xdg/qipan"},
        FolderCase{{{"HOME", "/home/u"}}, std::nullopt, "/home/u/.local/share/qipan"},
        // Empty values count as unset; a relative XDG_DATA_HOME is ignored.
        FolderCase{{{"QIPAN_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
                   std::filesystem::path(),
                   "/h/.local/share/qipan"},
        FolderCase{
            {{"XDG_DATA_HOME", "rel/dir"}, {"HOME", "/h"}}, std::nullopt, "/h/.local/share/qipan"},
        FolderCase{{}, std::nullopt, ""}));

TEST(DataFolder, EnsureCreatesTheOverrideFolder) {
    const auto base =
        std::filesystem::temp_directory_path() / ("qipan-datafolder-" + std::to_string(::getpid()));
    // Process ids are used again over time, so a folder left by an earlier run is removed first.
    std::filesystem::remove_all(base);
    // Two levels are missing, so Ensure has to create the parent as well.
    const auto folder = base / "nested" / "data";
    DataFolder::SetOverride(folder);
    EXPECT_EQ(DataFolder::Path(), folder);
    const auto made = DataFolder::Ensure();
    DataFolder::SetOverride(std::nullopt);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(*made, folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(DataFolder::Override().has_value());
    std::filesystem::remove_all(base);
}

TEST(DataFolder, EnsureRefusesAFolderBlockedByAFile) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("qipan-datafolder-file-" + std::to_string(::getpid()));
    { std::ofstream(file) << "x"; }
    // The parent of this folder is a plain file, so nothing can be created under it and Ensure has
    // to report that with an empty result.
    DataFolder::SetOverride(file / "data");
    const auto made = DataFolder::Ensure();
    DataFolder::SetOverride(std::nullopt);
    EXPECT_FALSE(made.has_value());
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace qipan::platform
