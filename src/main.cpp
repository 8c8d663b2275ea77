// The qipan program: opens the portrait game window, or with --headless runs
// a number of frames on a driven clock without any window.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "platform/input/PointerInput.h"
#include "platform/log/Logger.h"
#include "platform/sdl/DisplayCheck.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/OffscreenFrame.h"
#include "platform/sdl/SdlFrameLoop.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Environment.h"
#include "platform/system/ProductInfo.h"

namespace {

using namespace qipan::platform;

struct Options {
    std::string dataDir;
    bool headless = false;
    std::optional<std::uint64_t> frames;
    std::string screenshot;
};

// What the window shows until the screens exist: a plain background with the
// product name and version.
void DrawTitle(DrawList& list) {
    list.background = {0.93F, 0.89F, 0.80F, 1.0F};
    DrawItem name;
    name.kind = DrawKind::Text;
    name.x = 0.0F;
    name.y = 680.0F;
    name.w = 720.0F;
    name.h = 160.0F;
    name.color = {0.20F, 0.14F, 0.10F, 1.0F};
    name.text.text = std::string(ProductName());
    name.text.family = "LXGW WenKai";
    name.text.size = 112;
    name.text.alignH = TextAlignH::Center;
    name.text.alignV = TextAlignV::Middle;
    list.items.push_back(name);
    DrawItem version = name;
    version.y = 600.0F;
    version.h = 80.0F;
    version.text.text = "Version " + std::string(ProductVersion());
    version.text.size = 40;
    list.items.push_back(version);
}

bool WriteScreenshot(const std::string& file, const DrawList& list) {
    OffscreenFrame frame;
    if (!frame.Valid()) {
        return false;
    }
    frame.Render(list);
    return frame.SavePng(file);
}

int RunHeadless(const Options& options) {
    std::string error;
    // No video: the off-screen renderer needs no display.
    const auto runtime = SdlRuntime::Start(SdlFeatures{false, false}, error);
    if (!runtime) {
        std::cerr << "qipan: cannot start SDL: " << error << '\n';
        return 1;
    }
    const std::uint64_t frames = options.frames.value_or(1);
    DrawList list;
    for (std::uint64_t i = 0; i < frames; ++i) {
        list = DrawList{};
        DrawTitle(list);
    }
    if (!options.screenshot.empty() && !WriteScreenshot(options.screenshot, list)) {
        return 1;
    }
    return 0;
}

int RunWindowed(const Options& options) {
    if (!EnvironmentOffersDisplay(ProcessEnvironment())) {
        std::cerr << NoDisplayMessage << '\n';
        return 1;
    }
    std::string error;
    const auto runtime = SdlRuntime::Start(SdlFeatures{true, true}, error);
    if (!runtime) {
        std::cerr << NoDisplayMessage << '\n';
        return 1;
    }
    if (!runtime->AudioError().empty()) {
        Log::Warning("No sound: " + runtime->AudioError());
    }
    const auto window = SdlWindow::Open(std::string(ProductName()), error);
    if (!window) {
        std::cerr << "qipan: cannot open a window: " << error << '\n';
        return 1;
    }
    PointerInput pointers;
    SdlFrameLoop loop(*window, pointers);
    DrawList last;
    FrameHooks hooks;
    hooks.step = [&](double) { pointers.Dispatch(); };
    hooks.draw = [&](DrawList& list) {
        DrawTitle(list);
        last = list;
    };
    loop.Run(hooks, options.frames);
    if (!options.screenshot.empty() && !WriteScreenshot(options.screenshot, last)) {
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{std::string(ProductName()) + ": Chinese chess and Gomoku"};
    Options options;
    bool showVersion = false;
    app.add_option("--data-dir", options.dataDir,
                   "Folder for preferences and logs (default $XDG_DATA_HOME/qipan)");
    app.add_flag("--headless", options.headless, "Run without a window on a driven clock");
    app.add_option("--frames", options.frames,
                   "Frames to run, then exit (headless default: 1; windowed: until closed)")
        ->check(CLI::PositiveNumber);
    app.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame to FILE")
        ->type_name("FILE");
    app.add_flag("--version", showVersion, "Print the product name and version");
    CLI11_PARSE(app, argc, argv);

    if (showVersion) {
        std::cout << ProductName() << ' ' << ProductVersion() << '\n';
        return 0;
    }
    if (!options.dataDir.empty()) {
        DataFolder::SetOverride(std::filesystem::path(options.dataDir));
    }
    return options.headless ? RunHeadless(options) : RunWindowed(options);
}
