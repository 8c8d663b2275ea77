/*
 * Runs ResourceManager on a StoreAssetSource that reads real files from a scratch folder, covering
 * the path from a typed loader down to the disk. The fixture writes a small set of assets, creates
 * the source on that folder and gives it to the manager. The tests then check the values parsed
 * from the files, that a repeated load reads no file again, and that absent assets are reported as
 * missing.
 */
#include "media/StoreAssetSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../platform/assets/AssetFiles.h"
#include "app/Main.h"
#include "media/ResourceManager.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"
#include "support/LogCapture.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;

// The resource manager over a real assets folder.
class StoreAssetSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("Config/Table.bytes", "abc");
        // The picture is 64 x 32 and holds two sprites of 32 x 32 side by side, so \"b\" starts at
        // x = 32. The header alone is enough, as no test here needs pixels.
        folder.Write("Atlas/Common.png", platform::testing::PngHeader(64, 32));
        folder.Write("Atlas/Common.json", R"({"sprites": [
            {"name": "a", "file": "Common.png", "rect": [0, 0, 32, 32]},
            {"name": "b", "file": "Common.png", "rect": [32, 0, 32, 32]}]})");
        folder.Write("Image/bg.png", platform::testing::PngHeader(720, 1280));
        folder.Write("Prefabs/UI/StartUI.json",
                     R"({"name": "StartUI", "children": [{"name": "Root"}]})");
        scene.CreateObject("Main")->AddComponent<Main>()->SetEnabled(false);
        manager = ResourceManager::Instance();
        ASSERT_NE(manager, nullptr);
        source = std::make_shared<StoreAssetSource>(folder.Root());
        manager->SetAssetSource(source);
    }

    // Declared first and so destroyed last: the files stay in place until the source and the scene
    // are gone.
    platform::testing::AssetFolder folder;
    platform::DrivenClock clock;
    platform::Scene scene{clock};
    ResourceManager* manager = nullptr;
    std::shared_ptr<StoreAssetSource> source;
};

TEST_F(StoreAssetSourceTest, LoadsFromTheFolderAndReadsEachFileOnce) {
    auto bytes = manager->LoadBytes("Table");
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->size(), 3U);
    auto sprite = manager->LoadSprite("bg");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect.width, 720);
    // Taken after both first loads, so any further read by the repeated loads would change the
    // number. The pointer comparisons show that the very same assets come back.
    const std::size_t reads = source->Store().FileReads();
    EXPECT_EQ(manager->LoadBytes("Table"), bytes);
    EXPECT_EQ(manager->LoadSprite("bg"), sprite);
    EXPECT_EQ(source->Store().FileReads(), reads);
}

TEST_F(StoreAssetSourceTest, TemplateAndSpriteSetComeFromTheirFolders) {
    auto ui = manager->LoadUI("StartUI");
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(ui->Find("Root"), nullptr);
    manager->PreloadAtlas("Common");
    auto b = manager->LoadSpriteForAtlas("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rect.x, 32);
}

TEST_F(StoreAssetSourceTest, MissingAssetsAndTheAnimationKindReadAsMissing) {
    test::LogCapture log;
    EXPECT_EQ(manager->LoadAudioClip("GameBgm"), nullptr);
    // The animation kind reads as missing like the absent sound, and each typed loader logs its
    // miss twice, which makes the four lines below.
    EXPECT_EQ(manager->LoadAnimationClip("Anim"), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("Sound/GameBgm asset == null pls check the path",
                                          "Sound/GameBgm asset == null pls check the path",
                                          "Animator/Anim asset == null pls check the path",
                                          "Animator/Anim asset == null pls check the path"));
}

}  // namespace
}  // namespace qipan
