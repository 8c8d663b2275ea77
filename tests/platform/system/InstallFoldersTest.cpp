/*
 * Checks where the program looks for its assets and engine libraries, worked out from the path of
 * its executable. The asset cases each build a temporary folder tree, pass in a made-up
 * environment and program path, and compare the folder found with the expected one. The engine and
 * program tests work on paths alone and need no such tree.
 */
#include "platform/system/InstallFolders.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <map>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace qipan::platform {
namespace {

namespace fs = std::filesystem;

// A scratch prefix holding the folders a case names, removed afterwards.
class ScratchPrefix {
public:
    explicit ScratchPrefix(const std::vector<std::string>& folders) {
        std::string pattern = (fs::temp_directory_path() / "qipan-prefix-XXXXXX").string();
        // mkdtemp replaces the X characters inside the buffer with a unique suffix, so the pattern
        // holds the real folder name only after the call succeeds.
        if (::mkdtemp(pattern.data()) != nullptr) {
            root_ = pattern;
        }
        for (const auto& folder : folders) {
            fs::create_directories(root_ / folder);
        }
    }
    ~ScratchPrefix() {
        std::error_code ignored;
        // The overload taking an error code reports a failed removal there instead of throwing,
        // which a destructor must not do.
        fs::remove_all(root_, ignored);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    ScratchPrefix(const ScratchPrefix&) = delete;
    ScratchPrefix& operator=(const ScratchPrefix&) = delete;
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

EnvironmentLookup Table(std::map<std::string, std::string> values) {
    // The lambda owns the map, so the lookup stays valid after Table returns. A name not in the
    // map reads as unset, which keeps the real environment out of the tests.
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        if (auto it = values.find(name); it != values.end()) {
            return it->second;
        }
        return std::nullopt;
    };
}

struct AssetsCase {
    const char* name;
    std::vector<std::string> folders;  // made under the prefix
    std::map<std::string, std::string> env;
    const char* expected;  // under the prefix, or absolute
};

// GoogleTest finds this by argument type and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const AssetsCase& c, std::ostream* os) {
    *os << c.name;
}

class InstallAssetsTest : public ::testing::TestWithParam<AssetsCase> {};

TEST_P(InstallAssetsTest, FindsTheFolderTheProgramShipsWith) {
    const AssetsCase& c = GetParam();
    const ScratchPrefix prefix(c.folders);
    // The executable is never created; its path alone gives the starting point, and the assets
    // folder is sought beside bin.
    const fs::path found = InstallFolders::Assets(Table(c.env), prefix.Root() / "bin" / "qipan");
    const fs::path expected(c.expected);
    EXPECT_EQ(found, expected.is_absolute() ? expected : prefix.Root() / expected);
}

// The build tree folder is also the answer when neither folder exists. An absolute override is
// returned without the test creating it, while a relative one is passed over and the normal search
// goes on. The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Layouts, InstallAssetsTest,
    ::testing::Values(
        AssetsCase{"BuildTree", {"bin", "assets"}, {}, "assets"},
        AssetsCase{"Installed", {"bin", "share/qipan/assets"}, {}, "share/qipan/assets"},
        AssetsCase{
            "BuildTreeWinsOverInstalled", {"bin", "assets", "share/qipan/assets"}, {}, "assets"},
        AssetsCase{"NeitherNamesTheBuildTreeFolder", {"bin"}, {}, "assets"},
        AssetsCase{"AbsoluteOverride",
                   {"bin", "assets"},
                   {{"QIPAN_ASSETS_DIR", "/opt/qipan-assets"}},
                   "/opt/qipan-assets"},
        AssetsCase{"RelativeOverrideIgnored",
                   {"bin", "share/qipan/assets"},
                   {{"QIPAN_ASSETS_DIR", "elsewhere"}},
                   "share/qipan/assets"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InstallFolders, SearchesTheBuildTreeThenThePrivateLibraryFolderThenTheProgramsOwn) {
    const std::vector<fs::path> expected{"/usr/lib", "/usr/lib/qipan", "/usr/bin"};
    EXPECT_EQ(InstallFolders::Engines("/usr/bin/qipan"), expected);
    EXPECT_TRUE(InstallFolders::Engines("").empty());
}

TEST(InstallFolders, ProgramIsThisTestProgram) {
    EXPECT_EQ(InstallFolders::Program().filename(), "platform_system_tests");
}

}  // namespace
}  // namespace qipan::platform
