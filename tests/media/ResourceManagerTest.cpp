/*
 * Checks how assets are loaded, cached and searched, using a fake source that counts the loads
 * asked of each path. Direct and typed loads go through a cache keyed by the full path, while
 * preloaded atlases form an ordered list that sprite lookups walk. Asynchronous loads run as Loom
 * jobs and hand over their result in a later scene update, so those tests wait for the jobs first
 * and then run a frame.
 */
#include "media/ResourceManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/frame/Loom.h"
#include "media/PreloadedResManager.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"
#include "support/FakeAssetSource.h"
#include "support/LogCapture.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;

class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.CreateObject("Main")->AddComponent<Main>()->SetEnabled(false);
        manager = ResourceManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->SetAssetSource(source);
    }
    // A job may still be running when a test body ends; waiting here lets it finish before the
    // fixture's members are destroyed.
    void TearDown() override { Loom::WaitForJobs(); }

    // Runs one scene update without moving time on, which is enough for finished jobs to deliver
    // their results.
    void Frame() {
        clock.Step(0.0);
        scene.Update();
    }

    // The scene holds on to the clock, so the clock is declared first and destroyed after it.
    platform::DrivenClock clock;
    platform::Scene scene{clock};
    std::shared_ptr<test::FakeAssetSource> source = std::make_shared<test::FakeAssetSource>();
    ResourceManager* manager = nullptr;
};

TEST_F(ResourceManagerTest, LoadSpriteTwiceLoadsThePackagedAssetOnce) {
    source->AddSprite("Image/board", "board");
    auto first = manager->LoadSprite("board");
    auto second = manager->LoadSprite("board");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(source->Loads("Image/board"), 1);
    EXPECT_TRUE(manager->IsCached("Image/board"));
}

// The source is left empty on purpose: it counts a load even when it has nothing to give, so the
// path each loader asked for can be checked without building an asset of each kind. The loaders'
// results are therefore ignored.
TEST_F(ResourceManagerTest, TypedLoadersPutTheirPrefixBeforeTheName) {
    struct Case {
        std::function<bool(ResourceManager&)> load;
        std::string path;
    };
    const std::vector<Case> cases = {
        {[](ResourceManager& m) { return m.LoadUI("GameUI") != nullptr; }, "Prefabs/UI/GameUI"},
        {[](ResourceManager& m) { return m.LoadSprite("s") != nullptr; }, "Image/s"},
        {[](ResourceManager& m) { return m.LoadBytes("Table") != nullptr; }, "Config/Table"},
        {[](ResourceManager& m) { return m.LoadEffectObj("Fx") != nullptr; }, "Effect/Fx"},
        {[](ResourceManager& m) { return m.LoadAudioClip("GameBgm") != nullptr; }, "Sound/GameBgm"},
        {[](ResourceManager& m) { return m.LoadFont("mljxx") != nullptr; }, "Font/mljxx"},
        {[](ResourceManager& m) { return m.LoadAnimationClip("Anim") != nullptr; },
         "Animator/Anim"},
        {[](ResourceManager& m) { return m.LoadTexture("Bg") != nullptr; }, "Texture/Bg"},
        {[](ResourceManager& m) { return m.LoadAtlas("Common") != nullptr; }, "Atlas/Common"},
    };
    for (const Case& c : cases) {
        c.load(*manager);
        EXPECT_EQ(source->Loads(c.path), 1) << c.path;
    }
}

TEST_F(ResourceManagerTest, MissingAssetLogsOnceThroughLoadAndTwiceThroughATypedLoader) {
    {
        test::LogCapture log;
        EXPECT_EQ(manager->Load<platform::Bytes>("Config/None"), nullptr);
        EXPECT_THAT(log.Errors(), ElementsAre("Config/None asset == null pls check the path"));
    }
    test::LogCapture log;
    EXPECT_EQ(manager->LoadSprite("none"), nullptr);
    // The typed loader reports the miss once more on top of the message from the load beneath it,
    // hence the same line twice.
    EXPECT_THAT(log.Errors(), ElementsAre("Image/none asset == null pls check the path",
                                          "Image/none asset == null pls check the path"));
    EXPECT_FALSE(manager->IsCached("Image/none"));
    manager->LoadSprite("none");
    EXPECT_EQ(source->Loads("Image/none"), 2);  // a miss is not cached
}

