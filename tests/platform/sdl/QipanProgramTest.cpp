/*
 * Runs the built qipan program as a child process and judges it from outside, by its exit code,
 * its printed text and the PNG it saves. The tests remove the display variables first, so that the
 * results do not depend on the desktop they run on. Temporary paths go to the program as arguments
 * and are removed at the end of the test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "ProgramRunner.h"
#include "platform/sdl/PngImage.h"

namespace qipan::platform {
namespace {

using testing::QipanProgram;
using testing::RunProgram;

// SDL_VIDEODRIVER is among them because it could choose a driver that needs no display, and the
// no-display case would then not arise.
const std::vector<std::string> kDisplayVariables{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};

// The process id keeps test processes running at the same time apart. Nothing is created here; the
// path is only composed.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("qipan_program_test_" + std::to_string(getpid()) + "_" + name);
}

TEST(QipanProgram, WithoutADisplaySaysSoInOneLineAndExitsWithOne) {
    const auto result = RunProgram(QipanProgram(), {}, kDisplayVariables, {});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "qipan: no display found; run it under a virtual display: xvfb-run -a make run\n");
    EXPECT_EQ(result.out, "");
}

TEST(QipanProgram, PrintsItsVersion) {
    // The display variables are gone here too, so the version must print without a display.
    const auto result = RunProgram(QipanProgram(), {"--version"}, kDisplayVariables, {});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Qipan 0.1.0\n");
}

TEST(QipanProgram, HeadlessRunWritesAScreenshotOfTheLastFrame) {
    const std::filesystem::path shot = TempFile("shot.png");
    const std::filesystem::path data = TempFile("data");
    const auto result = RunProgram(
        QipanProgram(),
        {"--headless", "--frames", "3", "--screenshot", shot.string(), "--data-dir", data.string()},
        kDisplayVariables, {{"SDL_AUDIODRIVER", "dummy"}});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::optional<PngImage> image = ReadPngFile(shot);
    ASSERT_TRUE(image) << "no PNG at " << shot;
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, 1280);
    // Not a blank frame: the first screen's controls differ from the background.
    const Rgba background = image->At(5, 5);
    // The corner pixel stands for the background. The limit of 1000 is about a tenth of a percent
    // of the 921600 pixels, enough to rule out a few stray ones.
    const auto differing = std::count_if(image->pixels.begin(), image->pixels.end(),
                                         [&](const Rgba& p) { return !(p == background); });
    EXPECT_GT(differing, 1000);
    std::filesystem::remove(shot);
    std::filesystem::remove_all(data);
}

TEST(QipanProgram, ScreenshotIntoAMissingFolderFails) {
    const std::filesystem::path data = TempFile("missing-folder-data");
    const auto result =
        RunProgram(QipanProgram(),
                   {"--headless", "--screenshot", "/nonexistent-folder/qipan/shot.png",
                    "--data-dir", data.string()},
                   kDisplayVariables, {});
    EXPECT_EQ(result.exitCode, 1);
    // The message has to name the path that could not be written.
    EXPECT_NE(result.err.find("/nonexistent-folder/qipan/shot.png"), std::string::npos)
        << result.err;
    std::filesystem::remove_all(data);
}

TEST(QipanProgram, OpensAPortraitWindowFittedToTheDisplayUnderXvfb) {
    // xvfb-run starts a virtual X server and sets DISPLAY for the command it runs, which replaces
    // the variable removed below.
    const std::filesystem::path xvfbRun = "/usr/bin/xvfb-run";
    ASSERT_TRUE(std::filesystem::exists(xvfbRun)) << "the set-up installs xvfb";
    const std::filesystem::path shot = TempFile("window.png");
    const std::filesystem::path data = TempFile("window-data");
    // A landscape 1600 x 900 display: the window takes the usable height.
    // The X, GL and bus libraries behind a real window keep allocations past
    // exit, some in drivers already unloaded, so leak checks are off here.
    const auto result = RunProgram(
        xvfbRun,
        {"-a", "-s", "-screen 0 1600x900x24", QipanProgram().string(), "--frames", "5",
         "--screenshot", shot.string(), "--data-dir", data.string()},
        kDisplayVariables, {{"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", "detect_leaks=0"}}, 60);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::optional<PngImage> image = ReadPngFile(shot);
    ASSERT_TRUE(image) << result.err;
    // The window must be smaller than the 900 pixel screen yet use most of its height.
    EXPECT_LT(image->height, 900);
    EXPECT_GT(image->height, 700);
    // The ratio is 0.5625; a window 800 high would be 450 wide. The margin allows for rounding to
    // whole pixels.
    EXPECT_NEAR(static_cast<double>(image->width) / image->height, 720.0 / 1280.0, 0.01);
    // The first screen's light background fills the window: no dark bars in
    // either corner.
    EXPECT_GT(image->At(0, 0).r, 200);
    EXPECT_GT(image->At(image->width - 1, image->height - 1).r, 200);
    std::filesystem::remove(shot);
    std::filesystem::remove_all(data);
}

TEST(QipanProgram, RejectsABadFrameCount) {
    const auto result =
        RunProgram(QipanProgram(), {"--headless", "--frames", "zero"}, kDisplayVariables, {});
    // Only failure and the name of the option are required, not a particular code or wording.
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find("--frames"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace qipan::platform
