// SceneShotTest: a test fixture base for pictures of a scene rendered off
// screen through the SDL software renderer (no display needed). The suite
// starts SDL once; each shot is also written to the build folder
// (screenshots/) for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Vector2.h"
#include "platform/sdl/PngImage.h"
#include "platform/sdl/SceneScreenshot.h"
#include "platform/sdl/SdlRuntime.h"

namespace qipan::test {

class SceneShotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        Runtime() = platform::SdlRuntime::Start(platform::SdlFeatures{false, false}, error);
        ASSERT_NE(Runtime(), nullptr) << error;
    }
    static void TearDownTestSuite() { Runtime().reset(); }
    static std::unique_ptr<platform::SdlRuntime>& Runtime() {
        static std::unique_ptr<platform::SdlRuntime> runtime;
        return runtime;
    }

    // The frame of `scene` as a picture, saved under screenshots/`name`.
    static platform::PngImage SaveShot(platform::Scene& scene, const std::string& name) {
        platform::SceneScreenshot shot({0.93F, 0.89F, 0.80F, 1.0F});
        const std::vector<std::uint8_t> png = shot.RenderPng(scene);
        const std::filesystem::path folder =
            std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        auto image = platform::DecodePng(png);
        EXPECT_TRUE(image.has_value());
        return image.value_or(platform::PngImage{});
    }
    // The pixel at a canvas point (y up) of a design-size picture.
    static platform::Rgba At(const platform::PngImage& image, platform::Vector2 canvas) {
        return image.At(static_cast<int>(canvas.x), image.height - 1 - static_cast<int>(canvas.y));
    }
    static int Brightness(platform::Rgba p) { return (p.r + p.g + p.b) / 3; }
};

}  // namespace qipan::test