TEST_F(ResourceManagerTest, CachedPathAskedForAsAnotherKindYieldsNone) {
    source->AddBytes("Config/T", "abc");
    ASSERT_NE(manager->Load<platform::Bytes>("Config/T"), nullptr);
    // The cached entry is found by path but is not a sprite, so the answer is null; the source is
    // not asked again, and the count stays at 1.
    EXPECT_EQ(manager->Load<platform::Sprite>("Config/T"), nullptr);
    EXPECT_EQ(source->Loads("Config/T"), 1);
}

TEST_F(ResourceManagerTest, PreloadingASetTwiceKeepsOneEntry) {
    source->AddAtlas("Atlas/Common", test::MakeAtlas("Common", {"a"}));
    manager->PreloadAtlas("Common");
    // Together with the call above, the same set is asked for three times, twice within one list,
    // and still gets one entry; a second one would make lookups search it again.
    manager->PreloadAtlas(std::vector<std::string>{"Common", "Common"});
    ASSERT_EQ(manager->Atlases().size(), 1U);
    EXPECT_EQ(manager->Atlases()[0]->Path(), "Atlas/Common");
}

TEST_F(ResourceManagerTest, PagesDecodedAheadAreHandedOverOnceAndTheSetIsNotSearched) {
    auto page0 = std::make_shared<platform::Texture>();
    auto page1 = std::make_shared<platform::Texture>();
    std::vector<std::shared_ptr<const platform::Sprite>> sprites;
    // Sprites a and c share page0, so three sprites stand on two pages, and the preloader should
    // receive page0 once, in the order of first use.
    for (const auto& [name, page] : {std::pair{"a", page0}, {"b", page1}, {"c", page0}}) {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->name = name;
        sprite->texture = page;
        sprites.push_back(sprite);
    }
    source->AddAtlas("Atlas/Gomoku",
                     std::make_shared<platform::SpriteSet>("Atlas/Gomoku", std::move(sprites)));
    std::vector<const platform::Texture*> handed;
    manager->SetPicturePreloader([&handed](const std::shared_ptr<const platform::Texture>& page) {
        handed.push_back(page.get());
    });
    manager->DecodeAtlasPagesAhead(std::vector<std::string>{"Gomoku"});
    EXPECT_THAT(handed, ElementsAre(page0.get(), page1.get()));
    // Decoding ahead only warms the pictures; the set does not join the searched list, so the
    // sprite lookup still finds nothing.
    EXPECT_TRUE(manager->Atlases().empty());
    EXPECT_EQ(manager->LoadSpriteForAtlas("a"), nullptr);
    // Preloaded later by its screen: searched from then on.
    manager->PreloadAtlas("Gomoku");
    ASSERT_EQ(manager->Atlases().size(), 1U);
    EXPECT_NE(manager->LoadSpriteForAtlas("a"), nullptr);
    // The preloader holds a reference to the local list, and the manager outlives this body, so it
    // is taken out before the list goes away.
    manager->SetPicturePreloader({});
}

TEST_F(ResourceManagerTest, LoadSpriteForAtlasTakesTheFirstPreloadedSetThatHasIt) {
    source->AddAtlas("Atlas/Common", test::MakeAtlas("Common", {"a", "c"}));
    source->AddAtlas("Atlas/Gomoku", test::MakeAtlas("Gomoku", {"a", "b"}));
    EXPECT_EQ(manager->LoadSpriteForAtlas("a"), nullptr);  // nothing preloaded yet
    // The set that cannot be loaded adds no entry, so the list holds two sets, in the order asked.
    manager->PreloadAtlas(std::vector<std::string>{"Common", "Gomoku", "Missing"});
    ASSERT_EQ(manager->Atlases().size(), 2U);

    test::LogCapture log;
    // Both sets have an "a", and the one preloaded first wins; "b" is only in the second, so the
    // search goes on past a set that lacks the name.
    EXPECT_EQ(manager->LoadSpriteForAtlas("a"), manager->Atlases()[0]->GetSprite("a"));
    EXPECT_EQ(manager->LoadSpriteForAtlas("b"), manager->Atlases()[1]->GetSprite("b"));
    EXPECT_EQ(manager->LoadSpriteForAtlas("zzz"), nullptr);
    EXPECT_TRUE(log.Errors().empty());  // silent
}

