// A damaged installation stops the program: a screen, theme or board
// template, a sprite set or a configuration table that is garbage, cut short
// or missing ends it with exit status 1 and one line that names the file and
// what is wrong, whatever the options; with no font that shows Chinese text
// it stops too, and any installed face with Chinese characters serves when
// the wanted one is missing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ChildProgram.h"

namespace qipan {
namespace {

using ::testing::HasSubstr;

// The order matters: Name() uses the values as indexes into its array of words.
enum class Damage { Garbage, Truncated, Missing };

// One damaged file and the run that must report it. The path is relative to the assets folder, and
// configuration tables have no extension.
struct BrokenFile {
    const char* file;
    Damage damage;
    std::vector<std::string> options;
    // Expected in the one line besides the file's name.
    const char* what;
};

// Gives for example "UI/Theme.json missing". The options are not part of it, so a file and damage
// pair may appear once in the list below, or two tests would get the same name.
std::string Name(const BrokenFile& c) {
    static const char* damages[] = {"garbage", "truncated", "missing"};
    return std::string(c.file) + " " + damages[static_cast<int>(c.damage)];
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

class BrokenInstallTest : public ::testing::TestWithParam<BrokenFile> {};

// Each case damages one asset in a program home of its own, runs the real program as a child
// process and judges it by exit status and error output.
TEST_P(BrokenInstallTest, StopsWithOneLineNamingTheFile) {
    const BrokenFile& c = GetParam();
    test::ProgramHome home;
    ASSERT_TRUE(std::filesystem::exists(home.Program()));
    switch (c.damage) {
        case Damage::Garbage:
            home.ReplaceAsset(c.file, "garbage \x01\x02 not an asset");
            break;
        case Damage::Truncated: {
            const std::string bytes = home.BuiltAsset(c.file);
            // More than 16 bytes leaves at least 8 after halving, so the file is really cut short
            // and not empty.
            ASSERT_GT(bytes.size(), 16U);
            // Half of a JSON file lacks its closing brackets, so the parser fails where the text
            // ends and reports a line number, which is why these cases expect "line ".
            home.ReplaceAsset(c.file, bytes.substr(0, bytes.size() / 2));
            break;
        }
        case Damage::Missing:
            home.RemoveAsset(c.file);
            break;
    }
    // The frame limit lets the program end by itself, so damage that goes unnoticed shows up as a
    // wrong exit status and not as a run without end.
    std::vector<std::string> args{"--headless", "--frames", "5", "--data-dir",
                                  home.Data().string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    // SDL's dummy audio driver lets the test run on machines with no sound device.
    test::ChildProgram child(home.Program(), args, {{"SDL_AUDIODRIVER", "dummy"}});
    const test::ChildResult result = child.Wait(120);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    // The file is named by its path in the assets folder or, for a table,
    // by its resource name.
    const std::string file =
        c.damage == Damage::Missing || std::string(c.file).starts_with("Config")
            ? std::filesystem::path(c.file).replace_extension().string()
            : (home.Assets() / c.file).string();
    // For UI/Theme.json the expected text is the full path when the file is garbage, but
    // "UI/Theme" when it is missing. Config/RuleData_2 has no extension to drop and stays as it
    // is.
    EXPECT_THAT(result.err, HasSubstr(file)) << result.err;
    EXPECT_THAT(result.err, HasSubstr(c.what)) << result.err;
    // Exactly one, so a failure that is reported again on its way up through the callers fails the
    // test.
    EXPECT_EQ(Count(result.err, "Cannot load"), 1U) << result.err;
}

const std::vector<std::string> kChooseGame{"--choose-game"};

INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, BrokenInstallTest,
    ::testing::Values(
        BrokenFile{"Prefabs/UI/StartUI.json", Damage::Garbage, {}, "syntax error"},
        BrokenFile{"Prefabs/UI/StartUI.json", Damage::Truncated, {}, "line "},
        BrokenFile{"Prefabs/UI/StartUI.json", Damage::Missing, kChooseGame, "missing"},
        BrokenFile{"UI/Theme.json", Damage::Garbage, {}, "syntax error"},
        BrokenFile{"UI/Theme.json", Damage::Truncated, kChooseGame, "line "},
        BrokenFile{"UI/Theme.json", Damage::Missing, {}, "no theme"},
        BrokenFile{"Prefabs/UI/CCMenuUI.json", Damage::Truncated, {}, "line "},
        BrokenFile{"Prefabs/Board/Board.json", Damage::Garbage, {}, "syntax error"},
        BrokenFile{"Prefabs/Board/Board.json", Damage::Missing, kChooseGame, "missing"},
        BrokenFile{"Prefabs/Board/CnChessPieces.json", Damage::Truncated, {}, "line "},
        BrokenFile{"Atlas/Common.json", Damage::Garbage, kChooseGame, "syntax error"},
        BrokenFile{"Atlas/cnChess.json", Damage::Truncated, {}, "line "},
        BrokenFile{"Atlas/cnChess.json", Damage::Missing, {}, "missing"},
        BrokenFile{"Config/BigLevelData_2", Damage::Truncated, kChooseGame,
                   "Config/BigLevelData_2"},
        BrokenFile{"Config/RuleData_2", Damage::Garbage, kChooseGame, "Config/RuleData_2"},
        BrokenFile{"Config/SmallLevelData_2", Damage::Missing, kChooseGame, "is missing"},
        BrokenFile{"Config/SmallLevelData_1", Damage::Truncated, {}, "Config/SmallLevelData_1"}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so
        // "UI/Theme.json garbage" becomes "UI_Theme_json_garbage".
        std::string name = Name(info.param);
        for (char& ch : name) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

// A screen opened later in the game stops it the same way when its template
// is broken: the script's line that opened it fails and the program exits 1.
TEST(BrokenInstall, AScreenOpenedDuringPlayStopsTheGame) {
    test::ProgramHome home;
    // The text stops where the value of "name" should begin, so parsing fails. The other assets
    // stay whole, which lets the program start and reach the menu.
    home.ReplaceAsset("Prefabs/UI/GameUI.json", "{ \"name\": ");
    const std::filesystem::path script = home.WriteFile("open.scn",
                                                        "tap CCMenuUI/Grid/Double\n"
                                                        "expect-showing GameUI\n");
    test::ChildProgram child(
        home.Program(),
        {"--headless", "--script", script.string(), "--data-dir", home.Data().string()},
        {{"SDL_AUDIODRIVER", "dummy"}});
    const test::ChildResult result = child.Wait(120);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    // The message builds up from the outside in: script name and line, the command, then the load
    // failure with the screen's resource name and the full path of its template.
    EXPECT_THAT(result.err, HasSubstr("open.scn:1: tap CCMenuUI/Grid/Double: the game stopped: "
                                      "Cannot load Prefabs/UI/GameUI: template " +
                                      (home.Assets() / "Prefabs/UI/GameUI.json").string()))
        << result.err;
}

// A fontconfig set-up of only the given font files, for one run.
std::string FontConfig(const test::ProgramHome& home, const std::vector<std::string>& files) {
    const std::filesystem::path fonts = home.Root() / "fonts";
    std::filesystem::create_directories(fonts);
    for (const std::string& file : files) {
        // create_symlink throws if the link already exists, so this can run once per home and the
        // given fonts need different file names.
        std::filesystem::create_symlink(file, fonts / std::filesystem::path(file).filename());
    }
    // The cache folder also lies inside the home, which keeps the run apart from the font caches
    // of the machine.
    return home
        .WriteFile("fonts.conf",
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                   "\"fonts.dtd\">\n<fontconfig><dir>" +
                       fonts.string() + "</dir><cachedir>" + (home.Root() / "font-cache").string() +
                       "</cachedir></fontconfig>\n")
        .string();
}

// FONTCONFIG_FILE replaces the system's font set-up, so the program finds just the linked fonts.
// The screenshot goes to shot.png in the home's root, where callers check whether the run got as
// far as drawing.
test::ChildResult RunWithFonts(const test::ProgramHome& home,
                               const std::vector<std::string>& files) {
    test::ChildProgram child(
        home.Program(),
        {"--headless", "--frames", "3", "--data-dir", home.Data().string(), "--screenshot",
         (home.Root() / "shot.png").string()},
        {{"SDL_AUDIODRIVER", "dummy"}, {"FONTCONFIG_FILE", FontConfig(home, files)}});
    return child.Wait(120);
}

// These are the places where Linux packages install the fonts; the tests skip themselves where a
// file they need is absent.
constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kOtherChineseFont =
    "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKaiMono-Regular.ttf";

// DejaVu Sans has no Chinese characters, so a font is found but cannot serve.
TEST(BrokenInstall, WithNoFontForChineseTextTheProgramStops) {
    if (!std::filesystem::exists(kLatinFont)) {
        GTEST_SKIP() << "needs " << kLatinFont;
    }
    test::ProgramHome home;
    const test::ChildResult result = RunWithFonts(home, {kLatinFont});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_THAT(result.err, HasSubstr("No font for Chinese text")) << result.err;
    // No picture may exist, since the program has to stop before it draws text it cannot show.
    EXPECT_FALSE(std::filesystem::exists(home.Root() / "shot.png"));
}

// The Latin font is offered as well, so the program has to choose by the characters a face holds
// and cannot simply take whatever is installed.
TEST(BrokenInstall, AnyFontWithChineseCharactersStandsInForTheMissingOne) {
    if (!std::filesystem::exists(kLatinFont) || !std::filesystem::exists(kOtherChineseFont)) {
        GTEST_SKIP() << "needs " << kLatinFont << " and " << kOtherChineseFont;
    }
    test::ProgramHome home;
    const test::ChildResult result = RunWithFonts(home, {kLatinFont, kOtherChineseFont});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.err, HasSubstr("is not installed; using \"LXGW WenKai Mono\""))
        << result.err;
    EXPECT_TRUE(std::filesystem::exists(home.Root() / "shot.png"));
}

}  // namespace
}  // namespace qipan
