// The file dialog's command: arguments as a vector (no shell), the answer
// read from zenity's output; and the child process that runs it.
#include <gtest/gtest.h>

#include <map>

#include "platform/system/ChildProcess.h"
#include "platform/system/ZenityFileDialog.h"

namespace qipan::platform {
namespace {

TEST(ZenityFileDialog, ArgumentsNameTheFileAndFiltersAndNothingElse) {
    // A name with shell characters stays one argument.
    const std::vector<std::string> save =
        ZenityFileDialog::SaveArguments("Export", "/data/games/a b;$(x).pgn", {{"PGN", {"*.pgn"}}});
    // The space, semicolon and dollar sign come through unescaped, since each element reaches the
    // program as one argument. Saving also asks zenity to confirm before an existing file is
    // overwritten.
    EXPECT_EQ(save, (std::vector<std::string>{
                        "--file-selection", "--save", "--confirm-overwrite", "--title=Export",
                        "--filename=/data/games/a b;$(x).pgn", "--file-filter=PGN | *.pgn"}));
    const std::vector<std::string> open = ZenityFileDialog::OpenArguments(
        "Import", "/data/games", {{"PSQ", {"*.psq"}}, {"Move list", {"*.txt"}}});
    // The folder gains a trailing slash, which makes zenity open inside it rather than treat its
    // last part as a file name. Each filter becomes an argument of its own, in the order given.
    EXPECT_EQ(open, (std::vector<std::string>{
                        "--file-selection", "--title=Import", "--filename=/data/games/",
                        "--file-filter=PSQ | *.psq", "--file-filter=Move list | *.txt"}));
}

TEST(ZenityFileDialog, OnlyAnAbsolutePathAfterSuccessIsAnAnswer) {
    EXPECT_EQ(ZenityFileDialog::Answer(0, "/home/p/x.pgn\n"),
              std::filesystem::path("/home/p/x.pgn"));
    EXPECT_FALSE(ZenityFileDialog::Answer(1, ""));  // cancelled
    EXPECT_FALSE(ZenityFileDialog::Answer(0, "\n"));
    EXPECT_FALSE(ZenityFileDialog::Answer(0, "relative.pgn\n"));
    // The path is absolute, so the exit code alone rules it out. ChildProcess::Run reports -1 for
    // a program that cannot be started.
    EXPECT_FALSE(ZenityFileDialog::Answer(-1, "/x"));
}

TEST(ZenityFileDialog, NoDialogWithoutADisplayOrWithoutZenity) {
    std::map<std::string, std::string> values{{"PATH", "/nonexistent"}, {"DISPLAY", ":0"}};
    // The map is captured by reference, so the changes made below are seen through this same
    // lookup.
    const EnvironmentLookup environment =
        [&](const std::string& name) -> std::optional<std::string> {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    EXPECT_EQ(ZenityFileDialog::Find(environment), nullptr);
    values.erase("DISPLAY");
    // The search path is now a usual one, so the missing display must be enough to refuse the
    // dialog even where zenity is installed.
    values["PATH"] = "/usr/bin:/bin";
    EXPECT_EQ(ZenityFileDialog::Find(environment), nullptr);
}

TEST(ChildProcess, RunsAProgramWithItsArgumentsAndCollectsItsOutput) {
    const std::optional<std::filesystem::path> printf =
        ChildProcess::FindOnPath("printf", "relative:/usr/bin:/bin");
    ASSERT_TRUE(printf.has_value());
    // With a shell in between, the last argument would be expanded to "no". Getting it back letter
    // for letter shows that the arguments go straight to the program.
    const ChildResult result = ChildProcess::Run(*printf, {"%s|%s", "a b", "$(echo no)"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "a b|$(echo no)");
    const std::optional<std::filesystem::path> falseProgram =
        ChildProcess::FindOnPath("false", "/usr/bin:/bin");
    ASSERT_TRUE(falseProgram.has_value());
    // A program that ran and failed keeps its own exit code, which stays distinct from the -1 of
    // one that never started.
    EXPECT_EQ(ChildProcess::Run(*falseProgram, {}).exitCode, 1);
    EXPECT_EQ(ChildProcess::Run("/nonexistent/program", {}).exitCode, -1);
}

}  // namespace
}  // namespace qipan::platform
