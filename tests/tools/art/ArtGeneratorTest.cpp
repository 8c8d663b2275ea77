// The art generator: the built pictures are what the code draws (same bytes
// on every run and for any thread count), sprite sets are packed without
// overlaps inside their pages, and every picture of a set is in its
// manifest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "AtlasPacker.h"
#include "BoardGeometry.h"
#include "Catalog.h"
#include "Generator.h"

namespace qipan::art {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = fs::path(QIPAN_TEST_BUILD_DIR) / "assets";
// Read from the source tree, while the pictures come from the build folder, so the catalog is
// built from the table as it stands in the source.
const fs::path kRuleTexts =
    fs::path(QIPAN_TEST_SOURCE_DIR) / "assets" / "tables" / "rules" / "RuleTexts.json";

// A file that can't be opened gives an empty vector and no error, so a missing picture shows up as
// a byte mismatch. Binary mode keeps the PNG bytes untranslated.
std::vector<std::uint8_t> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ArtGenerator, BuiltPicturesAreWhatTheCodeDrawsOnEveryRun) {
    // The small pictures and one board (the large ones only take longer).
    const Catalog full = Catalog::Full(kRuleTexts);
    Catalog chosen;
    for (const SpriteSpec& s : full.Specs()) {
        // The limit is on area, not on each side: 400 x 400 and 800 x 200 both pass at 160000
        // pixels.
        if (s.image && (s.width * s.height <= 400 * 400 || s.name == "xq_tu_qipan")) {
            chosen.Add(s);
        }
    }
    // Keeps the comparison below from passing on a nearly empty selection.
    ASSERT_GT(chosen.Specs().size(), 50U);
    const auto once = Generator::RenderAll(chosen, 1);
    // Four threads against one. Results are matched to specs by index, so the order must not
    // depend on which thread finishes first.
    const auto again = Generator::RenderAll(chosen, 4);
    for (std::size_t i = 0; i < chosen.Specs().size(); ++i) {
        const std::string& name = chosen.Specs()[i].name;
        const std::vector<std::uint8_t> png = once[i]->EncodePng();
        EXPECT_EQ(png, again[i]->EncodePng()) << name;
        EXPECT_EQ(png, ReadFile(kAssets / "Image" / (name + ".png"))) << name;
    }
}

TEST(ArtGenerator, NamesAreUniqueAndSizesAreTwiceTheBoardGeometry) {
    const Catalog c = Catalog::Full(kRuleTexts);
    std::set<std::string> names;
    for (const SpriteSpec& s : c.Specs()) {
        // The name is also the file name under Image and the key for Find, so two specs sharing
        // one would collide.
        EXPECT_TRUE(names.insert(s.name).second) << s.name;
    }
    // The Gomoku picture spans 15 + 20.5 / 37.5 pitches of 42 canvas units.
    const SpriteSpec* gomoku = c.Find("tu_qipan");
    ASSERT_NE(gomoku, nullptr);
    // 2 x 42 x 15.5467 is about 1305.9, so the tolerance of 2 leaves room for rounding to whole
    // pixels.
    EXPECT_NEAR(gomoku->width, 2.0 * 42.0 * BoardGeometry::kGomokuPitches, 2.0);
    // The Chinese chess picture keeps the 566 x 670 proportions.
    const SpriteSpec* xq = c.Find("xq_tu_qipan");
    ASSERT_NE(xq, nullptr);
    // The cast avoids integer division. At 1132 x 1340 one pixel of width shifts the ratio by
    // about 0.00075, within the tolerance; two pixels would exceed it.
    EXPECT_NEAR(static_cast<double>(xq->width) / xq->height, 566.0 / 670.0, 1e-3);
}

TEST(AtlasPacker, PacksWithoutOverlapsInsideThePages) {
    // Owns the surfaces that the inputs point to, so it must outlive the packing. Holding them by
    // pointer keeps their addresses fixed while the vector grows.
    std::vector<std::unique_ptr<Surface>> pixels;
    std::vector<PackInput> inputs;
    // Sizes that fill more than one page.
    const int sizes[][2] = {{900, 700}, {1200, 800}, {64, 64}, {300, 1000}, {2000, 500},
                            {128, 40},  {1500, 900}, {16, 16}, {700, 700},  {1000, 1000}};
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        pixels.push_back(std::make_unique<Surface>(sizes[i][0], sizes[i][1]));
        inputs.push_back({"s" + std::to_string(i), pixels.back().get(), {}});
    }
    AtlasPacker packer;
    packer.Pack(inputs);
    ASSERT_EQ(packer.Sprites().size(), inputs.size());
    EXPECT_GT(packer.Pages().size(), 1U);
    const auto& sp = packer.Sprites();
    for (std::size_t i = 0; i < sp.size(); ++i) {
        const Surface& page = *packer.Pages()[static_cast<std::size_t>(sp[i].page)];
        EXPECT_GE(sp[i].x, AtlasPacker::kPadding);
        EXPECT_GE(sp[i].y, AtlasPacker::kPadding);
        EXPECT_LE(sp[i].x + sp[i].width, page.Width()) << sp[i].name;
        EXPECT_LE(sp[i].y + sp[i].height, page.Height()) << sp[i].name;
        for (std::size_t j = i + 1; j < sp.size(); ++j) {
            // Sprites on different pages may share coordinates.
            if (sp[i].page != sp[j].page) {
                continue;
            }
            // One separated side is enough, with the padding counted as part of the gap: a sprite
            // at x = 10 and 64 wide needs its right neighbour at 74 + kPadding or beyond.
            const bool apart = sp[i].x + sp[i].width + AtlasPacker::kPadding <= sp[j].x ||
                               sp[j].x + sp[j].width + AtlasPacker::kPadding <= sp[i].x ||
                               sp[i].y + sp[i].height + AtlasPacker::kPadding <= sp[j].y ||
                               sp[j].y + sp[j].height + AtlasPacker::kPadding <= sp[i].y;
            EXPECT_TRUE(apart) << sp[i].name << " and " << sp[j].name;
        }
    }
}

