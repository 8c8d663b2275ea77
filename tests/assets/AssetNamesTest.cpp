// Every picture, sprite set, texture and sound that the templates, table
// sources and code name is in the built runtime assets folder, and the
// reader of those names finds what it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "AssetReferences.h"
#include "platform/assets/AssetStore.h"

namespace qipan::testing {
namespace {

namespace fs = std::filesystem;
using Kind = AssetRef::Kind;

const fs::path kSource = QIPAN_TEST_SOURCE_DIR;
// Names are collected from the source tree but looked up here, in the folder the build produced.
const fs::path kAssets = fs::path(QIPAN_TEST_BUILD_DIR) / "assets";

// Matches kind, name and set exactly and ignores where the name was found. With the default set it
// matches just those references that carry no set.
bool Has(const std::vector<AssetRef>& refs, Kind kind, const std::string& name,
         const std::string& set = "") {
    return std::any_of(refs.begin(), refs.end(), [&](const AssetRef& r) {
        return r.kind == kind && r.name == name && r.set == set;
    });
}

TEST(AssetReferences, CodeLoaderCallsAndTables) {
    // The sample is text for the reader and is not compiled. It mixes loader calls, names inside
    // comments, a path prefix, a sound constant and a plain table of names.
    const std::string code = R"(
        // LoadSprite("in_a_comment") is not a reference
        auto a = resources->LoadSprite("tu_board");
        auto b = resources->LoadSpriteForAtlas(next ? "anniu_xiayizhang" : "anniu_xiayiguan");
        resources->PreloadAtlas(std::vector<std::string>{"Gomoku", "Level"});
        resources->LoadTexture("rule_board");
        Sound()->PlayerSound("GameWin", 1.0F, 1.0F);
        auto c = Load(std::string("Image/") + name);  /* LoadTexture("hidden") */
        static constexpr const char* GAMEBGM = "GameBgm";
        const char* kPieces[] = {"xq_r_che", "xq_b_che"};
    )";
    const std::vector<AssetRef> refs = AssetReferences::FromCodeText(code, "x.cpp");
    EXPECT_TRUE(Has(refs, Kind::Image, "tu_board"));
    // Each literal among the arguments counts, so both branches of the conditional are expected.
    EXPECT_TRUE(Has(refs, Kind::SetSprite, "anniu_xiayizhang"));
    EXPECT_TRUE(Has(refs, Kind::SetSprite, "anniu_xiayiguan"));
    // For a sprite set the name goes into the set field and the name field stays empty.
    EXPECT_TRUE(Has(refs, Kind::SpriteSet, "", "Gomoku"));
    EXPECT_TRUE(Has(refs, Kind::SpriteSet, "", "Level"));
    EXPECT_TRUE(Has(refs, Kind::Texture, "rule_board"));
    EXPECT_TRUE(Has(refs, Kind::Sound, "GameWin"));
    EXPECT_TRUE(Has(refs, Kind::Sound, "GameBgm"));
    // No loader call mentions this name; it is found by its prefix alone.
    EXPECT_TRUE(Has(refs, Kind::AnySprite, "xq_b_che"));
    EXPECT_FALSE(Has(refs, Kind::Image, "in_a_comment"));
    EXPECT_FALSE(Has(refs, Kind::Texture, "hidden"));
    // A literal with a slash is a piece of a path and not a name.
    EXPECT_FALSE(Has(refs, Kind::Image, "Image/"));
}

TEST(AssetReferences, TemplateValuesLocalizedPicturesAndRuleRows) {
    const std::string json = R"({
        "name": "Root",
        "components": [{"type": "Image", "sprite": "Atlas/Common:anniu_huang"}],
        "children": [
            {"components": [{"type": "Image", "sprite": "Image/tu_shengli"},
                            {"type": "LocalizationLanguage", "comType": "Image", "key": "tu_title"}]},
            {"components": [{"type": "LocalizationLanguage", "comType": "Text", "key": "12"}]},
            {"rows": [{"ID": 1, "WordID": "tu_guize_1", "ChessboardID": "tu_guize_qipan_1"}]},
            {"clip": "Sound/GameEnter", "set": "Atlas/cnChess"}
        ]})";
    const std::vector<AssetRef> refs = AssetReferences::FromJsonText(json, "t.json");
    EXPECT_TRUE(Has(refs, Kind::SetSprite, "anniu_huang", "Common"));
    EXPECT_TRUE(Has(refs, Kind::Image, "tu_shengli"));
    EXPECT_TRUE(Has(refs, Kind::Image, "tu_title"));
    // A localized picture needs two files, the key itself and the key with _CN added.
    EXPECT_TRUE(Has(refs, Kind::Image, "tu_title_CN"));
    // The second entry is localized text, so its key names no picture.
    EXPECT_FALSE(Has(refs, Kind::Image, "12_CN"));
    // Rule rows hold bare names, so the column decides the kind: WordID a sprite in no particular
    // set, ChessboardID a texture.
    EXPECT_TRUE(Has(refs, Kind::SetSprite, "tu_guize_1"));
    EXPECT_TRUE(Has(refs, Kind::Texture, "tu_guize_qipan_1"));
    EXPECT_TRUE(Has(refs, Kind::Sound, "GameEnter"));
    EXPECT_TRUE(Has(refs, Kind::SpriteSet, "", "cnChess"));
}

