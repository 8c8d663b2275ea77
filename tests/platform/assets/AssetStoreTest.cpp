/*
 * Runs an AssetStore over a folder of small files that each test writes for itself. A test writes
 * its files, opens an ErrorLog around the loads that should fail, and then looks at the returned
 * pointers and the logged lines. A missing asset gives null in silence, while a bad path or a
 * broken file gives null and one logged line. The count of file reads shows what was really read
 * and what was shared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetFiles.h"
#include "platform/assets/AssetStore.h"

namespace qipan::platform {
namespace {

// GoogleTest builds a new fixture for each test, so files, read counts and held pictures do not
// carry over from one to the next.
class AssetStoreTest : public ::testing::Test {
protected:
    // The folder must stay declared before the store: members are initialized in declaration
    // order, and the store's initializer calls folder.Root().
    testing::AssetFolder folder;
    AssetStore store{folder.Root()};
};

TEST_F(AssetStoreTest, MissingAssetsYieldNoneQuietly) {
    testing::ErrorLog log;
    EXPECT_EQ(store.LoadTemplate("Prefabs/UI/Nope"), nullptr);
    EXPECT_EQ(store.LoadTexture("Texture/Nope"), nullptr);
    EXPECT_EQ(store.LoadSprite("Image/Nope"), nullptr);
    EXPECT_EQ(store.LoadSpriteSet("Atlas/Nope"), nullptr);
    EXPECT_EQ(store.LoadAudioClip("Sound/Nope"), nullptr);
    EXPECT_EQ(store.LoadFont("Font/Nope"), nullptr);
    EXPECT_EQ(store.LoadBytes("Config/Nope"), nullptr);
    EXPECT_FALSE(store.Exists("Image/Nope", AssetKind::Sprite));
    EXPECT_TRUE(log.Lines().empty());
    // Looking for a file that isn't there does not count as a read.
    EXPECT_EQ(store.FileReads(), 0U);
}

TEST_F(AssetStoreTest, PathsOutsideTheFolderAreRefused) {
    // The file exists, so a path such as Config//Table would find it if the store tidied paths up;
    // null therefore means the spelling itself was refused.
    folder.Write("Config/Table.bytes", "x");
    testing::ErrorLog log;
    const std::vector<std::string> bad = {"../Config/Table",
                                          "/etc/passwd",
                                          "Config//Table",
                                          "Config/../Config/Table",
                                          "./Config/Table",
                                          "Config\\Table",
                                          ""};
    for (const std::string& path : bad) {
        EXPECT_EQ(store.LoadBytes(path), nullptr) << path;
    }
    // One line for each path, the empty one included.
    EXPECT_EQ(log.Lines().size(), bad.size());
    // The last error belongs to the last path tried, the empty one.
    EXPECT_NE(store.LastError().find("not a relative path inside the assets folder"),
              std::string::npos);
}

TEST_F(AssetStoreTest, BytesByExactNameOrKnownExtension) {
    folder.Write("Config/Exact", "exact");
    folder.Write("Config/Table.bytes", "table");
    folder.Write("Levels/1/2.json", "{}");
    // Both Exact and Exact.bytes exist now, and the exact name has to win.
    folder.Write("Config/Exact.bytes", "shadowed");
    auto exact = store.LoadBytes("Config/Exact");
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(std::string(exact->begin(), exact->end()), "exact");
    // The template form must give the same kind of result as LoadBytes.
    auto table = store.Load<Bytes>("Config/Table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::string(table->begin(), table->end()), "table");
    EXPECT_NE(store.LoadBytes("Levels/1/2"), nullptr);
    // Three loads cost three reads, so the shadowed file was never opened.
    EXPECT_EQ(store.FileReads(), 3U);
}

TEST_F(AssetStoreTest, TextureAndSpriteSizesFromThePngHeader) {
    folder.Write("Texture/board.png", testing::PngHeader(900, 1000));
    folder.Write("Image/btn.png", testing::PngHeader(120, 60));
    // A picture's sidecar file has the same base name and supplies what the PNG can't, here the
    // border.
    folder.Write("Image/btn.sprite.json", R"({"border": [10, 5, 10, 5]})");
    auto texture = store.LoadTexture("Texture/board");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 900);
    EXPECT_EQ(texture->height, 1000);
    // The path is kept as it was asked for, without the extension that was found.
    EXPECT_EQ(texture->path, "Texture/board");
    // The header has the same length for any picture size, so this compares the length of the
    // whole file.
    EXPECT_EQ(texture->bytes.size(), testing::PngHeader(1, 1).size());
    auto sprite = store.Load<Sprite>("Image/btn");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "btn");
    // The sidecar gives no rect, so the sprite covers the full 120x60 texture.
    EXPECT_EQ(sprite->rect, (SpriteRect{0, 0, 120, 60}));
    EXPECT_EQ(sprite->border, (SpriteBorder{10, 5, 10, 5}));
}

TEST_F(AssetStoreTest, BrokenImagesLogAndYieldNone) {
    folder.Write("Image/text.png", "not a png at all, just words");
    folder.Write("Image/odd.png", testing::PngHeader(10, 10));
    // The PNG itself reads well; the 20x20 rect is what doesn't fit in its 10x10 pixels.
    folder.Write("Image/odd.sprite.json", R"({"rect": [0, 0, 20, 20]})");
    testing::ErrorLog log;
    EXPECT_EQ(store.LoadSprite("Image/text"), nullptr);
    EXPECT_EQ(store.LoadSprite("Image/odd"), nullptr);
    const auto lines = log.Lines();
    // Fatal, because the lines are indexed next.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_NE(lines[0].find("text.png: not a PNG file"), std::string::npos);
    EXPECT_NE(lines[1].find("odd.sprite.json: at /rect: outside the 10x10 texture"),
              std::string::npos);
}

TEST_F(AssetStoreTest, SpriteSetManifest) {
    folder.Write("Atlas/Common.png", testing::PngHeader(256, 128));
    folder.Write("Atlas/Extra.png", testing::PngHeader(64, 64));
    // The first three entries are good. The entry "bad" reaches 250 + 32 = 282 in a texture 256
    // wide, "lost" names a file that was not written, and the second "star" repeats a name.
    folder.Write("Atlas/Common.json", R"({"sprites": [
        {"name": "btn_ok", "file": "Common.png", "rect": [0, 0, 100, 50], "border": [8, 8, 8, 8]},
        {"name": "star", "file": "Common.png", "rect": [100, 0, 32, 32]},
        {"name": "whole", "file": "Extra.png"},
        {"name": "bad", "file": "Common.png", "rect": [250, 0, 32, 32]},
        {"name": "lost", "file": "Missing.png"},
        {"name": "star", "file": "Extra.png"}
    ]})");
    testing::ErrorLog log;
    auto set = store.LoadSpriteSet("Atlas/Common");
    ASSERT_NE(set, nullptr);
    // A bad entry is left out without failing the set, which keeps btn_ok, star and whole.
    EXPECT_EQ(set->Sprites().size(), 3U);
    auto ok = set->GetSprite("btn_ok");
    auto star = set->GetSprite("star");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(ok->texture, star->texture);  // one texture read for both
    EXPECT_EQ(ok->border, (SpriteBorder{8, 8, 8, 8}));
    // This is the rect of the first star; had the later entry replaced it, the rect would be the
    // full 64x64 of Extra.png.
    EXPECT_EQ(star->rect, (SpriteRect{100, 0, 32, 32}));
    EXPECT_EQ(set->GetSprite("whole")->rect, (SpriteRect{0, 0, 64, 64}));
    // A refused entry and a name that never was in the manifest look the same to the caller.
    EXPECT_EQ(set->GetSprite("bad"), nullptr);
    EXPECT_EQ(set->GetSprite("nothing"), nullptr);
    // Three bad entries, each named by its position in the manifest.
    const auto lines = log.Lines();
    // Entries are numbered from 0, so the bad ones are 3, 4 and 5.
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_NE(lines[0].find("at /sprites/3/rect"), std::string::npos);
    EXPECT_NE(lines[1].find("at /sprites/4/file"), std::string::npos);
    EXPECT_NE(lines[2].find("at /sprites/5/name"), std::string::npos);
}

TEST_F(AssetStoreTest, APictureStillHeldIsSharedNotReadAgain) {
    folder.Write("Atlas/Common.png", testing::PngHeader(256, 128));
    folder.Write("Atlas/Common.json", R"({"sprites": [{"name": "star", "file": "Common.png"}]})");
    folder.Write("Image/bg.png", testing::PngHeader(40, 30));
    // Two sets and two sprites of the same files (two templates naming
    // them) draw from one texture each while one is held.
    auto first = store.LoadSpriteSet("Atlas/Common");
    // The first set is still held here, which is what allows the texture to be shared.
    auto second = store.LoadSpriteSet("Atlas/Common");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetSprite("star")->texture, second->GetSprite("star")->texture);
    auto bg = store.LoadSprite("Image/bg");
    auto again = store.LoadSprite("Image/bg");
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(bg->texture, again->texture);
    // The same file under another kind's path keeps the path it was asked by.
    auto texture = store.LoadTexture("Image/bg.png");
    ASSERT_NE(texture, nullptr);
    // A texture carries its path, so one object can't serve both spellings.
    EXPECT_NE(texture, bg->texture);
    EXPECT_EQ(texture->path, "Image/bg.png");
    // A rewritten file is read afresh (told by its size and time).
    std::vector<std::uint8_t> bigger = testing::PngHeader(41, 31);
    // A header for 41x31 is as long as one for 40x30, so the extra byte changes the file's size
    // and the test need not rely on the clock having moved on.
    bigger.push_back(0);
    folder.Write("Image/bg.png", bigger);
    auto rewritten = store.LoadSprite("Image/bg");
    ASSERT_NE(rewritten, nullptr);
    // The old texture is still held by bg, yet it must not be handed out for the changed file.
    EXPECT_NE(rewritten->texture, bg->texture);
    EXPECT_EQ(rewritten->texture->width, 41);
    // Once nobody holds it, a picture is read again.
    const std::size_t reads = store.FileReads();
    // Both sets have to go, since either one would keep the star's texture alive.
    first.reset();
    second.reset();
    EXPECT_NE(store.LoadSpriteSet("Atlas/Common"), nullptr);
    EXPECT_EQ(store.FileReads(), reads + 2);  // the manifest and its page
}

TEST_F(AssetStoreTest, MalformedManifestYieldsNone) {
    // The value after "name" is missing, on the second line of the text, and the message must
    // point to that line.
    folder.Write("Atlas/Broken.json", "{\"sprites\": [\n  {\"name\": }\n]}");
    testing::ErrorLog log;
    EXPECT_EQ(store.LoadSpriteSet("Atlas/Broken"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_NE(log.Lines()[0].find("Broken.json: line 2, column"), std::string::npos);
}

TEST_F(AssetStoreTest, AudioClipLengthFromTheWavHeader) {
    // 11025 samples at 22050 per second last 0.5 seconds.
    folder.Write("Sound/GameWin.wav", testing::Wav(22050, 11025));
    // The RIFF and WAVE marks are there, but nothing follows them from which a length could be
    // worked out.
    folder.Write("Sound/Noise.wav", "RIFFxxxxWAVE");
    auto clip = store.LoadAudioClip("Sound/GameWin");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "GameWin");
    EXPECT_NEAR(clip->lengthSeconds, 0.5, 1e-9);
    testing::ErrorLog log;
    EXPECT_EQ(store.Load<AudioClip>("Sound/Noise"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_NE(log.Lines()[0].find("Noise.wav"), std::string::npos);
}

TEST_F(AssetStoreTest, FontDescriptors) {
    folder.Write("Font/Kai.json", R"({"family": "LXGW WenKai", "file": "Font/kai.ttf"})");
    // The key is misspelt on purpose, so the descriptor is valid JSON without a family.
    folder.Write("Font/Typo.json", R"({"familly": "x"})");
    auto font = store.LoadFont("Font/Kai");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->family, "LXGW WenKai");
    EXPECT_EQ(font->file, "Font/kai.ttf");
    EXPECT_EQ(font->path, "Font/Kai");
    testing::ErrorLog log;
    EXPECT_EQ(store.Load<FontAsset>("Font/Typo"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1U);
    // The message names the key that was expected, not the misspelt one that was found.
    EXPECT_NE(log.Lines()[0].find("at /family: missing"), std::string::npos);
}

}  // namespace
}  // namespace qipan::platform