TEST(ArtGenerator, EveryRuleHasItsTextPicturesAndItsBoard) {
    const Catalog c = Catalog::Full(kRuleTexts);
    std::ifstream in(kRuleTexts);
    const nlohmann::json all = nlohmann::json::parse(in);
    int rules = 0;
    for (const auto& [game, rows] : all.items()) {
        for (const auto& row : rows) {
            ++rules;
            const std::string picture = row["picture"];
            const std::string board = row["board"];
            // ASSERT rather than EXPECT, because the lookups below dereference these results.
            ASSERT_NE(c.Find(picture), nullptr) << picture;
            ASSERT_NE(c.Find(picture + "_CN"), nullptr) << picture;
            ASSERT_NE(c.Find(board), nullptr) << board;
            EXPECT_TRUE(c.Find(board)->texture) << board;
            // Key "2" alone maps to cnChess; every other key is expected in Gomoku, so a further
            // game needs its own case here. An empty set list makes at(0) throw, which fails the
            // test.
            EXPECT_EQ(c.Find(picture)->sets.at(0), game == "2" ? "cnChess" : "Gomoku");
            // The longer English text makes the taller picture.
            EXPECT_GT(c.Find(picture)->height, 60) << picture;
        }
    }
    // An empty table would otherwise pass without checking anything.
    EXPECT_GT(rules, 0);
    EXPECT_THROW(Catalog::Full(kRuleTexts.parent_path() / "missing.json"), std::runtime_error);
}

TEST(AtlasPacker, RefusesAPictureLargerThanAPage) {
    // One pixel too wide and only 10 high, so the width is what must cause the refusal.
    Surface huge(AtlasPacker::kPageWidth + 1, 10);
    AtlasPacker packer;
    EXPECT_THROW(packer.Pack({{"huge", &huge, {}}}), std::invalid_argument);
}

TEST(ArtGenerator, EveryPictureOfASetIsInItsManifest) {
    const Catalog full = Catalog::Full(kRuleTexts);
    for (const SpriteSpec& s : full.Specs()) {
        // A picture in several sets is looked up in each one's manifest; one in no set is skipped.
        for (const std::string& set : s.sets) {
            std::ifstream in(kAssets / "Atlas" / (set + ".json"));
            ASSERT_TRUE(in) << set;
            const nlohmann::json manifest = nlohmann::json::parse(in);
            bool found = false;
            for (const auto& e : manifest["sprites"]) {
                if (e["name"] == s.name) {
                    found = true;
                    EXPECT_EQ(e["rect"][2], s.width) << s.name;
                    EXPECT_EQ(e["rect"][3], s.height) << s.name;
                    // The manifest carries a border entry exactly when the spec has one.
                    EXPECT_EQ(e.contains("border"), s.border.Any()) << s.name;
                }
            }
            EXPECT_TRUE(found) << s.name << " in " << set;
        }
    }
}

TEST(ArtGenerator, NoResultPictureCarriesStars) {
    // Stars rate a puzzle, and the puzzle card shows its own; the result
    // pictures, a win against the computer's included, carry none. A star
    // would be drawn opaque where the rays behind it are translucent: the
    // middle star and the left one of a row of three.
    const Catalog full = Catalog::Full(kRuleTexts);
    // Returns a value, so ASSERT can't be used inside it; a missing picture is recorded by
    // EXPECT_NE and then reported as unstarred.
    const auto starred = [&](const std::string& name) {
        const SpriteSpec* spec = full.Find(name);
        EXPECT_NE(spec, nullptr) << name;
        if (spec == nullptr) {
            return false;
        }
        const auto picture = Generator::Render(*spec);
        const int middle = picture->Width() / 2;
        const int row = static_cast<int>(picture->Height() * 0.24);
        // Multiplies before dividing, since 74 / 640 alone is 0 in integers. For a 640 x 300
        // picture the probes are (320, 72) and (246, 84).
        const int shift = picture->Width() * 74 / 640;
        const int drop = picture->Height() * 12 / 300;
        return picture->At(middle, row).a == 255 ||
               picture->At(middle - shift, row + drop).a == 255;
    };
    for (const char* suffix : {"", "_CN"}) {
        // A std::string, so that name + s below joins text instead of adding two pointers.
        const std::string s = suffix;
        for (const char* name : {"tu_shengli", "tu_hongsheng", "tu_heisheng", "tu_baisheng",
                                 "tu_heisheng_wuziqi", "tu_heqi", "tu_shibai"}) {
            EXPECT_FALSE(starred(name + s)) << name << s;
        }
    }
}

}  // namespace
}  // namespace qipan::art