// Looks names up in the built folder, loading each sprite set once.
class BuiltAssets {
public:
    BuiltAssets() : store_(kAssets) {
        // A sprite set is known by its .json file; the file name without extension is the set's
        // name.
        for (const auto& entry : fs::directory_iterator(kAssets / "Atlas")) {
            if (entry.path().extension() == ".json") {
                sets_.push_back(entry.path().stem().string());
            }
        }
        // Directory order is unspecified; sorting keeps the search order the same on each run.
        std::sort(sets_.begin(), sets_.end());
    }

    // "" when found, else what is missing.
    std::string Check(const AssetRef& r) {
        switch (r.kind) {
            case Kind::Image:
                return File("Image/" + r.name + ".png");
            case Kind::Texture:
                return File("Texture/" + r.name + ".png");
            case Kind::Sound:
                return File("Sound/" + r.name + ".wav");
            case Kind::SpriteSet:
                // A set counts as present only if it loads, not merely because its file exists.
                return Set(r.set) != nullptr ? "" : "sprite set Atlas/" + r.set;
            case Kind::SetSprite:
                return InSets(r) ? ""
                                 : "sprite " + r.name + " in " +
                                       (r.set.empty() ? "any sprite set" : "Atlas/" + r.set);
            // Names from code tables do not tell how they are loaded, so either a single picture
            // or a sprite in some set will do.
            case Kind::AnySprite:
                return File("Image/" + r.name + ".png").empty() || InSets(r)
                           ? ""
                           : "picture " + r.name + " (Image/ or a sprite set)";
        }
        // Reached only with a value outside the cases above; it is reported as missing rather than
        // passed over.
        return "unknown kind";
    }

private:
    std::string File(const std::string& relative) const {
        return fs::is_regular_file(kAssets / relative) ? "" : relative;
    }
    const platform::SpriteSet* Set(const std::string& name) {
        auto it = loaded_.find(name);
        if (it == loaded_.end()) {
            // A failed load is stored as null too, so a missing set is tried once however many
            // references name it. The pointer returned belongs to loaded_.
            it = loaded_.emplace(name, store_.LoadSpriteSet("Atlas/" + name)).first;
        }
        return it->second.get();
    }
    bool InSets(const AssetRef& r) {
        // With a set named, only that set counts, even if another one holds a sprite of the same
        // name. Without one, the first set holding the sprite settles it.
        if (!r.set.empty()) {
            const platform::SpriteSet* s = Set(r.set);
            return s != nullptr && s->GetSprite(r.name) != nullptr;
        }
        return std::any_of(sets_.begin(), sets_.end(), [&](const std::string& name) {
            const platform::SpriteSet* s = Set(name);
            return s != nullptr && s->GetSprite(r.name) != nullptr;
        });
    }

    platform::AssetStore store_;
    std::vector<std::string> sets_;
    std::map<std::string, std::shared_ptr<const platform::SpriteSet>> loaded_;
};

TEST(BuiltAssets, EveryNamedAssetExists) {
    std::vector<AssetRef> refs = AssetReferences::FromAssets(kSource / "assets");
    const std::vector<AssetRef> code = AssetReferences::FromCode(kSource / "src");
    // Template, table and code references go into one list and are checked alike.
    refs.insert(refs.end(), code.begin(), code.end());
    // The names the board and sound code are built on must be among them.
    EXPECT_TRUE(Has(refs, Kind::AnySprite, "tu_qipan") || Has(refs, Kind::Image, "tu_qipan"));
    // Guards against a reader that finds too little: an almost empty list would let the check
    // below pass.
    EXPECT_TRUE(Has(refs, Kind::Sound, "GameBgm"));
    EXPECT_TRUE(Has(refs, Kind::SpriteSet, "", "Common"));

    BuiltAssets built;
    // The set drops repeats and sorts the rest. Everything missing is gathered first, so a single
    // run reports it all.
    std::set<std::string> missing;
    for (const AssetRef& r : refs) {
        const std::string what = built.Check(r);
        if (!what.empty()) {
            missing.insert(what + " (named in " + r.where + ")");
        }
    }
    std::string list;
    for (const std::string& m : missing) {
        list += "\n  " + m;
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " named assets are not built:" << list;
}

TEST(BuiltAssets, SpriteSetsLoadCleanly) {
    platform::AssetStore store(kAssets);
    // Counted because the loop would pass without checking anything if the folder held no sets.
    int sets = 0;
    for (const auto& entry : fs::directory_iterator(kAssets / "Atlas")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        ++sets;
        const std::string path = "Atlas/" + entry.path().stem().string();
        const auto set = store.LoadSpriteSet(path);
        ASSERT_NE(set, nullptr) << path;
        EXPECT_FALSE(set->Sprites().empty()) << path;
        // A set that loads and has sprites is still rejected here if the store recorded an error
        // for it.
        EXPECT_EQ(store.LastError(), "") << path;
    }
    EXPECT_GE(sets, 4);  // Common, Gomoku, Level, cnChess
}

}  // namespace
}  // namespace qipan::testing
