// HeadlessAppTest: a test fixture base that runs the whole application off
// screen (HeadlessApp on the built assets, a fresh data folder per test) in
// a chosen interface language, steps it on its driven clock and saves its
// frames as pictures for a person to look at. The process-wide singletons
// that outlive one application (scheduler, screen manager, hints) are
// emptied around every test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/frame/Scheduler.h"
#include "automation/HeadlessApp.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/sdl/PngImage.h"
#include "platform/system/DataFolder.h"
#include "platform/system/SystemLanguage.h"
#include "screens/HintManager.h"
#include "screens/UIManager.h"
#include "support/EngineLibraries.h"
#include "support/SceneShotTest.h"

namespace qipan::test {

class HeadlessAppTest : public SceneShotTest {
protected:
    // `editor`: the level editor opens in place of the start screen.
    // `keepData`: the data folder keeps what an earlier run of the test
    // left there (a restart of the app); otherwise it starts fresh.
    void StartApp(platform::SystemLanguage language, const std::string& dataName,
                  bool editor = false, bool keepData = false) {
        const std::filesystem::path build(QIPAN_TEST_BUILD_DIR);
        // One folder per test: ctest runs the tests of one fixture at once in
        // separate processes, which must not empty each other's data.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string testName = test != nullptr
                                   ? std::string(test->test_suite_name()) + "." + test->name()
                                   : std::string("outside-a-test");
        for (char& c : testName) {
            if (c == '/') {
                c = '_';
            }
        }
        const std::filesystem::path data = build / "headless-app-tests" / dataName / testName;
        if (!keepData) {
            std::filesystem::remove_all(data);
        }
        std::filesystem::create_directories(data);
        if (app != nullptr) {
            TearDown();
        }
        platform::DataFolder::SetOverride(data);
        Scheduler::Instance().Clear();
        UIManager::ReleaseInstance();
        HintManager::ReleaseInstance();
        AppOptions options;
        options.language = language;
        options.seed = 1;
        options.chooseGame = true;
        options.editor = editor;
        PreloadBuildEngines();
        app = std::make_unique<HeadlessApp>(build / "assets", options);
        Step(0.5);
    }
    void TearDown() override {
        // Screens first (they leave the message center), then the scene.
        UIManager::ReleaseInstance();
        HintManager::ReleaseInstance();
        app.reset();
        Scheduler::Instance().Clear();
        platform::DataFolder::SetOverride(std::nullopt);
    }

    void Step(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            app->StepFrame();
        }
    }
    // Taps the control at `path` (as a scenario's `tap`), then steps `seconds`.
    void Tap(const std::string& path, double seconds = 0.2) {
        ASSERT_TRUE(app->Driver().Tap(path)) << path;
        Step(seconds);
    }
    // The frame now, saved as screenshots/<relative>.
    platform::PngImage Shot(const std::filesystem::path& relative) {
        const std::filesystem::path file =
            std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "screenshots" / relative;
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(app->Driver().SaveScreenshot(file));
        auto image = platform::ReadPngFile(file);
        EXPECT_TRUE(image.has_value());
        return image.value_or(platform::PngImage{});
    }
    // The world rectangle of the object at `path` under the root of screen
    // `screen` (the root itself for an empty path); empty when there is none.
    static platform::Rect RectOf(const std::string& screen, const std::string& path = {}) {
        platform::Object* root = UIManager::Instance().GetView(screen);
        platform::Object* object = root == nullptr || path.empty() ? root : root->Find(path);
        const platform::RectTransform* rect =
            object != nullptr ? object->GetRectTransform() : nullptr;
        return rect != nullptr ? rect->WorldRect() : platform::Rect{};
    }

    std::unique_ptr<HeadlessApp> app;
};

}  // namespace qipan::test
