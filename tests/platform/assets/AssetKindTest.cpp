/*
 * Checks at compile time that each listed asset kind and its C++ type lead to one another, then at
 * run time which extensions a kind searches and what the store loads for it. The load test writes
 * real files into an AssetFolder and points an AssetStore at its root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetFiles.h"
#include "platform/assets/AssetKind.h"
#include "platform/assets/AssetStore.h"

namespace qipan::platform {
namespace {

// Every kind's type leads back to that kind.
template <AssetKind K>
constexpr bool RoundTrips() {
    return AssetKindOf<AssetType<K>>() == K;
}
static_assert(RoundTrips<AssetKind::Template>() && RoundTrips<AssetKind::Texture>() &&
              RoundTrips<AssetKind::Sprite>() && RoundTrips<AssetKind::SpriteSet>() &&
              RoundTrips<AssetKind::AudioClip>() && RoundTrips<AssetKind::Font>() &&
              RoundTrips<AssetKind::Bytes>());
static_assert(!kIsAssetType<int>);

TEST(AssetKind, ExtensionsFollowTheKind) {
    EXPECT_EQ(AssetExtensions(AssetKind::Texture), std::vector<std::string_view>{".png"});
    EXPECT_EQ(AssetExtensions(AssetKind::Bytes),
              (std::vector<std::string_view>{".bytes", ".json", ".txt"}));
    EXPECT_EQ(AssetExtensions(AssetKind::Font), std::vector<std::string_view>{".json"});
}

TEST(AssetKind, TheUntypedLoadHoldsTheKindsType) {
    testing::AssetFolder folder;
    folder.Write("Config/Table.txt", "abc");
    folder.Write("Font/Kai.json", R"({"family": "Kai"})");
    AssetStore store{folder.Root()};
    // The untyped Load carries no static type, so the cast is right only because the kind passed
    // in the same call is Bytes.
    auto bytes =
        std::static_pointer_cast<const Bytes>(store.Load(AssetKind::Bytes, "Config/Table"));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "abc");
    auto font = store.Load<FontAsset>("Font/Kai");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->family, "Kai");
    // Table exists only as .txt, which is not among the Font extensions, so the lookup finds no
    // file.
    EXPECT_EQ(store.Load(AssetKind::Font, "Config/Table"), nullptr);
}

}  // namespace
}  // namespace qipan::platform