TEST_F(ResourceManagerTest, UnloadAssetDropsItFromTheCache) {
    source->AddSprite("Image/s", "s");
    manager->LoadSprite("s");
    manager->UnloadAsset("Image/s");
    // Unloading a path that was never loaded must do no harm.
    manager->UnloadAsset("Image/never");
    EXPECT_FALSE(manager->IsCached("Image/s"));
    manager->LoadSprite("s");
    EXPECT_EQ(source->Loads("Image/s"), 2);
}

TEST_F(ResourceManagerTest, LoadAsyncCompletesOnTheMainThreadAndCaches) {
    source->AddBytes("Config/T", "abc");
    std::vector<std::shared_ptr<const platform::Bytes>> results;
    int secondCalls = 0;
    manager->LoadAsync<platform::Bytes>("Config/T", [&](auto asset) { results.push_back(asset); });
    // A request for a path already on its way does not start another load, and its callback is
    // dropped, not queued: secondCalls is still 0 after the load has finished. A caller that needs
    // the asset cannot count on being called in this case.
    manager->LoadAsync<platform::Bytes>("Config/T",
                                        [&](auto) { ++secondCalls; });  // already loading
    EXPECT_TRUE(manager->IsLoading("Config/T"));
    Loom::WaitForJobs();
    // The job is done, but its result waits for the main thread; no callback may run before the
    // next frame.
    EXPECT_TRUE(results.empty());
    Frame();  // the dispatcher's step finishes the load
    ASSERT_EQ(results.size(), 1U);
    ASSERT_NE(results[0], nullptr);
    EXPECT_FALSE(manager->IsLoading("Config/T"));
    EXPECT_TRUE(manager->IsCached("Config/T"));
    EXPECT_EQ(secondCalls, 0);

    // Cached: at once, or none for another kind.
    std::shared_ptr<const platform::Bytes> cached;
    // With the asset cached, the callback runs inside the call itself, with no job or frame
    // needed.
    manager->LoadAsync<platform::Bytes>("Config/T", [&](auto asset) { cached = asset; });
    EXPECT_EQ(cached, results[0]);
    bool calledWithNone = false;
    manager->LoadAsync<platform::Sprite>("Config/T",
                                         [&](auto asset) { calledWithNone = asset == nullptr; });
    EXPECT_TRUE(calledWithNone);
}

TEST_F(ResourceManagerTest, LoadAsyncOfAMissingAssetGivesNoneAndLogs) {
    test::LogCapture log;
    bool called = false;
    manager->LoadAsync<platform::Bytes>("Config/None",
                                        [&](auto asset) { called = asset == nullptr; });
    Loom::WaitForJobs();
    Frame();
    EXPECT_TRUE(called);
    EXPECT_THAT(log.Errors(), ElementsAre("Config/None asset == null pls check the path"));
    // A failed load must also clear its loading mark, or later requests for the path would be
    // taken as already under way and dropped.
    EXPECT_FALSE(manager->IsLoading("Config/None"));
}

TEST_F(ResourceManagerTest, PreloadedResManagerPreloadsItsListInOrder) {
    // The atlases are added in the opposite order to the one expected below, so the result shows
    // the order of the preload list and not that of the source.
    source->AddAtlas("Atlas/Level", test::MakeAtlas("Level", {}));
    source->AddAtlas("Atlas/Common", test::MakeAtlas("Common", {}));
    PreloadedResManager* preloaded = PreloadedResManager::Instance();
    ASSERT_NE(preloaded, nullptr);
    test::LogCapture log;
    preloaded->PreloadAtlas();
    std::vector<std::string> names;
    for (const auto& atlas : manager->Atlases()) {
        names.push_back(atlas->Path());
    }
    EXPECT_THAT(names, ElementsAre("Atlas/Common", "Atlas/Level"));
    EXPECT_EQ(log.Errors().size(), 2U);  // "Gomoku" is missing: logged twice
}

// With no source set, a load ends like any other miss: null, and two log messages from the typed
// loader.
TEST(ResourceManagerWithoutSourceTest, EveryLoadIsAMiss) {
    platform::DrivenClock clock;
    platform::Scene scene(clock);
    scene.CreateObject("Main")->AddComponent<Main>()->SetEnabled(false);
    ResourceManager* manager = ResourceManager::Instance();
    ASSERT_NE(manager, nullptr);
    test::LogCapture log;
    EXPECT_EQ(manager->LoadSprite("x"), nullptr);
    EXPECT_EQ(log.Errors().size(), 2U);
}

}  // namespace
}  // namespace qipan
